// The program's icon: the window's, the task bar's and the tray's.
#pragma once
#include <QIcon>

namespace lumora {

// The icon in the sizes built into the program (none in a program built without them).
QIcon ProgramIcon();

}  // namespace lumora
