/*
 * Begin ends any earlier drag, then asks the native window to move or resize itself. Only when
 * that is refused, or there is no native window, does it keep the press position and the window's
 * starting position and geometry, which makes Following() true. Follow applies the mouse's offset
 * from the press to those start values until End clears the pointer.
 */
#include "chrome/window_drag.h"

#include <QWindow>
#include <algorithm>

namespace lumora {

void TWindowDrag::Begin(QWidget* window, Qt::Edges edges, const QPoint& globalPos) {
  End();
  if (!window) return;
  if (QWindow* handle = window->windowHandle()) {
    // An empty edge set means a move.
    const bool bySystem = edges ? handle->startSystemResize(edges) : handle->startSystemMove();
    if (bySystem) return;
  }
  window_ = window;
  edges_ = edges;
  pressPos_ = globalPos;
  startPos_ = window->pos();
  startGeometry_ = window->geometry();
}

void TWindowDrag::Follow(const QPoint& globalPos) {
  if (!window_) return;
  const QPoint delta = globalPos - pressPos_;
  if (!edges_) {
    window_->move(startPos_ + delta);
    return;
  }
  // Sizing keeps the opposite edges in place and stops at the window's minimum size.
  const QSize least = window_->minimumSize().expandedTo(QSize(1, 1));
  const QRect& start = startGeometry_;
  QRect area = start;
  // Each dragged edge stops where the minimum size is reached. With start left 100, right 399 and
  // a minimum width of 200, a delta of +150 would give 250 but is capped at 399 + 1 - 200 = 200.
  if (edges_ & Qt::LeftEdge) area.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - least.width()));
  if (edges_ & Qt::RightEdge) area.setRight(std::max(start.right() + delta.x(), start.left() - 1 + least.width()));
  if (edges_ & Qt::TopEdge) area.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - least.height()));
  if (edges_ & Qt::BottomEdge) area.setBottom(std::max(start.bottom() + delta.y(), start.top() - 1 + least.height()));
  window_->setGeometry(area);
}

}  // namespace lumora
