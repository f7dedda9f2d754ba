// File names are bytes on Linux, in whatever code they were made in (CP949 in old archives),
// while the widgets hold them in QStrings. These two give every name back byte for byte:
// what is UTF-8 is held as its characters, and each byte that is not is held as the lone
// surrogate U+DC80 + (byte - 0x80). Such a QString is for carrying a name, not for showing
// it or for handing it to Qt's file classes, which would spell it in UTF-8.
#pragma once
#include <QString>
#include <string>

namespace lumora {

QString PathToQString(const std::string& bytes);
std::string QStringToPath(const QString& path);

// Whether the bytes are UTF-8 throughout.
bool IsUtf8(const std::string& bytes);

}  // namespace lumora
