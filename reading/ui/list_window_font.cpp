/*
 * Reads and writes a list window's font and colours in an ini section. A font is stored as a
 * family name in KS, a point size and a bold flag. A colour is stored as a long packed in
 * 0x00BBGGRR order.
 */
#include "reading/ui/list_window_font.h"

#include <QFontInfo>
#include <algorithm>

#include "render/ks_qstring.h"

namespace lumora {

QFont ReadListFont(const TIniFile& ini, const char* section, const QFont& current) {
  QFont font = current;
  const std::string name = ini.ReadString(section, "FontName", "");
  if (!name.empty()) font.setFamily(KsToQString(name));
  // The current size is the default, so a missing key keeps it. A font set in pixels reports -1
  // here and fails the range check.
  const long size = ini.ReadInteger(section, "FontSize", current.pointSize());
  if (size > 0 && size < 200) font.setPointSize(int(size));
  // The bold flag is not defaulted from the current font: a missing FontStyle gives regular.
  font.setBold(ini.ReadInteger(section, "FontStyle", 0) != 0);
  return font;
}

void WriteListFont(TIniFile& ini, const char* section, const QFont& font) {
  ini.WriteString(section, "FontName", QStringToKs(font.family()));
  // QFontInfo gives the size of the font actually resolved, which is clamped to at least 1 so a
  // later read accepts it.
  ini.WriteInteger(section, "FontSize", std::max(1, QFontInfo(font).pointSize()));
  ini.WriteInteger(section, "FontStyle", font.bold() ? 1 : 0);
}

QColor ReadColorValue(long value, const QColor& systemColor) {
  // Negative or over 24-bit values give the system colour, so a negative default asks for the
  // palette.
  if (value < 0 || value > 0xFFFFFF) return systemColor;
  // Red sits in the low byte. For example, 0x563412 gives red 0x12, green 0x34 and blue 0x56.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// This is the inverse of ReadColorValue: red 0x12, green 0x34, blue 0x56 gives 0x563412.
long ColorValue(const QColor& color) { return long(color.blue()) << 16 | long(color.green()) << 8 | color.red(); }

}  // namespace lumora
