// TLumView painting: the page in normal mode straight from the text, in fast mode from the
// one-bit off-screen image, the one-line and one-pixel moves, the block highlight and the
// address frame.
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "engine/han_code.h"
#include "render/draw_text_run.h"
#include "render/grid_canvas.h"
#include "render/window_font_glyphs.h"
#include "view/lum_view.h"
#include "view/lum_view_accessible.h"

namespace lumora {

// ---- Page ----

void TLumView::Paint() {
  if (Updating) return;
  urlBox_.Shown = false;  // a repaint erases the frame
  viewport()->repaint();
  RememberShown();
  TLumViewAccessible::Notify(this);
}

// Every paint draws what is asked for from the text or fast mode's image: a scroll step asks
// only for the strip that came into view.
void TLumView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  PaintArea(painter, event->rect());
}

void TLumView::PaintTo(QPainter& painter) { PaintArea(painter, viewport()->rect()); }

void TLumView::PaintArea(QPainter& painter, const QRect& area) {
  const QSize client = viewport()->size();
  if (frame_.size() != client) frame_ = QImage(client, QImage::Format_RGB32);
  const QRect box = area & frame_.rect();
  if (box.isEmpty()) return;
  DrawArea(box);
  painter.drawImage(box.topLeft(), frame_, box);
  DrawUrlBox(painter);
  if (putMode_ != pmFast) emit OnChange();
}

void TLumView::DrawArea(const QRect& area) {
  if (putMode_ != pmFast) {
    DrawNormalRows(area);
  } else if (!DrawBlockImage(area)) {
    CopyPageToFrame(BackBitmap, 0, area);
  }
}

// Normal mode draws the whole rows that meet the area, straight from the text.
void TLumView::DrawNormalRows(const QRect& area) {
  if (Doc.HasBlock()) Doc.GetBlockPos();
  TImageCanvas canvas(frame_, textColor_, color_);
  SelectFont(canvas);
  const int lineHeight = LineHeight(), topGap = metrics_.TopGap;
  const int areaBottom = area.bottom() + 1;
  canvas.ClearRow(area.top(), std::min(topGap, areaBottom) - area.top());
  // Two rows more than whole lines fit: the partly visible last row is drawn too.
  const int firstRow = std::max(0, (area.top() - topGap) / lineHeight);
  const int lastRow = areaBottom > topGap ? std::min(PageLines + 1, (areaBottom - 1 - topGap) / lineHeight) : -1;
  for (int row = firstRow; row <= lastRow; ++row) TextOutA(canvas, 0, row * lineHeight, TopLine() + row);
  const int drawnBottom = topGap + (PageLines + 2) * lineHeight;
  const int clearFrom = std::max(drawnBottom, area.top());
  canvas.ClearRow(clearFrom, areaBottom - clearFrom);
  // Columns scrolled out to the left stay out of the left gap.
  const int bandTop = std::min(area.top(), topGap + firstRow * lineHeight);
  const int bandBottom = std::max(areaBottom, topGap + (lastRow + 1) * lineHeight);
  FillFrame(QRect(0, bandTop, metrics_.LeftGap, bandBottom - bandTop));
}

// The fast-mode page, or the rows of a copy of it that begin at `pageTop`, onto the area of
// the frame: the part right of the columns scrolled away lands at the gaps; the gap strips get
// the background.
void TLumView::CopyPageToFrame(const QImage& page, int pageTop, const QRect& area) {
  const QSize client = frame_.size();
  const int topGap = metrics_.TopGap, leftGap = metrics_.LeftGap;
  FillFrame(area & QRect(0, 0, client.width(), topGap));
  FillFrame(area & QRect(0, 0, leftGap, client.height()));
  const QRect text = area & QRect(leftGap, topGap, client.width() - leftGap, client.height() - topGap);
  CopyMonoToColor(page, ColumnPitch() * LeftCol(), frame_, QPoint(leftGap, topGap + pageTop), text, textColor_.rgb(),
                  color_.rgb());
}

void TLumView::FillFrame(const QRect& area) {
  const QRect box = area & frame_.rect();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    std::fill(line + box.left(), line + box.right() + 1, color_.rgb());
  }
}

void TLumView::DrawUrlBox(QPainter& painter) {
  if (!urlBox_.Shown) return;
  const TUrlBox& box = urlBox_;
  const int right = box.X + box.Width - 1, bottom = box.Y + box.Height - 1;
  painter.setPen(box.Light);
  painter.drawLine(box.X, box.Y, right, box.Y);
  painter.drawLine(box.X, box.Y, box.X, bottom);
  painter.setPen(box.Dark);
  painter.drawLine(right, box.Y, right, bottom);
  painter.drawLine(box.X, bottom, right, bottom);
}

void TLumView::DrawBox(int x, int y, int width, int height, const QColor& light, const QColor& dark) {
  urlBox_ = {true, x, y, width, height, light, dark};
  viewport()->repaint();
}

// ---- Rows ----

void TLumView::SelectFont(TGridCanvas& canvas) {
  if (fontType_ != ftTrueType) {
    canvas.Font = nullptr;
    return;
  }
  if (!windowGlyphs_ || windowGlyphs_->Font() != font()) windowGlyphs_ = std::make_shared<TWindowFontGlyphs>(font());
  canvas.Font = windowGlyphs_.get();
}

