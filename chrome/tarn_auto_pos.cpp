/*
 * Computes where the owner window should sit for the chosen TPostionType. The position is measured
 * against the main form's frame or against the work area of the monitor under the main form's
 * top-left corner. It is then clamped into the work area of the monitor under the window's centre,
 * and the window is moved. A QTimer runs only while Repeat is on and RefreshTime is positive; on
 * each tick it repeats the placing and fires OnTimer. The monitor list comes from the replaceable
 * Monitors function.
 */
#include "chrome/tarn_auto_pos.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "chrome/application_main_form.h"

namespace lumora {

std::vector<TMonitorArea> DesktopMonitors() {
  std::vector<TMonitorArea> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  // Primary first, so index 0, the fallback in MonitorAreaAt, is the primary screen; a null
  // primary screen is left out.
  if (primary) monitors.push_back({primary->geometry(), primary->availableGeometry()});
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) monitors.push_back({screen->geometry(), screen->availableGeometry()});
  }
  return monitors;
}

TTarnAutoPos::TTarnAutoPos(QWidget* owner) : QObject(owner), owner_(owner) {
  connect(&timer_, &QTimer::timeout, this, &TTarnAutoPos::PosTimer);
  UpdateTimer();
}

void TTarnAutoPos::SetPosition(TPostionType value) {
  // Values outside the enum are dropped without moving the window.
  if (value < ptDesigned || value > ptDeskTop) return;
  position_ = value;
  SetWinPosition();
}

void TTarnAutoPos::SetRepeat(bool value) {
  repeat_ = value;
  UpdateTimer();
  SetWinPosition();
}

void TTarnAutoPos::SetRefreshTime(int value) {
  // Zero is accepted and makes UpdateTimer stop the ticks.
  if (value < 0) return;
  refreshTime_ = value;
  UpdateTimer();
}

void TTarnAutoPos::UpdateTimer() {
  if (repeat_ && refreshTime_ > 0) timer_.start(refreshTime_);
  else timer_.stop();
}

void TTarnAutoPos::PosTimer() {
  // With ptDesigned the timer may still run, but it neither moves the window nor fires OnTimer.
  if (!repeat_ || position_ == ptDesigned) return;
  SetWinPosition();
  if (OnTimer) OnTimer();
}

int TTarnAutoPos::MonitorAreaAt(int x, int y, QRect& area) const {
  const std::vector<TMonitorArea> monitors = Monitors();
  area = QRect();
  // With no monitors the area stays an empty QRect, so the clamps in SetWinPosition put the window
  // at 0,0.
  if (monitors.empty()) return 0;
  if (monitors.size() == 1) {
    area = monitors[0].WorkArea;
    return 0;
  }
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (monitors[i].Bounds.contains(x, y)) {
      area = monitors[i].WorkArea;
      return static_cast<int>(i);
    }
  }
  area = monitors[0].WorkArea;
  return -1;
}

void TTarnAutoPos::SetWinPosition() {
  const QWidget* mainForm = ApplicationMainForm();
  // ptDesigned leaves placing to the caller; a child widget, or a missing main form, is not moved.
  if (position_ == ptDesigned || !owner_->isWindow() || !mainForm) return;
  const QRect frame = owner_->frameGeometry();
  const int w = frame.width(), h = frame.height();
  int x = frame.left(), y = frame.top();
  const QRect m = mainForm->frameGeometry();
  QRect a;
  MonitorAreaAt(m.left(), m.top(), a);
  switch (position_) {
    case ptScreenTopLeft:
      x = a.left();
      y = a.top();
      break;
    case ptScreenTopRight:
      x = a.left() + a.width() - 1 - w;
      y = a.top();
      break;
    case ptScreenBottomLeft:
      x = a.left();
      y = a.top() + a.height() - h;
      break;
    case ptScreenBottomRight:
      x = a.left() + a.width() - w;
      y = a.top() + a.height() - h;
      break;
    case ptMainFormCenter:
      // Centres on the main form: a 400-wide window over a 1000-wide form at x 100 gets x = 100 +
      // (1000 - 400) / 2 = 400.
      x = m.left() + (m.width() - w) / 2;
      y = m.top() + (m.height() - h) / 2;
      break;
    case ptMainFormLeftTop:
      x = m.left() - w;
      y = m.top();
      break;
    case ptMainFormLeftBottom:
      x = m.left() - w;
      y = m.top() + m.height() - h;
      break;
    case ptMainFormRightTop:
      x = m.left() + m.width();
      y = m.top();
      break;
    case ptMainFormRightBottom:
      x = m.left() + m.width() - 1;
      y = m.top() + m.height() - h;
      break;
    case ptMainFormTopLeft:
      x = m.left();
      y = m.top() - h;
      break;
    case ptMainFormTopRight:
      x = m.left() + m.width() - w;
      y = m.top() - h;
      break;
    case ptMainFormBottomLeft:
      x = m.left();
      y = m.top() + m.height();
      break;
    case ptMainFormBottomRight:
      x = m.left() + m.width() - w;
      y = m.top() + m.height();
      break;
    case ptDesigned:
    // ptScreen and ptDeskTop keep the current position and only go through the checks below.
    case ptScreen:
    case ptDeskTop: break;
  }
  QRect b;
  // The desktop rule only rescues a window that has no corner left on any monitor.
  if (position_ == ptDeskTop && (MonitorAreaAt(x, y, b) >= 0 || MonitorAreaAt(x + w - 1, y + h - 1, b) >= 0)) return;
  // Right and bottom are clamped before left and top, so a window larger than the area ends at its
  // left or top edge: w 2000 in an area 1920 wide from 0 gives x = -80, then 0.
  MonitorAreaAt(x + w / 2, y + h / 2, b);
  if (x + w > b.left() + b.width()) x = b.left() + b.width() - w;
  if (x < b.left()) x = b.left();
  if (y + h > b.top() + b.height()) y = b.top() + b.height() - h;
  if (y < b.top()) y = b.top();
  owner_->move(x, y);
}

}  // namespace lumora
