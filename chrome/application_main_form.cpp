#include "chrome/application_main_form.h"

#include <QPointer>
#include <QWidget>

namespace lumora {

namespace {
// A guarded pointer: a destroyed main window reads as none.
QPointer<QWidget>& MainFormSlot() {
  static QPointer<QWidget> form;
  return form;
}
}  // namespace

QWidget* ApplicationMainForm() { return MainFormSlot().data(); }

void SetApplicationMainForm(QWidget* form) { MainFormSlot() = form; }

bool IsMaximized(const QWidget* form) {
  return form && (form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace lumora
