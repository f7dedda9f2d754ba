#include "render/draw_text_run.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/box_drawing.h"
#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/kanji_table.h"
#include "engine/ks_unicode.h"
#include "render/grid_canvas.h"
#include "render/window_font_glyphs.h"

namespace lumora {
namespace {

// The character a single byte is drawn as with a window font: ASCII, and the upper half as
// the DOS code page that single-byte documents are shown in.
char32_t SingleByteCharacter(unsigned char byte) {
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

char32_t PairCharacter(unsigned code, int lineCode) {
  if (lineCode == hcShiftJis) {
    if (const char32_t kept = KeptKanjiUnicode(code)) return kept;
  }
  const char16_t ch = KsToUnicode(code);
  return ch ? ch : 0xFFFD;
}

// The character a pair of a bitmap-font (Johab) line stands for, as far as line characters
// go: they lie in the symbol rows D9..DE.
char32_t BitmapPairCharacter(unsigned johab) {
  const unsigned lead = johab >> 8;
  return lead >= 0xD9 && lead <= 0xDE ? KsToUnicode(JohabToKsCode(johab)) : 0;
}

bool RunsDown(char32_t ch) {
  TBoxArms arms;
  return BoxDrawingArms(ch, arms) && arms.Down != 0;
}

bool RunsRight(char32_t ch) {
  TBoxArms arms;
  return BoxDrawingArms(ch, arms) && arms.Right != 0;
}

// A line character's glyph has its vertical strokes in its bottom row: that row is repeated
// down to the next line, through the rows below the glyph and the line spacing.
void ExtendDown(TGridCanvas& canvas, int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow,
                const TRunMetrics& metrics) {
  if (height <= 0) return;
  const unsigned char* bottom = bits + size_t(height - 1) * size_t(bytesPerRow);
  for (int row = y + height; row < y + metrics.CharHeight + metrics.LineSpace; ++row)
    canvas.DrawBits(x, row, width, 1, bottom, bytesPerRow);
}

// A line character's glyph has its horizontal strokes in its rightmost column: that column is
// repeated right to the next cell, through the character spacing.
void ExtendRight(TGridCanvas& canvas, int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow,
                 int cellWidth) {
  const int gap = cellWidth - width;
  if (width <= 0 || gap <= 0) return;
  const std::vector<unsigned char> run(size_t(gap + 7) / 8, 0xFF);
  const int last = width - 1;
  for (int row = 0; row < height; ++row)
    if (bits[size_t(row) * size_t(bytesPerRow) + size_t(last / 8)] & (0x80 >> (last % 8)))
      canvas.DrawBits(x + width, y + row, gap, 1, run.data(), int(run.size()));
}

// cellWidth: the pixels of the character's columns, which a box-drawing line fills.
void DrawWindowCharacter(TGridCanvas& canvas, int x, int y, char32_t ch, int cellWidth, const TRunMetrics& metrics) {
  if (!canvas.Font) return;
  const TGlyphMask* box = canvas.Font->BoxGlyph(ch, cellWidth);
  canvas.DrawMask(x, y, box ? *box : canvas.Font->Glyph(ch));
  if (box && RunsDown(ch))
    ExtendDown(canvas, x, y, box->Width, box->Height, box->Bits.data(), box->BytesPerRow(), metrics);
}

// cellWidth: the pixels of the character's columns, through which a line character's
// horizontal strokes run.
void DrawBitmapGlyph(TGridCanvas& canvas, int x, int y, const TGlyphImage& glyph, char32_t ch, int cellWidth,
                     const TRunMetrics& metrics) {
  canvas.DrawBits(x, y, glyph.width, glyph.height, glyph.bits.data(), glyph.BytesPerRow());
  if (RunsRight(ch))
    ExtendRight(canvas, x, y, glyph.width, glyph.height, glyph.bits.data(), glyph.BytesPerRow(), cellWidth);
  if (RunsDown(ch))
    ExtendDown(canvas, x, y, glyph.width, glyph.height, glyph.bits.data(), glyph.BytesPerRow(), metrics);
}

}  // namespace

void DrawTextRun(TGridCanvas& canvas, int x, int y, const unsigned char* text, bool singleByte, int fontType, int code,
                 const TRunMetrics& metrics) {
  if (y >= canvas.Height() || y + std::max(metrics.CharHeight, 24) + metrics.LineSpace <= 0)
    return;  // the row is not on the surface
  const bool windowFont = fontType == ftTrueType;
  const int pitch = metrics.ColumnWidth + metrics.CharSpace;
  const int tabSize = std::max(1, metrics.TabSize);
  int column = 0;
  for (int i = 0; text[i] != 0;) {
    const unsigned char byte = text[i];
    const int cellX = x + column * pitch;
    if (!singleByte && byte >= 0x80 && text[i + 1] != 0) {
      const unsigned pair = unsigned(byte) << 8 | text[i + 1];
      if (windowFont) DrawWindowCharacter(canvas, cellX, y, PairCharacter(pair, code), 2 * pitch, metrics);
      else
        DrawBitmapGlyph(canvas, cellX, y, DoubleByteGlyph(pair, code), BitmapPairCharacter(pair), 2 * pitch, metrics);
      column += 2;
      i += 2;
      continue;
    }
    if (byte == '\t') {
      column += singleByte ? tabSize : tabSize - column % tabSize;
    } else {
      if (byte != '\r' && byte != '\n' && byte != ' ') {
        if (windowFont) DrawWindowCharacter(canvas, cellX, y, SingleByteCharacter(byte), pitch, metrics);
        else DrawBitmapGlyph(canvas, cellX, y, HalfWidthGlyph(byte), SingleByteCharacter(byte), pitch, metrics);
      }
      ++column;
    }
    ++i;
  }
}

}  // namespace lumora
