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
  TLumViewAccessible::Notify(this);
}

void TLumView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  PaintTo(painter);
}

void TLumView::PaintTo(QPainter& painter) {
  const QSize client = viewport()->size();
  if (frame_.size() != client) frame_ = QImage(client, QImage::Format_RGB32);
  if (client.isEmpty()) return;
  if (putMode_ == pmFast) {
    if (!DrawBlockImage(painter)) {
      CopyPageToFrame(BackBitmap);
      PresentFrame(painter);
    }
    return;
  }
  if (Doc.HasBlock()) Doc.GetBlockPos();
  TImageCanvas canvas(frame_, textColor_, color_);
  SelectFont(canvas);
  const int lineHeight = LineHeight();
  canvas.ClearRow(0, metrics_.TopGap);
  // Two rows more than whole lines fit: the partly visible last row is drawn too.
  for (int row = 0; row <= PageLines + 1; ++row) TextOutA(canvas, 0, row * lineHeight, TopLine() + row);
  const int drawnBottom = metrics_.TopGap + (PageLines + 2) * lineHeight;
  canvas.ClearRow(drawnBottom, client.height() - drawnBottom);
  ClearLeftGap();
  PresentFrame(painter);
  emit OnChange();
}

// The fast-mode page, or a copy of it, onto the frame: the part right of the columns scrolled
// away lands at the gaps; the gap strips get the background.
void TLumView::CopyPageToFrame(const QImage& page) {
  const QRgb paper = color_.rgb();
  const int topGap = std::min(metrics_.TopGap, frame_.height());
  for (int y = 0; y < topGap; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    std::fill(line, line + frame_.width(), paper);
  }
  ClearLeftGap();
  CopyMonoToColor(page, ColumnPitch() * LeftCol(), frame_, metrics_.LeftGap, metrics_.TopGap, textColor_.rgb(), paper);
}

// Columns scrolled out to the left stay out of the left gap, in both modes.
void TLumView::ClearLeftGap() {
  const int width = std::min(metrics_.LeftGap, frame_.width());
  for (int y = 0; y < frame_.height() && width > 0; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    std::fill(line, line + width, color_.rgb());
  }
}

void TLumView::PresentFrame(QPainter& painter) {
  painter.drawImage(0, 0, frame_);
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

void TLumView::TextUpScroll() {
  if (putMode_ == pmFast) {
    TextUpDown(LineHeight());
    TMonoCanvas canvas(BackBitmap);
    SelectFont(canvas);
    TextOutA(canvas, 0, 0, TopLine());
  }
  Paint();
}

void TLumView::TextDownScroll() {
  if (putMode_ == pmFast) {
    TextUpDown(-LineHeight());
    TMonoCanvas canvas(BackBitmap);
    SelectFont(canvas);
    TextOutA(canvas, 0, (PageLines + 1) * LineHeight(), TopLine() + PageLines + 1);
  }
  Paint();
}

// ---- Block highlight ----

void TLumView::DrawBlockStr(TGridCanvas& canvas, int x, int line, int y) {
  if (!Doc.HasBlock() || line < Doc.BlockStartLine || line > Doc.BlockEndLine || line < 0 || line >= LineCount())
    return;
  const unsigned char* text = Doc.LinePtr(line);
  const int length = GetTextLen(line);
  int visible = length;
  while (visible > 0 && (text[visible - 1] == ' ' || text[visible - 1] == '\r' || text[visible - 1] == '\n')) --visible;
  y -= PixelStep;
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

int TLumView::DrawBlockImage(QPainter& painter) {
  if (!Doc.HasBlock()) return 0;
  QImage scratch = BackBitmap.copy();
  Doc.GetBlockPos();
  TMonoCanvas canvas(scratch);
  for (int row = 0; row <= PageLines + 1; ++row) DrawBlockStr(canvas, 0, TopLine() + row, row * LineHeight());
  CopyPageToFrame(scratch);
  PresentFrame(painter);
  return 1;
}

}  // namespace lumora
