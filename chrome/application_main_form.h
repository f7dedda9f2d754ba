// The application's main window as the chrome components see it: auto-position places windows
// relative to it, and dialogs offer no sizing border while it is maximized. The main window
// registers itself when it is created; until then there is none.
#pragma once

class QWidget;

namespace lumora {

QWidget* ApplicationMainForm();
void SetApplicationMainForm(QWidget* form);

// Maximized or full screen: the states in which the main window takes the whole screen.
bool IsMaximized(const QWidget* form);

}  // namespace lumora
