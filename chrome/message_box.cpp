#include "chrome/message_box.h"

namespace lumora {

TMessageBoxHook MessageBoxHook;

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  if (MessageBoxHook) return MessageBoxHook(icon, caption, text, buttons);
  QMessageBox box(icon, caption, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return QMessageBox::StandardButton(box.exec());
}

}  // namespace lumora
