#include "print/ui/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "render/grid_canvas.h"
#include "render/window_font_glyphs.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr size_t kMaxHeadBytes = 4095;
constexpr size_t kMaxTailBytes = 8191;

int Saturate(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

TPrintJob::TPrintJob(const TPrintPage& page, TLumView& lines, const QFont& font) : page_(page), lines_(lines) {
  const TPrintLayout& l = page_.Layout;
  run_.ColumnWidth = l.CharW;
  run_.CharSpace = l.CellW - l.CharW;
  run_.CharHeight = l.CharH;
  run_.LineSpace = l.CellH - l.CharH;
  run_.TabSize = page_.TabSize;
  if (page_.FontType == ftTrueType) glyphs_ = std::make_unique<TWindowFontGlyphs>(font);
  screenLine_ = QImage(std::max(1, l.ScreenLineWidth), std::max(1, l.CellH), QImage::Format_Mono);
  screenLine_.setColorTable({qRgb(255, 255, 255), page_.Color.rgb()});
  band_ = QImage(screenLine_.width(), std::max(1, l.Rows) * screenLine_.height(), QImage::Format_Mono);
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::ClearPage(QPainter& painter) {
  painter.fillRect(0, 0, page_.Layout.LineWidth, page_.Layout.ColumnHeight, Qt::white);
}

void TPrintJob::PrintLine(QPainter& painter, int column, int row, int code, const unsigned char* text) {
  const TPrintLayout& l = page_.Layout;
  if (screenLine_.isNull() || band_.isNull()) return;  // strips too large to allocate draw nothing
  screenLine_.fill(0);
  TMonoCanvas canvas(screenLine_);
  canvas.Font = glyphs_.get();
  DrawTextRun(canvas, 0, 0, text, page_.SingleByte, page_.FontType, code, run_);
  long long y = 1LL * l.MarginY * l.Scale + 1LL * row * l.DevCellH;
  if (l.Head && row > 0) y += kHeadTailGap;
  if (l.Tail && row == l.Rows - 1) y += kHeadTailGap;
  const long long x = 1LL * column * (page_.PageWidth / l.Columns) + 1LL * l.MarginX * l.Scale;
  // Lines that follow one another down a column share one image.
  if (bandRows_ > 0 &&
      (x != bandX_ || y != bandY_ + 1LL * bandRows_ * l.DevCellH || bandRows_ * l.CellH >= band_.height()))
    FlushBand(painter);
  if (bandRows_ == 0) {
    bandX_ = x;
    bandY_ = y;
  }
  const size_t bytes = size_t(screenLine_.bytesPerLine());
  for (int line = 0; line < l.CellH; ++line)
    std::memcpy(band_.scanLine(bandRows_ * l.CellH + line), screenLine_.constScanLine(line), bytes);
  ++bandRows_;
}

// The gathered lines onto the page, every screen pixel stretched to Scale x Scale printer
// pixels: one image for a column of lines, one bit a pixel in black, which a PDF compresses
// to a few kilobytes a page. Only the inked width is drawn; the paper stays as it is.
void TPrintJob::FlushBand(QPainter& painter) {
  const TPrintLayout& l = page_.Layout;
  const int height = bandRows_ * l.CellH;
  bandRows_ = 0;
  int inkedBytes = 0;
  for (int y = 0; y < height; ++y) {
    const uchar* line = band_.constScanLine(y);
    for (int i = band_.bytesPerLine() - 1; i >= inkedBytes; --i)
      if (line[i]) {
        inkedBytes = i + 1;
        break;
      }
  }
  const int width = std::min(band_.width(), inkedBytes * 8);
  if (width == 0) return;
  // Stretched here, not by the page: a viewer smooths an image it must enlarge less than
  // four times, which would blur the text.
  QImage ink = band_.copy(0, 0, width, height)
                   .scaled(width * l.Scale, height * l.Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QPoint target(Saturate(bandX_), Saturate(bandY_));
  if (page_.Color.rgb() == qRgb(0, 0, 0)) {
    // Black ink on white paper is what a PDF keeps as one bit a pixel.
    ink.invertPixels();
    ink.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    painter.drawImage(target, ink);
    return;
  }
  // Another colour goes as a colour image, compressed without loss: never blurred.
  ink.setColorTable(screenLine_.colorTable());
  painter.save();
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawImage(target, ink);
  painter.restore();
}

void TPrintJob::PrintHeadTail(QPainter& painter, int row, std::string text, size_t maxBytes) {
  if (text.size() > maxBytes) text.resize(maxBytes);
  int code = hcKS;
  if (page_.FontType != ftTrueType) {
    ConvertHanCode(hcKS, hcJohab, reinterpret_cast<unsigned char*>(text.data()));
    code = hcJohab;
  }
  PrintLine(painter, 0, row, code, reinterpret_cast<const unsigned char*>(text.c_str()));
}

void TPrintJob::FinishPage(QPainter& painter, QPagedPaintDevice& device, int& counter, bool newPage) {
  const TPrintLayout& l = page_.Layout;
  FlushBand(painter);
  if (l.Head) PrintHeadTail(painter, 0, page_.HeadText, kMaxHeadBytes);
  if (page_.SplitLine) {
    painter.setPen(QPen(page_.Color, 1));
    const long long marginY = 1LL * l.MarginY * l.Scale;
    const int top = Saturate(marginY + l.Head * (l.DevCellH + kHeadTailGap));
    const int bottom = Saturate(page_.PageHeight - marginY - l.Tail * (l.DevCellH + kHeadTailGap));
    for (int i = 1; i < l.Columns; ++i) {
      const int x = page_.PageWidth / l.Columns * i - 1;
      painter.drawLine(x, top, x, bottom);
    }
  }
  ++counter;
  if (l.TailKind == 1) PrintHeadTail(painter, l.Rows - 1, page_.TailText, kMaxTailBytes);
  else if (l.TailKind == 2)
    PrintHeadTail(painter, l.Rows - 1, PageNumberTail(counter, page_.Pages, l.LineChars), kMaxTailBytes);
  FlushBand(painter);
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
  const int count = PrintedLineCount(lines_.Doc);
  for (int i = 0; i < count; ++i) {
    // Pages before the range are laid out, but their lines are not drawn.
    if (counter >= first - 1 && counter <= last - 1) {
      const int length = lines_.GetTextLen(i);
      line.resize(size_t(std::max(length, lines_.Doc.WrapCols)) + 1);
      lines_.GetTextLine(reinterpret_cast<char*>(line.data()), i);
      int code = hcKS;
      GetStrHanCode(line.data(), length, lines_.Doc.HanCode, lines_.DisplayOptions(), code);
      PrintLine(painter, column, l.Head + i % l.BodyRows, code, line.data());
    }
    if (i == count - 1) {
      FinishPage(painter, device, counter, false);  // no blank sheet after the last page
      break;
    }
    if ((i + 1) % l.BodyRows != 0) continue;
    column = (column + 1) % l.Columns;
    if (column != 0) continue;
    FinishPage(painter, device, counter, counter >= first - 1 && counter <= last - 2);
    if (counter >= last) break;
  }
}

void PrintCopies(QPrinter& printer, const TPrintPage& page, TLumView& lines, const QFont& font, int copies, int first,
                 int last) {
  if (copies <= 0 || page.Pages <= 0 || !page.Layout.Valid()) return;
  TPrintJob job(page, lines, font);
  // Separate jobs into one file would leave only the last copy in it.
  const bool oneFile = printer.outputFormat() == QPrinter::PdfFormat;
  QPainter painter;
  for (int copy = 0; copy < copies; ++copy) {
    if (oneFile && copy > 0) {
      printer.newPage();
    } else if (!painter.begin(&printer)) {
      return;  // a failing job is the printer system's concern
    }
    job.PrintCopy(painter, printer, first, last);
    if (!oneFile) painter.end();
  }
  if (painter.isActive()) painter.end();
}

}  // namespace lumora
