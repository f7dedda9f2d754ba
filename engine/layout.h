// Layout arithmetic of the character grid: wrap width, page size, byte <-> column.
#pragma once

namespace lumora {

enum TWordWrap : int { wrNone, wrWindow, wrUser };

// Width of the off-screen image: the widest line that is drawn unwrapped.
constexpr int kImageWidth = 2048;

struct TGridMetrics {
  int CharWidth = 1;   // one column in pixels
  int CharHeight = 1;  // one cell in pixels
  int CharSpace = 0;   // -3 .. 10
  int LineSpace = 0;   // 0 .. 50
  int LeftGap = 0;     // 0 .. 400
  int TopGap = 0;      // 0 .. 200

  int LineHeight() const { return CharHeight + LineSpace; }
  int ColumnPitch() const { return CharWidth + CharSpace; }
  // Whole lines and columns that fit a client area beyond the gaps.
  int PageLines(int clientHeight) const;
  int PageCols(int clientWidth) const;
};

// The widest wrap width honoured.
constexpr int kMaxWrapCols = 65535;

// Columns per display line for a wrap mode; 2 .. kMaxWrapCols.
int GetWordWrapSize(int wordWrap, const TGridMetrics& metrics, int pageCols, int wordWrapSize);

// What GetStrPos turns `count` into; a double-byte character is two columns wide, a tab
// reaches the next tab stop.
enum TStrPosMode : int {
  spColumnStart = 0,    // count columns: the column where the character reaching them starts
  spColumnEnd = 1,      // count columns: the column after the character reaching them
  spByteToColumn = 2,   // count bytes: the column at that byte
  spColumnToByte = 3,   // count columns: the byte where the character reaching them starts
  spByteToCharEnd = 4,  // count bytes: the byte after the character that reaches them
};

// Byte offsets <-> columns within one line (a TStrPosMode, see the layout rules).
int GetStrPos(const unsigned char* text, int length, int count, int mode, int tabSize);

}  // namespace lumora
