/*
 * Turns grid metrics into page and wrap sizes, and maps byte offsets to columns within a line,
 * where a byte of 0x80 or more starts a two-column pair.
 */
#include "engine/layout.h"

#include <algorithm>

namespace lumora {

// A line height below 1 counts as 1: client height 500, gap 20, cell 16 plus spacing 4 gives 480 /
// 20 = 24 lines.
int TGridMetrics::PageLines(int clientHeight) const { return (clientHeight - TopGap) / std::max(1, LineHeight()); }

int TGridMetrics::PageCols(int clientWidth) const {
  const int pitch = ColumnPitch();
  return (clientWidth - LeftGap) / (pitch == 0 ? 1 : pitch);
}

int GetWordWrapSize(int wordWrap, const TGridMetrics& metrics, int pageCols, int wordWrapSize) {
  int cols = 80;
  switch (wordWrap) {
    case wrNone: {
      const int pitch = metrics.ColumnPitch();
      // Unwrapped lines may fill the image past the gap: pitch 8, gap 0 gives 2048 / 8 = 256
      // columns.
      cols = pitch > 0 ? (kImageWidth - metrics.LeftGap) / pitch : kImageWidth;
      break;
    }
    case wrWindow: cols = pageCols; break;
    case wrUser: cols = wordWrapSize; break;
  }
  // No line is wider than the image can show; a hand-edited width beyond it stays bounded.
  return std::clamp(cols, 2, kMaxWrapCols);
}

int GetStrPos(const unsigned char* text, int length, int count, int mode, int tabSize) {
  if (count <= 0) return 0;
  if (tabSize < 1) tabSize = 1;
  int column = 0, index = 0;
  while (index < length && text[index] != 0) {
    const int start = index, startColumn = column;
    // A count inside a pair maps to the column after the pair.
    if (mode == spByteToColumn && start >= count) return column;
    if (text[index] >= 0x80) {
      index += 2;
      column += 2;
    } else if (text[index] == '\t') {
      ++index;
      // A tab of 4 at column 1 goes to column 4.
      column += tabSize - column % tabSize;
    } else {
      ++index;
      ++column;
    }
    switch (mode) {
      case spColumnStart:
        if (column >= count) return startColumn;
        break;
      case spColumnEnd:
        if (column >= count) return column;
        break;
      case spColumnToByte:
        if (column >= count) return start;
        break;
      case spByteToCharEnd:
        if (index >= count) return index;
        break;
    }
  }
  // If the text ends before count, the result is the full width, the end clamped to length, or 0.
  switch (mode) {
    case spByteToColumn: return column;
    case spByteToCharEnd: return std::min(index, length);
    default: return 0;
  }
}

}  // namespace lumora
