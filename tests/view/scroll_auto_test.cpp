#include <QPaintEvent>
#include <vector>

#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

class ScrollAutoTest : public ViewInputTest {
 protected:
  // Ticks are driven by hand: the view's own timer waits a minute.
  void StartByHand(int mode, int putMode = pmNormal) {
    view.SetPutMode(putMode);
    view.SetScrollMode(mode);
    view.SetScrollTime(60000);
    view.SetAutoScroll(true);
  }
};

TEST_F(ScrollAutoTest, PixelModeAdvancesOnceEveryLineHeightTicksAndStopsAtTheLastPage) {
  for (const int putMode : {pmNormal, pmFast}) {
    Load(Lines(60));
    view.ShowText(0);  // a reload keeps the reading place
    ASSERT_EQ(view.LineHeight(), 16);
    StartByHand(smPixel, putMode);
    int changes = 0;
    const auto connection = QObject::connect(&view, &TLumView::OnChange, [&] { ++changes; });
    const int last = view.LineCount() - view.PageLines;
    int ticks = 0;
    while (view.AutoScroll() && ticks < 10000) {
      view.OnScrollTimer();
      ++ticks;
      if (ticks == 15) {
        EXPECT_EQ(view.TopLine(), 0);
      } else if (ticks == 16) {
        EXPECT_EQ(view.TopLine(), 1);
      } else if (ticks == 31) {
        EXPECT_EQ(view.PixelStep, 15);
      } else if (ticks == 32) {
        EXPECT_EQ(view.TopLine(), 2);
      }
    }
    QObject::disconnect(connection);
    EXPECT_EQ(ticks, last * 16 + 1) << "put mode " << putMode;  // the last tick only stops
    EXPECT_EQ(view.TopLine(), last);
    EXPECT_EQ(view.PixelStep, 0);
    EXPECT_GE(changes, last);
    view.OnScrollTimer();  // a late tick of a stopped run changes nothing
    EXPECT_EQ(view.TopLine(), last);
  }
}

TEST_F(ScrollAutoTest, SwitchingOffInPixelModeSnapsBackAtTheNextTick) {
  Load(Lines(200));
  StartByHand(smPixel);
  for (int i = 0; i < 20; ++i) view.OnScrollTimer();
  EXPECT_EQ(view.TopLine(), 1);
  EXPECT_EQ(view.PixelStep, 4);
  view.SetAutoScroll(false);
  EXPECT_TRUE(view.StopScroll);
  view.OnScrollTimer();
  EXPECT_FALSE(view.StopScroll);
  EXPECT_FALSE(view.AutoScroll());
  EXPECT_EQ(view.PixelStep, 0);
  EXPECT_EQ(view.TopLine(), 1);
}

TEST_F(ScrollAutoTest, SwitchedOnAgainBeforeTheStopWasSeenTheNewRunGoesOn) {
  Load(Lines(200));
  StartByHand(smPixel);
  view.OnScrollTimer();
  view.SetAutoScroll(false);
  view.SetAutoScroll(true);
  view.OnScrollTimer();
  EXPECT_TRUE(view.AutoScroll());
  EXPECT_EQ(view.PixelStep, 1);
}

TEST_F(ScrollAutoTest, LineAndPageModes) {
  Load(Lines(200));
  StartByHand(smLine);
  view.OnScrollTimer();
  view.OnScrollTimer();
  EXPECT_EQ(view.TopLine(), 2);
  view.SetAutoScroll(false);  // stops at once in line mode
  EXPECT_FALSE(view.StopScroll);

  view.ShowText(0);
  StartByHand(smPage);
  view.PageRepeat = 5;  // left over from the keyboard: a tick pages by PageLines from then on
  view.OnScrollTimer();
  view.OnScrollTimer();
  EXPECT_EQ(view.PageRepeat, 0);
  EXPECT_EQ(view.TopLine(), 2 * view.PageLines + 5);
}

TEST_F(ScrollAutoTest, RealTimerScrollsToTheLastPageAndSwitchesOff) {
  Load(Lines(3 * 40));
  int changes = 0;
  QObject::connect(&view, &TLumView::OnChange, [&] { ++changes; });
  view.SetScrollMode(smLine);
  view.SetScrollTime(1);
  view.SetAutoScroll(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.AutoScroll(); }, 10000));
  EXPECT_EQ(view.TopLine(), view.LineCount() - view.PageLines);
  EXPECT_GT(changes, 0);
}

// Faster than a screen shows pictures, a timer tick makes the steps of about 16 ms at once
// and the window moves once for them.
TEST_F(ScrollAutoTest, AtShortIntervalsATickMakesTheStepsOfAFrameAndShowsThemOnce) {
  Load(Lines(400));
  view.SetPutMode(pmFast);
  view.ShowText(0);
  QApplication::processEvents();
  struct TPaintRecorder : QObject {
    std::vector<QRect> Painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) Painted.push_back(static_cast<QPaintEvent*>(event)->rect());
      return false;
    }
  } recorder;
  Client()->installEventFilter(&recorder);
  view.SetScrollMode(smPixel);
  view.SetScrollTime(1);
  view.SetAutoScroll(true);
  QTest::qWait(300);
  Client()->removeEventFilter(&recorder);
  const long long moved = 16LL * view.TopLine() + view.PixelStep;
  view.SetAutoScroll(false);
  ASSERT_FALSE(recorder.Painted.empty());
  const QSize client = Client()->size();
  for (const QRect& painted : recorder.Painted) EXPECT_EQ(painted, QRect(0, client.height() - 16, client.width(), 16));
  EXPECT_EQ(moved, 16LL * static_cast<long long>(recorder.Painted.size()));
}

// Fifty lines a second are past reading: listeners (the status figure) hear of the ticks at most
// every 66 ms, and at once when auto-scroll stops, so the last figure is the resting line.
TEST_F(ScrollAutoTest, AtItsFastestListenersHearOfTheTicksAFewTimesASecondAndOfTheStopAtOnce) {
  Load(Lines(4000));
  view.SetPutMode(pmFast);
  view.ShowText(0);
  QApplication::processEvents();
  std::vector<int> heard;
  const auto connection = QObject::connect(&view, &TLumView::OnChange, [&] { heard.push_back(view.TopLine()); });
  view.SetScrollMode(smPixel);
  view.SetScrollTime(1);
  view.SetAutoScroll(true);
  QTest::qWait(500);
  const size_t whileRunning = heard.size();
  view.SetAutoScroll(false);
  QTest::qWait(100);  // the stop is made at the next tick
  QObject::disconnect(connection);
  EXPECT_EQ(view.PixelStep, 0);
  ASSERT_GT(view.TopLine(), 5);
  EXPECT_GE(whileRunning, 2u);
  EXPECT_LE(whileRunning, 500u / 66 + 2);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), view.TopLine());
}

TEST_F(ScrollAutoTest, WithoutADocumentNoTimerRuns) {
  view.SetScrollTime(1);
  view.SetAutoScroll(true);
  QTest::qWait(50);
  EXPECT_EQ(view.TopLine(), 0);
  view.OnScrollTimer();  // a tick without a buffer only releases
  EXPECT_EQ(view.TopLine(), 0);
}

}  // namespace
}  // namespace lumora::test
