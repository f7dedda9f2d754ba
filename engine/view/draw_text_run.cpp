/*
 * Draws one row of document text onto a grid canvas, one column per byte. A byte of 0x80 or more
 * with a byte after it is a double-byte character taking two columns; anything else takes one.
 * Each character is drawn either with a window font, as a Unicode character rasterised by the
 * canvas font with box-drawing shapes fitted to the cell, or as a glyph image of the bitmap fonts.
 * Tabs move the column without drawing, and blanks, CR and LF take a column but draw nothing.
 */
#include "engine/view/draw_text_run.h"

#include <QString>
#include <algorithm>
#include <array>

#include "engine/bitmap_font.h"
#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/kanji_table.h"
#include "engine/ks_unicode.h"
#include "engine/view/grid_canvas.h"
#include "engine/view/window_font_glyphs.h"

namespace lumora {
namespace {

// The character a single byte is drawn as with a window font: ASCII, and the upper half as
// the DOS code page that single-byte documents are shown in.
char32_t SingleByteCharacter(unsigned char byte) {
  // Built once, on first use: each byte goes through SingleByteLineToUtf8 and its first Unicode
  // character is kept; a byte that yields no character is stored as U+FFFD.
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> characters{};
    for (int value = 0; value < 256; ++value) {
      const unsigned char source = (unsigned char)value;
      char utf8[4];
      const char* end = SingleByteLineToUtf8(&source, 1, utf8);
      characters[size_t(value)] = QString::fromUtf8(utf8, int(end - utf8)).toUcs4().value(0, 0xFFFD);
    }
    return characters;
  }();
  return table[byte];
}

// For Shift-JIS lines the kanji table is asked first and a zero answer falls back to the KS table;
// a code that neither holds is drawn as U+FFFD.
char32_t PairCharacter(unsigned code, int lineCode) {
  if (lineCode == hcShiftJis) {
    if (const char32_t kept = KeptKanjiUnicode(code)) return kept;
  }
  const char16_t ch = KsToUnicode(code);
  return ch ? ch : 0xFFFD;
}

// cellWidth: the pixels of the character's columns, which a box-drawing line fills.
void DrawWindowCharacter(TGridCanvas& canvas, int x, int y, char32_t ch, int cellWidth) {
  if (!canvas.Font) return;
  // A box-drawing glyph stretched to the cell width is used when the font gives one, so the line
  // fills its columns; otherwise the plain glyph is drawn.
  const TGlyphMask* box = canvas.Font->BoxGlyph(ch, cellWidth);
  canvas.DrawMask(x, y, box ? *box : canvas.Font->Glyph(ch));
}

void DrawBitmapGlyph(TGridCanvas& canvas, int x, int y, const TGlyphImage& glyph) {
  canvas.DrawBits(x, y, glyph.width, glyph.height, glyph.bits.data(), glyph.BytesPerRow());
}

}  // namespace

void DrawTextRun(TGridCanvas& canvas, int x, int y, const unsigned char* text, bool singleByte, int fontType,
                 int code, const TRunMetrics& metrics) {
  if (y >= canvas.Height() || y + std::max(metrics.CharHeight, 24) <= 0) return;  // the row is not on the surface
  const bool windowFont = fontType == ftTrueType;
  // Cells are ColumnWidth plus CharSpace apart, and a pair covers two of them: 8 + 1 gives a pitch
  // of 9, and a box glyph for a pair is 18 pixels wide.
  const int pitch = metrics.ColumnWidth + metrics.CharSpace;
  // A TabSize below 1 counts as 1, so the modulo below never divides by zero.
  const int tabSize = std::max(1, metrics.TabSize);
  int column = 0;
  for (int i = 0; text[i] != 0;) {
    const unsigned char byte = text[i];
    const int cellX = x + column * pitch;
    // The trail byte must not be the terminating NUL; a lead byte at the very end of the text is
    // drawn as a single byte instead.
    if (!singleByte && byte >= 0x80 && text[i + 1] != 0) {
      const unsigned pair = unsigned(byte) << 8 | text[i + 1];
      if (windowFont) DrawWindowCharacter(canvas, cellX, y, PairCharacter(pair, code), 2 * pitch);
      else DrawBitmapGlyph(canvas, cellX, y, DoubleByteGlyph(pair, code));
      column += 2;
      i += 2;
      continue;
    }
    if (byte == '\t') {
      // Single-byte documents move a whole tab width; others stop at the next tab stop, e.g.
      // column 5 with tabs of 4 moves to 8.
      column += singleByte ? tabSize : tabSize - column % tabSize;
    } else {
      if (byte != '\r' && byte != '\n' && byte != ' ') {
        if (windowFont) DrawWindowCharacter(canvas, cellX, y, SingleByteCharacter(byte), pitch);
        else DrawBitmapGlyph(canvas, cellX, y, HalfWidthGlyph(byte));
      }
      ++column;
    }
    ++i;
  }
}

}  // namespace lumora
