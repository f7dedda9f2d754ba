/*
 * Prints a document's display lines onto printer pages, several columns to a page, with optional
 * head and tail lines. Each line is drawn in screen pixels into a one-cell monochrome strip,
 * scaled up to printer resolution and painted at the place its column and row give. PrintCopy
 * walks every line so page counting stays right, draws only the pages in the requested range, and
 * calls FinishPage when a page's last column fills. PrintCopies repeats this for each copy,
 * keeping one painter open for PDF output.
 */
#include "print/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/view/grid_canvas.h"
#include "engine/view/lum_view.h"
#include "engine/view/window_font_glyphs.h"

namespace lumora {
namespace {

// Head and tail texts are cut to at most this many bytes before they are drawn.
constexpr size_t kMaxHeadBytes = 4095;
constexpr size_t kMaxTailBytes = 8191;

// Clamps a 64-bit position into int range, so oversized margins or pages give an edge coordinate
// rather than a wrapped one.
int Saturate(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

TPrintJob::TPrintJob(const TPrintPage& page, TLumView& lines, const QFont& font) : page_(page), lines_(lines) {
  const TPrintLayout& l = page_.Layout;
  run_.ColumnWidth = l.CharW;
  // The layout gives cell sizes, and each gap is the cell minus the character: CellW 10 and CharW
  // 8 leave a CharSpace of 2.
  run_.CharSpace = l.CellW - l.CharW;
  run_.CharHeight = l.CharH;
  run_.LineSpace = l.CellH - l.CharH;
  run_.TabSize = page_.TabSize;
  // Only TrueType printing draws through a window font; for other font types glyphs_ stays empty
  // and the canvas gets a null font.
  if (page_.FontType == ftTrueType) glyphs_ = std::make_unique<TWindowFontGlyphs>(font);
  // The strip is at least 1 by 1 pixel; index 0 of the colour table is white paper and index 1 is
  // the print colour.
  screenLine_ = QImage(std::max(1, l.ScreenLineWidth), std::max(1, l.CellH), QImage::Format_Mono);
  screenLine_.setColorTable({qRgb(255, 255, 255), page_.Color.rgb()});
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::ClearPage(QPainter& painter) {
  painter.fillRect(0, 0, page_.Layout.LineWidth, page_.Layout.ColumnHeight, Qt::white);
}

void TPrintJob::PrintLine(QPainter& painter, int column, int row, int code, const unsigned char* text) {
  const TPrintLayout& l = page_.Layout;
  if (screenLine_.isNull()) return;  // a strip too large to allocate draws nothing
  // Fills with index 0, so each line starts on white paper.
  screenLine_.fill(0);
  TMonoCanvas canvas(screenLine_);
  canvas.Font = glyphs_.get();
  DrawTextRun(canvas, 0, 0, text, page_.SingleByte, page_.FontType, code, run_);
  // A plain copy: every screen pixel becomes Scale x Scale printer pixels.
  const QImage strip = screenLine_.scaled(l.LineWidth, l.DevCellH, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // With MarginY 10, Scale 4 and DevCellH 50, row 2 starts at 40 + 100 = 140; one gap is added
  // below a head line, and again on the tail row.
  long long y = 1LL * l.MarginY * l.Scale + 1LL * row * l.DevCellH;
  if (l.Head && row > 0) y += kHeadTailGap;
  if (l.Tail && row == l.Rows - 1) y += kHeadTailGap;
  // Each column gets an equal share of the page width: PageWidth 2400 with 2 columns puts column 1
  // at 1200 plus the scaled left margin.
  const long long x = 1LL * column * (page_.PageWidth / l.Columns) + 1LL * l.MarginX * l.Scale;
  // The strip is opaque: its paper covers the band to its right, which later columns draw over.
  painter.drawImage(Saturate(x), Saturate(y), strip);
}

void TPrintJob::PrintHeadTail(QPainter& painter, int row, std::string text, size_t maxBytes) {
  if (text.size() > maxBytes) text.resize(maxBytes);
  int code = hcKS;
  // Non-TrueType fonts draw Johab text, so the head or tail text is first converted from KS in
  // place.
  if (page_.FontType != ftTrueType) {
    ConvertHanCode(hcKS, hcJohab, reinterpret_cast<unsigned char*>(text.data()));
    code = hcJohab;
  }
  PrintLine(painter, 0, row, code, reinterpret_cast<const unsigned char*>(text.c_str()));
}

void TPrintJob::FinishPage(QPainter& painter, QPagedPaintDevice& device, int& counter, bool newPage) {
  const TPrintLayout& l = page_.Layout;
  if (l.Head) PrintHeadTail(painter, 0, page_.HeadText, kMaxHeadBytes);
  if (page_.SplitLine) {
    painter.setPen(QPen(page_.Color, 1));
    const long long marginY = 1LL * l.MarginY * l.Scale;
    // The divider lines run between the head and tail rows, each one pixel left of a column
    // boundary.
    const int top = Saturate(marginY + l.Head * (l.DevCellH + kHeadTailGap));
    const int bottom = Saturate(page_.PageHeight - marginY - l.Tail * (l.DevCellH + kHeadTailGap));
    for (int i = 1; i < l.Columns; ++i) {
      const int x = page_.PageWidth / l.Columns * i - 1;
      painter.drawLine(x, top, x, bottom);
    }
  }
  // counter counts finished pages, so the page-number tail shows 1 on the first page.
  ++counter;
  if (l.TailKind == 1) PrintHeadTail(painter, l.Rows - 1, page_.TailText, kMaxTailBytes);
  else if (l.TailKind == 2) PrintHeadTail(painter, l.Rows - 1, PageNumberTail(counter, page_.Pages, l.LineChars), kMaxTailBytes);
  if (newPage) {
    device.newPage();
    ClearPage(painter);
  }
}

void TPrintJob::PrintCopy(QPainter& painter, QPagedPaintDevice& device, int first, int last) {
  const TPrintLayout& l = page_.Layout;
  ClearPage(painter);
  int counter = 0, column = 0;
  std::vector<unsigned char> line;
  // Every line is walked, including those on pages before the range, so the page and column counts
  // stay right.
  const int count = PrintedLineCount(lines_.Doc);
  for (int i = 0; i < count; ++i) {
    // Pages before the range are laid out, but their lines are not drawn.
    if (counter >= first - 1 && counter <= last - 1) {
      const int length = lines_.GetTextLen(i);
      // The buffer holds the larger of the line length and WrapCols, plus one byte.
      line.resize(size_t(std::max(length, lines_.Doc.WrapCols)) + 1);
      lines_.GetTextLine(reinterpret_cast<char*>(line.data()), i);
      int code = hcKS;
      GetStrHanCode(line.data(), length, lines_.Doc.HanCode, lines_.DisplayOptions(), code);
      // Row 0 belongs to the head when there is one, so body rows start below it.
      PrintLine(painter, column, l.Head + i % l.BodyRows, code, line.data());
    }
    if (i == count - 1) {
      FinishPage(painter, device, counter, false);  // no blank sheet after the last page
      break;
    }
    if ((i + 1) % l.BodyRows != 0) continue;
    column = (column + 1) % l.Columns;
    if (column != 0) continue;
    // A new sheet follows only when the next page is still in the range: with first 2 and last 3,
    // page index 1 gets one and page index 2 does not.
    FinishPage(painter, device, counter, counter >= first - 1 && counter <= last - 2);
    // counter has reached last, so no later line can be printed.
    if (counter >= last) break;
  }
}

void PrintCopies(QPrinter& printer, const TPrintPage& page, TLumView& lines, const QFont& font, int copies,
                 int first, int last) {
  // Nothing is printed when there are no copies, no pages or an invalid layout.
  if (copies <= 0 || page.Pages <= 0 || !page.Layout.Valid()) return;
  TPrintJob job(page, lines, font);
  // Separate jobs into one file would leave only the last copy in it.
  const bool oneFile = printer.outputFormat() == QPrinter::PdfFormat;
  QPainter painter;
  for (int copy = 0; copy < copies; ++copy) {
    // For PDF, each copy after the first continues on a new page of the one open painter.
    if (oneFile && copy > 0) {
      printer.newPage();
    } else if (!painter.begin(&printer)) {
      return;  // a failing job is the printer system's concern
    }
    job.PrintCopy(painter, printer, first, last);
    // Other outputs close the job after each copy; the PDF painter stays open until the loop ends.
    if (!oneFile) painter.end();
  }
  if (painter.isActive()) painter.end();
}

}  // namespace lumora
