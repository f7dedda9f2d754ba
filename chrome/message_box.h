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

// defaultButton is the one Enter presses (Qt's choice when NoButton).
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace lumora
