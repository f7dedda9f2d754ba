// TWindowDrag: moves or sizes a top-level window from a mouse press. The window system does it
// where it can (QWindow::startSystemMove / startSystemResize); where it cannot (the offscreen
// platform, some window managers) the window follows the mouse by its delta from the press.
#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace lumora {

class TWindowDrag {
 public:
  // No edges: move the window; else size it from those edges.
  void Begin(QWidget* window, Qt::Edges edges, const QPoint& globalPos);
  // True while the window follows the mouse itself.
  bool Following() const { return !window_.isNull(); }
  void Follow(const QPoint& globalPos);
  void End() { window_.clear(); }

 private:
  QPointer<QWidget> window_;
  Qt::Edges edges_;
  QPoint pressPos_;
  QPoint startPos_;      // the frame's top-left corner
  QRect startGeometry_;  // the client area
};

}  // namespace lumora
