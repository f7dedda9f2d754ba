// The update check from the main window.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::RunUpdateCheck() {}

}  // namespace lumora
