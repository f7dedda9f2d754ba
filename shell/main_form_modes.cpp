// Window modes, the status bar and the interface toggles.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::UpdateStatusBar() {}
void TMainForm::ToggleFullScreen() {}
void TMainForm::ToggleTopWindow() {}
void TMainForm::ToggleMainMenu() {}
void TMainForm::ToggleToolBar() {}
void TMainForm::ToggleStatusBar() {}

}  // namespace lumora
