// Drawing one prepared line on the character grid; used by the view and by printing.
#pragma once

namespace lumora {

class TGridCanvas;

// The grid of a run: a column is ColumnWidth + CharSpace pixels wide (CharSpace may be
// negative, so neighbouring cells overlap); the line is CharHeight + LineSpace pixels high.
struct TRunMetrics {
  int ColumnWidth = 8;
  int CharSpace = 0;
  int CharHeight = 16;
  int LineSpace = 0;
  int TabSize = 4;
};

// Draws the NUL-terminated text with column 0 at x and the cells' tops at y. singleByte: every
// byte is one character (ASCII documents; a TAB is then TabSize columns wide, elsewhere it
// reaches the next multiple of TabSize). fontType is a TFontType: a window font draws KS text
// with the canvas's Font, a bitmap font Johab text from the loaded bitmap glyphs. code is the
// line's code (4: Shift-JIS, whose kept kanji are drawn as themselves). CR, LF, blanks and
// TABs draw nothing. The vertical strokes of line characters (│ ┌ ├ └) run on through the
// line spacing below their cells, so that they join the line below, and their horizontal
// strokes (─ ━ ┬ ┼) through the character spacing, so that they join the next cell.
void DrawTextRun(TGridCanvas& canvas, int x, int y, const unsigned char* text, bool singleByte, int fontType, int code,
                 const TRunMetrics& metrics);

}  // namespace lumora
