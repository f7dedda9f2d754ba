// The glyph of each character: looked up by index, or composed from jamo glyphs.
#include <algorithm>
#include <cstring>

#include "engine/bitmap_font.h"
#include "engine/bitmap_font_state.h"
#include "engine/han_code.h"
#include "engine/hanja_kana.h"
#include "engine/kanji_table.h"

namespace lumora {
namespace {

// An empty glyph of the cell that glyphs of this many bytes fill.
TGlyphImage CellOf(int glyphBytes) {
  TGlyphImage image;
  switch (glyphBytes) {
    case kHalfGlyphBytes16: image.width = 8; break;
    // The comma operator sets both fields: width 12 and height 24.
    case kHalfGlyphBytes24: image.width = 12, image.height = 24; break;
    case kFullGlyphBytes24: image.width = image.height = 24; break;
    default: break;  // 16 x 16
  }
  return image;
}

// Glyph `index` of an array; an index outside it gives glyph 0 (a blank before any load).
TGlyphImage GlyphOf(const TGlyphArray& glyphs, int index, int emptyGlyphBytes) {
  // An array never loaded has glyphBytes 0, so the caller's size picks the cell and keeps the
  // division below off zero.
  const int glyphBytes = glyphs.glyphBytes ? glyphs.glyphBytes : emptyGlyphBytes;
  TGlyphImage image = CellOf(glyphBytes);
  const size_t count = glyphs.bytes.size() / size_t(glyphBytes);
  if (count == 0) return image;
  if (index < 0 || size_t(index) >= count) index = 0;
  std::memcpy(image.bits.data(), glyphs.bytes.data() + size_t(index) * glyphBytes, size_t(glyphBytes));
  return image;
}

// ORs one jamo glyph over the image, so the three jamo of a syllable overlay in one cell. An index
// of -1 (no final), or one past the end of the part, leaves the image unchanged.
void AddJamoGlyph(TGlyphImage& image, const std::vector<unsigned char>& part, int index, int glyphBytes) {
  const size_t offset = size_t(index) * glyphBytes;
  if (index < 0 || offset + glyphBytes > part.size()) return;
  for (int i = 0; i < glyphBytes; ++i) image.bits[size_t(i)] |= part[offset + size_t(i)];
}

// Symbol glyph of a Johab code with first byte D9..DE; outside the symbol glyphs, 0.
int SymbolIndex(unsigned code) {
  const int lead = int(code >> 8), trail = int(code & 0xFF);
  // Trails 0x31..0x7E and the higher trails use different offsets within each lead byte.
  const bool low = trail >= 0x31 && trail <= 0x7E;
  int index = 0;
  switch (lead) {
    case 0xD9: index = trail >= 0x32 && trail <= 0x7E ? trail - 0x31 : trail - 0x43; break;
    case 0xDA: index = low ? trail + 114 : trail + 96; break;
    case 0xDB: index = low ? trail + 302 : trail + 284; break;
    case 0xDC: index = low ? trail + 464 : trail + 446; break;
    case 0xDD: index = low ? trail + 652 : trail + 634; break;
    case 0xDE:
      if (low) index = trail + 829;
      else if ((trail >= 0x91 && trail <= 0x98) || (trail >= 0xA1 && trail <= 0xC1) || (trail >= 0xD1 && trail <= 0xF1))
        index = trail + 811;
      break;
    default: break;
  }
  // Any index outside the symbol array becomes 0, such as the negative one from lead D9 with trail
  // 0x31 (0x31 - 0x43).
  return index >= 0 && index < kSymbolGlyphs ? index : 0;
}

}  // namespace

TGlyphImage HalfWidthGlyph(unsigned char byte) { return GlyphOf(FontState().halfWidth, byte, kHalfGlyphBytes16); }

TGlyphImage HangulGlyph(unsigned johab) {
  const TJamoParts& jamo = FontState().jamo;
  // With no jamo file loaded, a syllable draws as an empty 16 x 16 cell.
  if (!jamo.layout) return CellOf(kFullGlyphBytes16);
  const int glyphBytes = jamo.layout->glyphBytes;
  const TJamoGlyphs glyphs = SelectJamoGlyphs(*jamo.layout, DecodeJohabJamo(johab));
  TGlyphImage image = CellOf(glyphBytes);
  AddJamoGlyph(image, jamo.initial, glyphs.initial, glyphBytes);
  AddJamoGlyph(image, jamo.medial, glyphs.medial, glyphBytes);
  AddJamoGlyph(image, jamo.final, glyphs.final, glyphBytes);
  return image;
}

TGlyphImage SymbolGlyph(unsigned johab) { return GlyphOf(FontState().symbols, SymbolIndex(johab), kFullGlyphBytes16); }

TGlyphImage HanjaGlyph(unsigned johab) {
  // A negative Hanja index is clamped to 0. With a Hanja font file its glyph is drawn; without
  // one, the Hangul reading is composed from jamo.
  const int index = std::max(HanjaIndex(johab), 0);
  if (const TGlyphArray* file = HanjaFileGlyphs()) return GlyphOf(*file, index, kFullGlyphBytes16);
  return HangulGlyph(HanjaReading(index));
}

TGlyphImage SpecialGlyph(unsigned char second) {
  return GlyphOf(FontState().special, int(second) - 0x80, kFullGlyphBytes16);
}

TGlyphImage KanjiGlyph(int position) { return GlyphOf(BuiltinKanji(), position, kFullGlyphBytes16); }

TGlyphImage DoubleByteGlyph(unsigned code, int lineCode) {
  // The remap comes first so that the lead-byte tests below route the code as a DC symbol.
  if (code == 0xD9E6) code = 0xDCCF;
  // Kept kanji come from the built-in 16-dot table, so only the 16-dot set on a Shift-JIS line
  // checks them. A negative position falls through.
  if (!BitmapFont24 && lineCode == hcShiftJis) {
    const int position = KeptKanjiPosition(code);
    if (position >= 0) return KanjiGlyph(position);
  }
  const unsigned lead = code >> 8, trail = code & 0xFF;
  // Order matters: D4 with a high trail is special, leads D9..DE are symbols, E0..F9 are Hanja,
  // and every other code is composed as Hangul.
  if (lead == 0xD4 && trail >= 0x80) return SpecialGlyph((unsigned char)trail);
  if (lead >= 0xD9 && lead <= 0xDE) return SymbolGlyph(code);
  if (lead >= 0xE0 && lead <= 0xF9) return HanjaGlyph(code);
  return HangulGlyph(code);
}

}  // namespace lumora
