// Saving and the code change.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::SaveCommand() {}
void TMainForm::SaveAsCommand() {}
void TMainForm::ChangeHanCode() {}

}  // namespace lumora
