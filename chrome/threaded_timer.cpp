#include "chrome/threaded_timer.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace lumora {

// What the worker and the GUI thread share. It outlives the timer while a tick that the worker
// posted is still queued or running, so a handler that destroys its timer is safe.
struct TThreadedTimer::TState {
  std::mutex mutex;
  std::condition_variable wake;
  bool running = false;     // interval, Enabled and a handler: the worker may tick
  bool terminate = false;   // the timer is being destroyed
  unsigned generation = 0;  // changes whenever the timer is paused, resumed or retuned
  int interval = 1000;
  bool tickPending = false;
};

namespace {

QThread::Priority ToQtPriority(TThreadPriority priority) {
  switch (priority) {
    case tpIdle: return QThread::IdlePriority;
    case tpLowest: return QThread::LowestPriority;
    case tpLower: return QThread::LowPriority;
    case tpNormal: return QThread::NormalPriority;
    case tpHigher: return QThread::HighPriority;
    case tpHighest: return QThread::HighestPriority;
    case tpTimeCritical: return QThread::TimeCriticalPriority;
  }
  return QThread::NormalPriority;
}

}  // namespace

// The worker: sleeps one interval, hands the tick to the timer's thread and waits until it has
// run. A pause or a change wakes it at once and starts a fresh sleep.
class TThreadedTimer::TTimerThread : public QThread {
 public:
  TTimerThread(TThreadedTimer* timer, std::shared_ptr<TState> state) : timer_(timer), state_(std::move(state)) {}

 protected:
  void run() override {
    std::unique_lock<std::mutex> lock(state_->mutex);
    while (!state_->terminate) {
      if (!state_->running) {
        state_->wake.wait(lock);
        continue;
      }
      const unsigned generation = state_->generation;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(state_->interval);
      if (state_->wake.wait_until(lock, deadline,
                                  [&] { return state_->terminate || state_->generation != generation; })) {
        continue;
      }
      state_->tickPending = true;
      lock.unlock();
      PostTick(generation);
      lock.lock();
      state_->wake.wait(lock, [&] { return !state_->tickPending || state_->terminate; });
    }
  }

 private:
  // Queued to the timer's thread. Qt drops it when the timer is destroyed before it runs; a tick
  // of a paused or retuned timer is skipped.
  void PostTick(unsigned generation) {
    QMetaObject::invokeMethod(
        timer_,
        [timer = timer_, state = state_, generation] {
          bool current;
          {
            std::lock_guard<std::mutex> guard(state->mutex);
            current = !state->terminate && state->running && state->generation == generation;
          }
          if (current) timer->Timer();
          std::lock_guard<std::mutex> guard(state->mutex);
          state->tickPending = false;
          state->wake.notify_all();
        },
        Qt::QueuedConnection);
  }

  TThreadedTimer* timer_;
  std::shared_ptr<TState> state_;
};

TThreadedTimer::TThreadedTimer(QObject* owner)
    : QObject(owner), state_(std::make_shared<TState>()), thread_(std::make_unique<TTimerThread>(this, state_)) {
  thread_->start(ToQtPriority(priority_));
}

TThreadedTimer::~TThreadedTimer() {
  {
    std::lock_guard<std::mutex> guard(state_->mutex);
    state_->running = false;
    state_->terminate = true;
  }
  state_->wake.notify_all();
  thread_->wait();
}

void TThreadedTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TThreadedTimer::SetInterval(int value) {
  if (value < 0) return;
  value = std::min(value, kMaxInterval);
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void TThreadedTimer::SetOnTimer(std::function<void()> handler) {
  onTimer_ = std::move(handler);
  UpdateTimer();
}

void TThreadedTimer::SetThreadPriority(TThreadPriority value) {
  if (value == priority_) return;
  priority_ = value;
  thread_->setPriority(ToQtPriority(priority_));
  UpdateTimer();
}

void TThreadedTimer::UpdateTimer() {
  {
    std::lock_guard<std::mutex> guard(state_->mutex);
    state_->running = interval_ != 0 && enabled_ && onTimer_ != nullptr;
    state_->interval = interval_;
    ++state_->generation;
  }
  state_->wake.notify_all();
}

void TThreadedTimer::Timer() {
  if (!onTimer_) return;
  // A copy: the handler may destroy this timer, and with it onTimer_.
  const std::function<void()> handler = onTimer_;
  handler();
}

}  // namespace lumora
