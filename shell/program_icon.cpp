/*
 * Gathers the program icon from embedded PNG resources at six sizes, 16 to 256 pixels.
 */
#include "shell/program_icon.h"

namespace lumora {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/org.lumora.Lumora-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace lumora
