// The built-in 16-dot glyphs, kept in the program as hex text.
#include <algorithm>
#include <iterator>

#include "engine/bitmap_font.h"
#include "engine/bitmap_font_state.h"

namespace lumora {
namespace {

#include "engine/generated/bitmap_font_16.inc"

// The table's digits are read as 0-9 and uppercase A-F only.
int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

template <size_t Glyphs>
std::vector<unsigned char> DecodeHex(const char* const (&glyphs)[Glyphs]) {
  std::vector<unsigned char> bytes;
  // Every string is read two digits at a time into one byte vector, in table order. A trailing odd
  // digit is dropped because both hex[i] and hex[i + 1] must be present.
  for (const char* hex : glyphs)
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
      bytes.push_back((unsigned char)(HexDigit(hex[i]) << 4 | HexDigit(hex[i + 1])));
  return bytes;
}

template <size_t Count>
TGlyphArray Glyphs(const char* const (&hex)[Count], int glyphBytes) {
  // The glyph size travels with the decoded bytes.
  return {glyphBytes, DecodeHex(hex)};
}

}  // namespace

TJamoParts BuiltinJamo() {
  const TJamoLayout& layout = BuiltinJamoLayout();
  const std::vector<unsigned char> file = DecodeHex(kBuiltinJamo);
  // The built-in jamo file is cut by its layout: the initial sets first, then the medial sets, and
  // everything left over is the final part.
  const size_t initialBytes = size_t(layout.initialSets) * kInitialGlyphs * layout.glyphBytes;
  const size_t medialBytes = size_t(layout.medialSets) * kMedialGlyphs * layout.glyphBytes;
  TJamoParts parts;
  parts.layout = &layout;
  parts.initial.assign(file.begin(), file.begin() + initialBytes);
  parts.medial.assign(file.begin() + initialBytes, file.begin() + initialBytes + medialBytes);
  parts.final.assign(file.begin() + initialBytes + medialBytes, file.end());
  return parts;
}

TGlyphArray BuiltinHalfWidth() { return Glyphs(kBuiltinHalfWidth, kHalfGlyphBytes16); }
TGlyphArray BuiltinSymbols() { return Glyphs(kBuiltinSymbols, kFullGlyphBytes16); }
TGlyphArray BuiltinSpecial() { return Glyphs(kBuiltinSpecial, kFullGlyphBytes16); }
TGlyphArray BuiltinKanji() { return Glyphs(kBuiltinKanji, kFullGlyphBytes16); }

}  // namespace lumora
