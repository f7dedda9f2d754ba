// Every message box of the shell goes through ShowMessageBox, so tests can answer it.
#pragma once
#include <QMessageBox>
#include <functional>

class QWidget;

namespace lumora {

using TMessageBoxHook = std::function<QMessageBox::StandardButton(
    QMessageBox::Icon icon, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons)>;

// When set, boxes are not shown: the hook gets them and its answer is the button pressed.
extern TMessageBoxHook MessageBoxHook;

// For an end nobody is there to watch (a logout, a kill): the box goes to standard error as
// "lumora: caption: text" and its answer is the one Esc gives (Cancel, else No, else Ok), so
// nothing is saved or deleted on a guess.
QMessageBox::StandardButton AnswerOnStandardError(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                                  QMessageBox::StandardButtons buttons);

// defaultButton is the one Enter presses (Qt's choice when NoButton).
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace lumora
