// Printing from the main window.
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "print/ui/print_form.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {

// Without a printer the dialog offers a PDF file, so there is always somewhere to print to.
void TMainForm::PrintDocument() {
  if (!HasDocument()) {
    ShowMessageBox(this, QMessageBox::Critical, Tr(msgError), Tr(msgNoDocument));
    return;
  }
  TPrintForm form(*CurrentView, CurrentView->font(), this);
  CenterOnMainForm(&form);
  form.Execute();
}

}  // namespace lumora
