// Commands of the main window: menus, context menu, tool bar and keys.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::SwitchLanguage(int) {}
void TMainForm::ApplyEnterSpaceKeys() {}
void TMainForm::RunAction(int) {}

}  // namespace lumora
