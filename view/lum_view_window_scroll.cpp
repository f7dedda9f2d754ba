// TLumView scroll steps on the window: the pixels the window already shows are moved in place
// and only the rows (or, in fast mode, the columns) that come into view are drawn.
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "render/grid_canvas.h"
#include "view/lum_view.h"
#include "view/lum_view_accessible.h"

namespace lumora {

bool TLumView::TShownLook::operator==(const TShownLook& other) const {
  const auto fields = [](const TShownLook& look) {
    return std::tie(look.Buffer, look.LineCount, look.BlockStart, look.BlockEnd, look.BoxBlock, look.HanCode,
                    look.Client, look.LineHeight, look.ColumnPitch, look.LeftGap, look.TopGap, look.PageLines,
                    look.PutMode);
  };
  return fields(*this) == fields(other);
}

long long TLumView::PageY() const {
  return static_cast<long long>(TopLine()) * LineHeight() + (putMode_ == pmFast ? PixelStep : 0);
}

TLumView::TShownLook TLumView::CurrentLook() const {
  TShownLook look;
  look.Buffer = Doc.Buffer();
  look.LineCount = LineCount();
  look.BlockStart = Doc.BlockStart;
  look.BlockEnd = Doc.BlockEnd;
  look.BoxBlock = Doc.BoxBlock;
  look.HanCode = Doc.HanCode;
  look.Client = viewport()->size();
  look.LineHeight = LineHeight();
  look.ColumnPitch = ColumnPitch();
  look.LeftGap = metrics_.LeftGap;
  look.TopGap = metrics_.TopGap;
  look.PageLines = PageLines;
  look.PutMode = putMode_;
  return look;
}

void TLumView::RememberShown() { shown_ = {viewport()->isVisible(), PageY(), LeftCol(), CurrentLook()}; }

void TLumView::Invalidate() {
  shown_.Valid = false;
  viewport()->update();
}

void TLumView::PaintScrolled() {
  if (Updating || deferScrollPaint_) return;
  const QSize client = viewport()->size();
  const int topGap = metrics_.TopGap, leftGap = metrics_.LeftGap;
  const long long dy = PageY() - shown_.Y;
  const long long dx = static_cast<long long>(LeftCol() - shown_.LeftCol) * ColumnPitch();
  const bool fast = putMode_ == pmFast;
  // Fast mode's image holds the rows that come into view only while the page fits in it.
  const bool movable = shown_.Valid && !urlBox_.Shown && viewport()->isVisible() && shown_.Look == CurrentLook() &&
                       (!fast || (PageLines + 2) * LineHeight() <= BackBitmap.height());
  // Normal mode draws whole rows from the text: only vertical moves are cheap there.
  const QRect rows(0, topGap, client.width(), client.height() - topGap);
  const QRect columns(leftGap, topGap, client.width() - leftGap, client.height() - topGap);
  QRect area;
  QPoint by;
  if (movable && dx == 0 && std::llabs(dy) < rows.height()) {
    area = rows;
    by = QPoint(0, int(-dy));
  } else if (movable && dy == 0 && fast && std::llabs(dx) < columns.width()) {
    area = columns;
    by = QPoint(int(-dx), 0);
  } else {
    Paint();
    return;
  }
  if (by.isNull()) return;
  const QRegion exposed = QRegion(area) - QRegion(area.translated(by) & area);
  viewport()->scroll(by.x(), by.y(), area);
  shown_.Y = PageY();
  shown_.LeftCol = LeftCol();
  viewport()->repaint(exposed);
  TLumViewAccessible::Notify(this);
}

void TLumView::MoveText(int lines) {
  if (putMode_ == pmFast) {
    const int lineHeight = LineHeight(), rows = PageLines + 2;
    TextUpDown(-lines * lineHeight);
    TMonoCanvas canvas(BackBitmap);
    SelectFont(canvas);
    const int first = lines > 0 ? std::max(0, rows - lines) : 0;
    const int last = lines > 0 ? rows - 1 : std::min(rows, -lines) - 1;
    for (int row = first; row <= last; ++row) TextOutA(canvas, 0, row * lineHeight, TopLine() + row);
  }
  PaintScrolled();
}

}  // namespace lumora