void TLumView::TextOutA(TGridCanvas& canvas, int x, int y, int line) {
  const int lineHeight = LineHeight();
  if (putMode_ == pmFast) {
    canvas.ClearRow(y, lineHeight);
  } else {
    y += metrics_.TopGap;
    canvas.ClearRow(y, lineHeight);
    x += metrics_.LeftGap - LeftCol() * ColumnPitch();
  }
  if (line < 0 || line >= LineCount() || !Doc.Buffer()) return;
  const int length = GetTextLen(line);
  lineBuffer_.resize(size_t(std::max(length, Doc.WrapCols)) + 1);
  unsigned char* text = lineBuffer_.data();
  GetTextLine(reinterpret_cast<char*>(text), line);
  int code = 0;
  GetStrHanCode(text, length, Doc.HanCode, DisplayOptions(), code);
  TextOutString(canvas, x, code, text, y);
  if (putMode_ != pmFast) DrawBlockStr(canvas, x, line, y);
}

void TLumView::TextOutString(TGridCanvas& canvas, int x, int code, const unsigned char* text, int y) {
  TRunMetrics run;
  run.ColumnWidth = CharWidth;
  run.CharSpace = metrics_.CharSpace;
  run.CharHeight = CharHeight;
  run.LineSpace = metrics_.LineSpace;
  run.TabSize = tabSize_;
  DrawTextRun(canvas, x, y, text, Doc.HanCode == hcAscii, fontType_, code, run);
}

// ---- Fast mode's image ----

void TLumView::DrawBackImage(int line) {
  if (putMode_ != pmFast || !isEnabled() || Updating) return;
  GetFontSize();
  GetPageSize();
  TMonoCanvas canvas(BackBitmap);
  SelectFont(canvas);
  for (int row = 0; row <= PageLines + 1; ++row) TextOutA(canvas, 0, row * LineHeight(), line + row);
}

void TLumView::TextUpDown(int pixels) {
  if (putMode_ != pmFast) return;
  const int height = std::min((PageLines + 2) * LineHeight(), BackBitmap.height());
  const int shift = std::abs(pixels);
  if (pixels != 0 && shift < height) {
    const size_t bytesPerLine = size_t(BackBitmap.bytesPerLine());
    unsigned char* bits = BackBitmap.bits();
    const size_t moved = size_t(height - shift) * bytesPerLine;
    if (pixels > 0) std::memmove(bits + size_t(shift) * bytesPerLine, bits, moved);
    else std::memmove(bits, bits + size_t(shift) * bytesPerLine, moved);
  }
  emit OnChange();
}

void TLumView::TextUpScroll() { MoveText(-1); }

void TLumView::TextDownScroll() { MoveText(1); }

// ---- Block highlight ----

void TLumView::DrawBlockStr(TGridCanvas& canvas, int x, int line, int y) {
  if (!Doc.HasBlock() || line < Doc.BlockStartLine || line > Doc.BlockEndLine || line < 0 || line >= LineCount())
    return;
  const unsigned char* text = Doc.LinePtr(line);
  const int length = GetTextLen(line);
  int visible = length;
  while (visible > 0 && (text[visible - 1] == ' ' || text[visible - 1] == '\r' || text[visible - 1] == '\n')) --visible;
  // Fast mode's image has risen by the pixel steps; normal mode's rows have not.
  if (putMode_ == pmFast) y -= PixelStep;
  const int pitch = ColumnPitch(), height = LineHeight();
  const auto columnX = [&](int offset) {
    return x + GetStrPos(text, length, offset, spByteToColumn, tabSize_) * pitch;
  };
  const auto invert = [&](int left, int right) {
    if (right > left) canvas.InvertRect(left, y, right - left, height);
  };
  const bool first = line == Doc.BlockStartLine, last = line == Doc.BlockEndLine;
  if (Doc.BoxBlock) {
    const int left = columnX(Doc.BlockStartOffset);
    invert(left, std::min(columnX(Doc.BlockEndOffset), left + kBackWidth));
    return;
  }
  if ((!first && !last) || (first && visible == 0)) {
    invert(x, x + kBackWidth);
  } else if (visible == 0) {
    return;
  } else if (first) {
    const int left = columnX(Doc.BlockStartOffset);
    invert(left, last ? columnX(Doc.BlockEndOffset) : left + kBackWidth);
  } else {
    invert(x, columnX(Doc.BlockEndOffset));
  }
}

int TLumView::DrawBlockImage(const QRect& area) {
  if (!Doc.HasBlock()) return 0;
  // Only the image rows of the area are copied and marked.
  const int topGap = metrics_.TopGap;
  const int top = std::clamp(area.top() - topGap, 0, BackBitmap.height());
  const int bottom = std::clamp(area.bottom() + 1 - topGap, top, BackBitmap.height());
  QImage scratch = BackBitmap.copy(0, top, BackBitmap.width(), std::max(1, bottom - top));
  Doc.GetBlockPos();
  TMonoCanvas canvas(scratch);
  const int lineHeight = LineHeight();
  for (int row = 0; row <= PageLines + 1; ++row) {
    const int y = row * lineHeight - top;
    if (y - PixelStep < scratch.height() && y - PixelStep + lineHeight > 0) DrawBlockStr(canvas, 0, TopLine() + row, y);
  }
  CopyPageToFrame(scratch, top, area);
  return 1;
}

}  // namespace lumora
