/*
 * Turns the dialog's choices and a printable page size into a TPrintLayout. From that layout it
 * also gets the number of printed document lines, the pages they fill and the centred page-number
 * tail. ComputeLayout comes first, and PageCount counts pages only when the layout's Valid()
 * holds. Products are formed in long long and saturated back to int.
 */
#include "print/print_layout.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace lumora {
namespace {

// Clamps a wide intermediate into int so extreme inputs give defined extreme values: 3,000,000,000
// becomes INT_MAX.
int Saturate(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Integer division truncating towards zero; nothing fits in a cell that has no size.
long long Divide(long long value, long long cell) { return cell > 0 ? value / cell : 0; }

}  // namespace

TPrintLayout ComputeLayout(const TPrintChoices& c, int pageWidth, int pageHeight) {
  TPrintLayout l;
  l.MarginX = c.MarginX;
  l.MarginY = c.MarginY;
  l.Scale = c.Scale;
  l.CharW = c.CharW;
  l.CharH = c.CharH;
  l.CellW = c.CharW + c.CharSpace;
  l.CellH = c.CharH + c.LineSpace;
  l.DevCellW = Saturate(1LL * l.CellW * l.Scale);
  l.DevCellH = Saturate(1LL * l.CellH * l.Scale);
  l.Columns = c.Columns;
  l.Head = c.Head ? 1 : 0;
  l.Tail = c.Tail ? 1 : 0;
  const long long marginX = 1LL * l.MarginX * l.Scale, marginY = 1LL * l.MarginY * l.Scale;
  // Every column has its own left and right margin, so the width loses Columns × 2 scaled margins.
  // Example: 2400 px, 2 columns, margin 5 × 3 = 15, cell 8 × 3 = 24: (2400 − 60) / 24 = 97 chars.
  l.LineChars = Saturate(Divide(pageWidth - l.Columns * 2 * marginX, l.DevCellW));
  // Example: height 3300, margin 20 × 3 = 60 each side, head and tail gaps 60: (3300 − 120 − 60) /
  // 48 = 65 rows.
  l.Rows = Saturate(Divide(pageHeight - 2 * marginY - kHeadTailGap * (l.Head + l.Tail), l.DevCellH));
  // The head and tail each take one row, so 65 rows leave 63 body rows.
  l.BodyRows = Saturate(1LL * l.Rows - l.Head - l.Tail);
  l.LineWidth = Saturate(1LL * l.LineChars * l.DevCellW);
  l.ColumnHeight = Saturate(1LL * l.Rows * l.DevCellH);
  l.ScreenLineWidth = Saturate(1LL * l.LineChars * l.CellW);
  l.ScreenColumnHeight = Saturate(1LL * l.Rows * l.CellH);
  l.TailKind = c.Tail ? (c.TailIsText ? 1 : 2) : 0;
  return l;
}

int PrintedLineCount(const TLumDocument& document) {
  const auto begin = document.LineStart.begin(), end = begin + document.LineCount;
  // Counts the index entries that start before the appended line end.
  return int(std::lower_bound(begin, end, document.OwnTextLength()) - begin);
}

int PageCount(const TPrintLayout& layout, int lineCount) {
  if (!layout.Valid() || lineCount <= 0) return 0;
  const long long perPage = 1LL * layout.BodyRows * layout.Columns;
  // Rounds up: 130 lines at 126 per page give 2 pages.
  return Saturate((lineCount + perPage - 1) / perPage);
}

std::string PageNumberTail(int page, int pages, int lineChars) {
  char number[64];
  const int length = std::snprintf(number, sizeof number, "- %d / %d - ", page, pages);
  // "- 3 / 12 - " is 11 chars; over 97 columns that gives (97 − 11) / 2 = 43 blanks, and 0 when it
  // is wider.
  const int blanks = std::max(0, (lineChars - length) / 2);
  return std::string(size_t(blanks), ' ') + number;
}

}  // namespace lumora
