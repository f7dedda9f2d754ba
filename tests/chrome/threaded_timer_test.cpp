/*
 * Tests of TThreadedTimer: ticks run the handler on the application's main thread one at a time,
 * the next tick waits a full interval after the handler returns, and nothing ticks while disabled,
 * without a handler or at interval zero. Ticks only reach the handler while QTest::qWait or
 * qWaitFor spins the event loop, which every test relies on. The tests also pin the interval's
 * 16-bit range and defaults, a handler deleting its own timer, and a timer destroyed while its
 * tick is still queued.
 */
#include "chrome/threaded_timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <chrono>
#include <thread>
#include <vector>

namespace lumora {
namespace {

// The test program's main provides the application whose thread runs the ticks.
using ThreadedTimerTest = ::testing::Test;

// A 50 ms interval and a 30 ms handler put consecutive starts at least 50 + 30 = 80 ms apart; six
// starts must arrive within 5 s.
TEST_F(ThreadedTimerTest, PeriodIsIntervalPlusHandlerAndTicksNeverOverlapOnTheMainThread) {
  TThreadedTimer timer;
  timer.SetInterval(50);
  QElapsedTimer clock;
  clock.start();
  std::vector<qint64> starts;
  // overlapped turns true if the handler is entered while another call is still inside it;
  // offThread turns true if any call runs off the application's thread.
  bool inside = false, overlapped = false, offThread = false;
  timer.SetOnTimer([&] {
    overlapped |= inside;
    offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    inside = true;
    starts.push_back(clock.elapsed());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    inside = false;
  });
  const bool enough = QTest::qWaitFor([&] { return starts.size() >= 6; }, 5000);
  // Disabled before the assertion, so a failed ASSERT that returns early leaves no tick running
  // into locals declared after the timer, which are destroyed before it.
  timer.SetEnabled(false);
  ASSERT_TRUE(enough);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(offThread);
  // The worker sleeps a whole interval after each handler: never less than 80 ms apart.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 80) << i;
}

// Each timer lacks one condition for ticking; 150 ms spans about thirty 5 ms intervals, yet the
// shared count must stay zero.
TEST_F(ThreadedTimerTest, NoTicksWhenDisabledWithoutHandlerOrWithIntervalZero) {
  int ticks = 0;
  TThreadedTimer disabled, noHandler, zero;
  disabled.SetInterval(5);
  disabled.SetEnabled(false);
  disabled.SetOnTimer([&] { ++ticks; });
  noHandler.SetInterval(5);
  zero.SetInterval(0);
  zero.SetOnTimer([&] { ++ticks; });
  QTest::qWait(150);
  EXPECT_EQ(ticks, 0);
  // Enabled again, it ticks.
  disabled.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
}

// The pause comes 50 ms into the first 200 ms sleep, and the next 500 ms would hold two more
// ticks, so the count must not change.
TEST_F(ThreadedTimerTest, PausingDuringTheSleepStopsAtOnce) {
  int ticks = 0;
  TThreadedTimer timer;
  timer.SetInterval(200);
  timer.SetOnTimer([&] { ++ticks; });
  QTest::qWait(50);
  timer.SetEnabled(false);
  const int atPause = ticks;
  QTest::qWait(500);
  EXPECT_EQ(ticks, atPause);
}

// Both 1000000 and -5 read back as 65535, while 70 is kept as given.
TEST_F(ThreadedTimerTest, IntervalIsSixteenBitMilliseconds) {
  TThreadedTimer timer;
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.ThreadPriority(), tpNormal);
  timer.SetInterval(1000000);
  EXPECT_EQ(timer.Interval(), 65535);
  timer.SetInterval(-5);
  EXPECT_EQ(timer.Interval(), 65535);
  timer.SetInterval(70);
  EXPECT_EQ(timer.Interval(), 70);
  timer.SetThreadPriority(tpLower);
  EXPECT_EQ(timer.ThreadPriority(), tpLower);
}

// In 150 ms a 5 ms timer would tick many times; exactly one tick shows the deleted timer never
// calls again.
TEST_F(ThreadedTimerTest, HandlerMayDestroyItsOwnTimer) {
  int ticks = 0;
  auto* timer = new TThreadedTimer;
  timer->SetInterval(5);
  timer->SetOnTimer([&] {
    ++ticks;
    delete timer;
  });
  QTest::qWait(150);
  EXPECT_EQ(ticks, 1);
}

// The sleep blocks the event loop, so the 1 ms tick can only be queued; once the timer is gone at
// the block's end, the later wait must not deliver it.
TEST_F(ThreadedTimerTest, DestroyedWhileATickWaitsForTheMainThread) {
  int ticks = 0;
  {
    TThreadedTimer timer;
    timer.SetInterval(1);
    timer.SetOnTimer([&] { ++ticks; });
    // The main thread is busy: the worker posts its tick and waits for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace lumora
