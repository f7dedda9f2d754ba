// Puts the print view's lines on the printer's pages: each line is drawn at screen size into
// a one-bit strip by DrawTextRun; the strips of a column are put on the page together as one
// one-bit image, stretched by the layout's integer factor, in the print colour.
#pragma once
#include <QColor>
#include <QImage>
#include <memory>
#include <string>

#include "print/print_layout.h"
#include "render/draw_text_run.h"

class QFont;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace lumora {

class TLumView;
class TWindowFontGlyphs;

// Everything a job needs besides the lines.
struct TPrintPage {
  TPrintLayout Layout;
  int PageWidth = 0, PageHeight = 0;  // the printable area in printer pixels
  int Pages = 0;
  bool SplitLine = true;
  std::string HeadText;  // KS bytes
  std::string TailText;  // KS bytes
  QColor Color = Qt::black;
  int FontType = 0;         // the document view's TFontType
  bool SingleByte = false;  // an ASCII document
  int TabSize = 4;
};

class TPrintJob {
 public:
  // lines is the print view, already wrapped to one column; font is the window font lines
  // are drawn in when FontType is 0.
  TPrintJob(const TPrintPage& page, TLumView& lines, const QFont& font);
  ~TPrintJob();

  // Pages first..last (1-based, within 1..Pages) of one copy, from the device's current sheet.
  void PrintCopy(QPainter& painter, QPagedPaintDevice& device, int first, int last);

 private:
  void PrintLine(QPainter& painter, int column, int row, int code, const unsigned char* text);
  void FlushBand(QPainter& painter);
  void FinishPage(QPainter& painter, QPagedPaintDevice& device, int& counter, bool newPage);
  // The head or the tail: converted to Johab for the bitmap fonts.
  void PrintHeadTail(QPainter& painter, int row, std::string text, size_t maxBytes);
  void ClearPage(QPainter& painter);

  TPrintPage page_;
  TLumView& lines_;
  TRunMetrics run_;
  std::unique_ptr<TWindowFontGlyphs> glyphs_;
  QImage screenLine_;  // one line at screen size, a set bit is ink
  QImage band_;        // lines gathered down a column, as screenLine_
  int bandRows_ = 0;
  long long bandX_ = 0, bandY_ = 0;  // where the band's first line goes, printer pixels
};

// Prints `copies` copies of pages first..last: one job per copy on a printer, every copy in
// the one file when the printer writes a PDF file. Nothing is printed without pages.
void PrintCopies(QPrinter& printer, const TPrintPage& page, TLumView& lines, const QFont& font, int copies, int first,
                 int last);

}  // namespace lumora
