/*
 * LangText picks the Korean text when EngMenu is 0 and the English one for any other value.
 */
#include "chrome/interface_language.h"

namespace lumora {

int EngMenu = 0;

QString LangText(const char* korean, const char* english) { return QString::fromUtf8(EngMenu == 0 ? korean : english); }

}  // namespace lumora
