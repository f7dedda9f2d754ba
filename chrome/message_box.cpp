/*
 * Sends every message box through one function: when MessageBoxHook is set it answers in place of
 * a shown box, otherwise a modal QMessageBox runs. AnswerOnStandardError has the hook's signature,
 * so it can be installed as the hook; it logs the box and picks a button.
 */
#include "chrome/message_box.h"

#include <cstdio>

namespace lumora {

TMessageBoxHook MessageBoxHook;

QMessageBox::StandardButton AnswerOnStandardError(QMessageBox::Icon, const QString& caption, const QString& text,
                                                  QMessageBox::StandardButtons buttons) {
  const QByteArray line = ("lumora: " + caption + ": " + text + "\n").toLocal8Bit();
  std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
  // Tries Cancel, then No, then Ok; a Yes|No box gets No, and a box with none of the three gets
  // NoButton.
  for (QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
    if (buttons & escape) return escape;
  return QMessageBox::NoButton;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  if (MessageBoxHook) return MessageBoxHook(icon, caption, text, buttons);
  QMessageBox box(icon, caption, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // exec returns the pressed standard button's value, which the cast below turns back into the
  // enum.
  const int answer = box.exec();
  // A box the end of a session closed unanswered gets the answer boxes get from then on.
  if (MessageBoxHook && !box.clickedButton()) return MessageBoxHook(icon, caption, text, buttons);
  return QMessageBox::StandardButton(answer);
}

}  // namespace lumora
