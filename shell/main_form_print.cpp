// Printing from the main window.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::PrintDocument() {}

}  // namespace lumora
