// The printed page in character cells: how many columns and rows fit, in screen pixels
// scaled by an integer factor onto printer pixels.
#pragma once
#include <string>

#include "engine/layout.h"
#include "engine/lum_document.h"

namespace lumora {

// What the dialog's controls and the document's view decide.
struct TPrintChoices {
  int MarginX = 5;  // screen pixels before scaling
  int MarginY = 20;
  int Scale = 3;  // size item index + 1
  int Columns = 2;
  bool Head = true;
  bool Tail = true;
  bool TailIsText = false;  // the tail text instead of the page number
  int CharW = 8;            // one character column on the screen
  int CharH = 16;
  int CharSpace = 0;  // the view's spacing
  int LineSpace = 0;
};

// The head and the tail take this many printer pixels besides their line.
constexpr int kHeadTailGap = 30;

// The layout record; "screen" in screen pixels, "device" in printer pixels.
struct TPrintLayout {
  int MarginX = 0, MarginY = 0;
  int Scale = 1;
  int CharW = 0, CharH = 0;
  int CellW = 0, CellH = 0;
  int DevCellW = 0, DevCellH = 0;
  int Columns = 1;
  int LineChars = 0;                                // character columns across the usable page
  int Rows = 0;                                     // rows of a column, head and tail rows included
  int BodyRows = 0;                                 // text lines per column
  int LineWidth = 0, ColumnHeight = 0;              // device
  int ScreenLineWidth = 0, ScreenColumnHeight = 0;  // screen
  int TailKind = 0;                                 // 0 no tail, 1 the tail text, 2 the page number
  int Head = 0, Tail = 0;

  // A page holds a text line in every column, each at least one character wide and no wider
  // than a view can wrap.
  bool Valid() const {
    return BodyRows > 0 && Columns > 0 && LineChars >= Columns && LineChars <= kMaxWrapCols && CellW > 0;
  }
  // The print view's wrap width.
  int ColumnChars() const { return Valid() ? LineChars / Columns : 0; }
};

// Fills the record for a printable page of pageWidth x pageHeight printer pixels. Sums that
// leave the range of int saturate, so absurd margins give an invalid layout, not overflow.
TPrintLayout ComputeLayout(const TPrintChoices& choices, int pageWidth, int pageHeight);

// The lines of the document's own text: the index lines that begin where the line end
// loading appended begins (the empty line behind the text) are not printed.
int PrintedLineCount(const TLumDocument& document);

// Pages of a document of lineCount print lines; 0 when the layout has no valid page.
int PageCount(const TPrintLayout& layout, int lineCount);

// The page-number tail "- page / pages - " with blanks before it that centre it over
// lineChars columns.
std::string PageNumberTail(int page, int pages, int lineChars);

}  // namespace lumora
