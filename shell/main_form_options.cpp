// The options dialog from the main window.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::OpenAtPage(int) {}

}  // namespace lumora
