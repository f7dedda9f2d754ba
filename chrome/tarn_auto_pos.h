// TTarnAutoPos: places its owner window relative to a monitor's work area or to the
// application's main window and keeps it inside a work area; with Repeat it does so on every
// tick of its timer, so the window follows the main window or is pulled back when it has been
// moved off every monitor.
#pragma once
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace lumora {

enum TPostionType : int {
  ptDesigned,
  ptScreen,
  ptScreenTopLeft,
  ptScreenTopRight,
  ptScreenBottomLeft,
  ptScreenBottomRight,
  ptMainFormCenter,
  ptMainFormLeftTop,
  ptMainFormLeftBottom,
  ptMainFormRightTop,
  ptMainFormRightBottom,
  ptMainFormTopLeft,
  ptMainFormTopRight,
  ptMainFormBottomLeft,
  ptMainFormBottomRight,
  ptDeskTop
};

// A monitor: its whole rectangle and its work area (less the panels and task bars on it).
struct TMonitorArea {
  QRect Bounds;
  QRect WorkArea;
};

// The monitors of the desktop, the primary one first.
std::vector<TMonitorArea> DesktopMonitors();

class TTarnAutoPos : public QObject {
  Q_OBJECT

 public:
  explicit TTarnAutoPos(QWidget* owner);

  TPostionType Position() const { return position_; }
  void SetPosition(TPostionType value);
  bool Repeat() const { return repeat_; }
  void SetRepeat(bool value);
  // Milliseconds between ticks; 0 stops the ticks, a negative value is ignored.
  int RefreshTime() const { return refreshTime_; }
  void SetRefreshTime(int value);

  // Fired after each placing by the timer.
  std::function<void()> OnTimer;
  // The monitors the placing works with; tests give their own.
  std::function<std::vector<TMonitorArea>()> Monitors = DesktopMonitors;

  void SetWinPosition();
  void PosTimer();
  // The work area of the monitor holding the point and that monitor's index. With more than
  // one monitor, a point on none gives -1 and the area of monitor 0; with one it is always 0.
  int MonitorAreaAt(int x, int y, QRect& area) const;

 private:
  void UpdateTimer();

  QWidget* owner_;
  TPostionType position_ = ptMainFormCenter;
  bool repeat_ = true;
  int refreshTime_ = 10;
  QTimer timer_;
};

}  // namespace lumora
