/*
 * Gives a TTarnPanel the behaviour of a window edge. With caption move, a left press inside the
 * bevel-and-border edge drags the top-level window. With form resize, hovering over the outer
 * strip picks a resize zone and cursor, and a left press there sizes the window. The move handler
 * classifies zones while no drag runs and feeds the drag while one does; release ends it. Both act
 * only on a window that is not maximized, full screen or minimized.
 */
#include "chrome/tarn_form.h"

#include <algorithm>

#include "chrome/application_main_form.h"

namespace lumora {

namespace {

constexpr int kCorner = 20;  // how far a corner zone reaches along each side

bool NormalState(const QWidget* window) {
  return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

Qt::CursorShape ZoneCursor(Qt::Edges zone) {
  if (zone == (Qt::TopEdge | Qt::LeftEdge) || zone == (Qt::BottomEdge | Qt::RightEdge)) return Qt::SizeFDiagCursor;
  if (zone == (Qt::TopEdge | Qt::RightEdge) || zone == (Qt::BottomEdge | Qt::LeftEdge)) return Qt::SizeBDiagCursor;
  if (zone == Qt::TopEdge || zone == Qt::BottomEdge) return Qt::SizeVerCursor;
  return Qt::SizeHorCursor;
}

}  // namespace

TTarnForm::TTarnForm(QWidget* parent) : TTarnPanel(parent) { setMouseTracking(true); }

// At least 1, so a panel with no bevel or border still keeps a one-pixel strip for resizing.
int TTarnForm::EdgeWidth() const { return std::max(BevelWidth() + BorderWidth(), 1); }

// Clearing the cursor and zone stops a zone picked earlier from starting a resize after the flag
// is turned off.
void TTarnForm::SetFormResize(bool value) {
  formResize_ = value;
  unsetCursor();
  zone_ = {};
}

bool TTarnForm::InsideEdge(const QPoint& point) const {
  const int edge = EdgeWidth();
  // Strict comparisons, so a point at exactly the edge width counts as edge: with edge 2 on a
  // 100-wide panel, x 3 to 97 is inside.
  return edge < point.x() && point.x() < width() - edge && edge < point.y() && point.y() < height() - edge;
}

void TTarnForm::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(*event);
  if (event->button() != Qt::LeftButton) return;
  QWidget* owner = window();
  const QPoint point = event->position().toPoint();
  // Caption move is checked first, so on a panel with both flags a press inside the edge moves the
  // window and only a press in a zone resizes it.
  if (captionMove_ && NormalState(owner) && InsideEdge(point)) {
    drag_.Begin(owner, {}, event->globalPosition().toPoint());
  } else if (formResize_ && zone_ && NormalState(owner)) {
    drag_.Begin(owner, zone_, event->globalPosition().toPoint());
  }
}

void TTarnForm::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_.End();
}

void TTarnForm::mouseMoveEvent(QMouseEvent* event) {
  // A move without the left button held, as after a release outside the window, ends the drag
  // below.
  if (drag_.Following() && (event->buttons() & Qt::LeftButton)) {
    drag_.Follow(event->globalPosition().toPoint());
    return;
  }
  drag_.End();
  if (formResize_) {
    // Zones are cleared while the main form is maximized, even when this panel's window is a
    // dialog.
    if (IsMaximized(ApplicationMainForm())) {
      unsetCursor();
      zone_ = {};
    } else {
      ClassifyZone(event->position().toPoint());
    }
  }
  if (OnMouseMove) OnMouseMove(*event);
}

// The checks run in this order, so a corner wins over its two sides. A point that is in none
// of the zones (in the strip of a very small panel) leaves the zone as it was.
void TTarnForm::ClassifyZone(const QPoint& point) {
  if (InsideEdge(point)) {
    unsetCursor();
    zone_ = {};
    return;
  }
  const int x = point.x(), y = point.y(), w = width(), h = height();
  Qt::Edges zone;
  // Example: on a 200x100 panel, the point x 190, y 5 is the top-right corner, since x > 180 and y
  // < 20.
  if (x < kCorner && y < kCorner) zone = Qt::TopEdge | Qt::LeftEdge;
  else if (x > w - kCorner && y > h - kCorner) zone = Qt::BottomEdge | Qt::RightEdge;
  else if (x > w - kCorner && y < kCorner) zone = Qt::TopEdge | Qt::RightEdge;
  else if (x < kCorner && y > h - kCorner) zone = Qt::BottomEdge | Qt::LeftEdge;
  else if (y < kCorner) zone = Qt::TopEdge;
  else if (y > h - kCorner) zone = Qt::BottomEdge;
  else if (x < kCorner) zone = Qt::LeftEdge;
  else if (x > w - kCorner) zone = Qt::RightEdge;
  else return;
  zone_ = zone;
  setCursor(ZoneCursor(zone));
}

void TTarnForm::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDblClick) OnDblClick(*event);
  // Without formMaximize_, only the OnDblClick callback runs.
  if (!formMaximize_) return;
  QWidget* owner = window();
  if (owner->windowState() & Qt::WindowMaximized) owner->showNormal();
  else owner->showMaximized();
}

void TTarnForm::enterEvent(QEnterEvent*) {
  // A disabled panel neither updates mouseInside_ nor fires the enter and exit callbacks.
  if (!isEnabled()) return;
  mouseInside_ = true;
  if (OnMouseEnter) OnMouseEnter();
}

void TTarnForm::leaveEvent(QEvent*) {
  if (!isEnabled()) return;
  mouseInside_ = false;
  if (OnMouseExit) OnMouseExit();
}

}  // namespace lumora
