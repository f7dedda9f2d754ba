// TTarnForm: a TTarnPanel that moves, sizes and maximizes the window it lies on. With
// CaptionMove a press inside its edge drags the window; with FormResize its edge strip sizes
// the window (corners take 20 pixels along each side); with FormMaximize a double click
// maximizes and restores it.
#pragma once
#include <QMouseEvent>
#include <functional>

#include "chrome/tarn_panel.h"
#include "chrome/window_drag.h"

namespace lumora {

class TTarnForm : public TTarnPanel {
  Q_OBJECT

 public:
  using TMouseEvent = std::function<void(const QMouseEvent& event)>;

  explicit TTarnForm(QWidget* parent = nullptr);

  bool CaptionMove() const { return captionMove_; }
  void SetCaptionMove(bool value) { captionMove_ = value; }
  bool FormResize() const { return formResize_; }
  void SetFormResize(bool value);
  bool FormMaximize() const { return formMaximize_; }
  void SetFormMaximize(bool value) { formMaximize_ = value; }

  // OnMouseDown and OnDblClick fire before the built-in handling, OnMouseMove after it.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseMove;
  TMouseEvent OnDblClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseExit;
  bool MouseInside() const { return mouseInside_; }

  // BevelWidth + BorderWidth, at least 1: the strip that sizes the window.
  int EdgeWidth() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool InsideEdge(const QPoint& point) const;
  void ClassifyZone(const QPoint& point);

  bool captionMove_ = false;
  bool formResize_ = false;
  bool formMaximize_ = false;
  bool mouseInside_ = false;
  // The window edges under the mouse at the last move; none outside the sizing strip.
  Qt::Edges zone_;
  TWindowDrag drag_;
};

}  // namespace lumora
