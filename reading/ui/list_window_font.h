// The fonts of the title list and the bookmark list, kept in "ListType.ini" as a name (KS), a
// size in points and a style (1 bold, 0 regular).
#pragma once
#include <QColor>
#include <QFont>

#include "base/ini_file.h"

namespace lumora {

// The font of a section; missing keys keep the given font's values.
QFont ReadListFont(const TIniFile& ini, const char* section, const QFont& current);
void WriteListFont(TIniFile& ini, const char* section, const QFont& font);

// Colours are stored as 0x00BBGGRR values; a negative one names a system colour.
QColor ReadColorValue(long value, const QColor& systemColor);
long ColorValue(const QColor& color);

}  // namespace lumora
