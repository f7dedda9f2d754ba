// The font state shared by every view and by printing (internal to the bitmap font files).
#pragma once
#include <string>
#include <vector>

#include "engine/bitmap_font_layout.h"

namespace lumora {

// Glyphs of one role, as in the file (a set bit is ink), all of glyphBytes bytes.
struct TGlyphArray {
  int glyphBytes = 0;
  std::vector<unsigned char> bytes;
};

struct TJamoParts {
  const TJamoLayout* layout = nullptr;
  std::vector<unsigned char> initial, medial, final;
};

enum class THanjaFile { NotRead, Missing, InMemory };

struct TBitmapFontState {
  TJamoParts jamo;
  TGlyphArray halfWidth, symbols, special;
  std::string hanjaPath;  // empty: no Hanja font
  THanjaFile hanjaFile = THanjaFile::NotRead;
  TGlyphArray hanja;  // the whole file once read
  bool glyphContext = false;
  unsigned generation = 0;
};

TBitmapFontState& FontState();

// Glyph sizes of the two sets.
constexpr int kFullGlyphBytes16 = 32, kFullGlyphBytes24 = 72;
constexpr int kHalfGlyphBytes16 = 16, kHalfGlyphBytes24 = 48;
constexpr int kHalfWidthGlyphs = 256, kSymbolGlyphs = 1053, kSpecialGlyphs = 128, kHanjaGlyphs = 4888;

// The built-in 16-dot glyphs.
TJamoParts BuiltinJamo();
TGlyphArray BuiltinHalfWidth();
TGlyphArray BuiltinSymbols();
TGlyphArray BuiltinSpecial();
TGlyphArray BuiltinKanji();  // the 17 kept kanji, in Shift-JIS code order

// The glyphs of the Hanja file, read at the first use after a load; null when there is no
// Hanja font or it cannot be opened.
const TGlyphArray* HanjaFileGlyphs();

}  // namespace lumora
