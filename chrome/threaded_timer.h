// TThreadedTimer: a timer whose pauses are slept by a worker thread. Every tick runs on the
// thread that created the timer (the GUI thread) while the worker waits for it, so ticks never
// overlap and handlers need no locks.
#pragma once
#include <QObject>
#include <functional>
#include <memory>

namespace lumora {

enum TThreadPriority : int { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TThreadedTimer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxInterval = 65535;

  explicit TThreadedTimer(QObject* owner = nullptr);
  ~TThreadedTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Milliseconds; a value above 65,535 becomes 65,535, a negative one is ignored.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  const std::function<void()>& OnTimer() const { return onTimer_; }
  void SetOnTimer(std::function<void()> handler);
  TThreadPriority ThreadPriority() const { return priority_; }
  void SetThreadPriority(TThreadPriority value);

  // Fires OnTimer when assigned. The handler may destroy this timer.
  void Timer();

 private:
  struct TState;
  class TTimerThread;

  void UpdateTimer();

  bool enabled_ = true;
  int interval_ = 1000;
  std::function<void()> onTimer_;
  TThreadPriority priority_ = tpNormal;
  std::shared_ptr<TState> state_;
  std::unique_ptr<TTimerThread> thread_;
};

}  // namespace lumora
