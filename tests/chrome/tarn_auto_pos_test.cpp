/*
 * Checks TTarnAutoPos, which places its form by a position type relative to a monitor's work area
 * or to the application main form, keeping the form inside that area. Monitors is a replaceable
 * callback, so each test supplies its own monitor layout. SetRepeat(true) re-applies the placement
 * on a timer paced by RefreshTime. The main form is global state set through
 * SetApplicationMainForm, so the fixture clears it on teardown to keep it from leaking into other
 * tests.
 */
#include "chrome/tarn_auto_pos.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "chrome/application_main_form.h"

namespace lumora {
namespace {

// One 1000 x 800 monitor with a 40-pixel task bar at the bottom, a main window at
// (200, 100) of 400 x 300 and a 100 x 50 form.
class TarnAutoPosTest : public ::testing::Test {
 protected:
  TarnAutoPosTest() : mainForm(nullptr, Qt::FramelessWindowHint), form(nullptr, Qt::FramelessWindowHint) {
    mainForm.setGeometry(200, 100, 400, 300);
    mainForm.show();
    SetApplicationMainForm(&mainForm);
    form.setGeometry(50, 60, 100, 50);
    form.show();
    autoPos = new TTarnAutoPos(&form);
    // Repeat is turned off so that only explicit SetPosition calls move the form, and no timer
    // tick can move it between a move and a check.
    autoPos->SetRepeat(false);
    Use({{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}});
  }
  ~TarnAutoPosTest() override { SetApplicationMainForm(nullptr); }

  void Use(std::vector<TMonitorArea> monitors) {
    // The lambda captures the vector by value, so the list stays valid after Use returns.
    autoPos->Monitors = [monitors] { return monitors; };
  }
  QPoint PlaceAt(TPostionType position, QPoint from) {
    form.move(from);
    autoPos->SetPosition(position);
    return form.pos();
  }

  QWidget mainForm;
  QWidget form;
  TTarnAutoPos* autoPos;
};

// Worked values for a 100 x 50 form: bottom right is 1000-100=900 and 760-50=710, taken from the
// work area rather than the full screen. The main form centre is 200+(400-100)/2=350 and
// 100+(300-50)/2=225. LeftTop sits left of the main form at 200-100=100, and TopLeft sits above it
// at 100-50=50.
TEST_F(TarnAutoPosTest, EveryPositionTypeOnOneMonitor) {
  struct Case {
    TPostionType position;
    QPoint expected;
  };
  const Case cases[] = {
      {ptDesigned, {50, 60}},
      {ptScreen, {50, 60}},
      {ptScreenTopLeft, {0, 0}},
      {ptScreenTopRight, {899, 0}},  // one pixel further left than bottom right
      {ptScreenBottomLeft, {0, 710}},
      {ptScreenBottomRight, {900, 710}},
      {ptMainFormCenter, {350, 225}},
      {ptMainFormLeftTop, {100, 100}},
      {ptMainFormLeftBottom, {100, 350}},
      {ptMainFormRightTop, {600, 100}},
      {ptMainFormRightBottom, {599, 350}},
      {ptMainFormTopLeft, {200, 50}},
      {ptMainFormTopRight, {500, 50}},
      {ptMainFormBottomLeft, {200, 400}},
      {ptMainFormBottomRight, {500, 400}},
      {ptDeskTop, {50, 60}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceAt(c.position, QPoint(50, 60)), c.expected) << c.position;
}

TEST_F(TarnAutoPosTest, FormIsKeptInsideTheWorkArea) {
  // The point (-30, 790) is clamped to x 0 and to y 760-50=710. The point (2000, -5) is clamped to
  // 1000-100=900 and to 0.
  EXPECT_EQ(PlaceAt(ptScreen, QPoint(-30, 790)), QPoint(0, 710));
  EXPECT_EQ(PlaceAt(ptScreen, QPoint(2000, -5)), QPoint(900, 0));
  // A main window at the right edge: the form overlaps it, flush with the right edge.
  mainForm.move(700, 100);
  // Placing to the right of a main form at 700 would give 700+400=1100, so the form is clamped to
  // 900 and overlaps the main form.
  EXPECT_EQ(PlaceAt(ptMainFormRightTop, QPoint(0, 0)), QPoint(900, 100));
  // A form larger than the area keeps its top-left corner inside.
  form.resize(1200, 900);
  EXPECT_EQ(PlaceAt(ptScreen, QPoint(300, 300)), QPoint(0, 0));
}

TEST_F(TarnAutoPosTest, CentreTruncatesTowardsZero) {
  mainForm.setGeometry(200, 100, 99, 49);  // smaller than the form: (99 - 100) / 2 is 0
  EXPECT_EQ(PlaceAt(ptMainFormCenter, QPoint(0, 0)), QPoint(200, 100));
}

TEST_F(TarnAutoPosTest, TaskBarAtTheLeft) {
  // The work area starts at x 60, so the left positions shift right. With no task bar at the
  // bottom, the bottom right lands at 800-50=750.
  Use({{QRect(0, 0, 1000, 800), QRect(60, 0, 940, 800)}});
  EXPECT_EQ(PlaceAt(ptScreenTopLeft, QPoint(500, 500)), QPoint(60, 0));
  EXPECT_EQ(PlaceAt(ptScreenTopRight, QPoint(500, 500)), QPoint(899, 0));
  EXPECT_EQ(PlaceAt(ptScreenBottomRight, QPoint(500, 500)), QPoint(900, 750));
}

// With one monitor, ptDeskTop leaves the form where it is, even far outside every monitor.
TEST_F(TarnAutoPosTest, DeskTopNeverMovesAFormOnASingleMonitor) {
  for (QPoint at : {QPoint(-5000, -5000), QPoint(990, 790), QPoint(3000, 40)}) {
    EXPECT_EQ(PlaceAt(ptDeskTop, at), at);
  }
}

// MonitorAreaAt returns the index of the monitor whose full rectangle holds the point and writes
// out that monitor's work area. Right and bottom edges are exclusive: (999, 799) is on monitor 0
// and (1000, 0) is on monitor 1. A point on no monitor gives -1 but still sets monitor 0's work
// area, and an empty list gives 0.
TEST_F(TarnAutoPosTest, MonitorAreaAtFindsTheMonitorOfAPoint) {
  Use({{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}, {QRect(1000, 0, 800, 600), QRect(1000, 30, 800, 570)}});
  QRect area;
  EXPECT_EQ(autoPos->MonitorAreaAt(999, 799, area), 0);
  EXPECT_EQ(area, QRect(0, 0, 1000, 760));
  EXPECT_EQ(autoPos->MonitorAreaAt(1000, 0, area), 1);
  EXPECT_EQ(area, QRect(1000, 30, 800, 570));
  EXPECT_EQ(autoPos->MonitorAreaAt(1500, 600, area), -1);
  EXPECT_EQ(area, QRect(0, 0, 1000, 760));
  Use({});
  EXPECT_EQ(autoPos->MonitorAreaAt(10, 10, area), 0);
}

TEST_F(TarnAutoPosTest, OnTwoMonitorsAFormOffBothIsPulledBackAtTheNextTick) {
  Use({{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}, {QRect(1000, 0, 800, 600), QRect(1000, 0, 800, 600)}});
  autoPos->SetPosition(ptDeskTop);
  // One corner on the second monitor is enough to stay.
  EXPECT_EQ(PlaceAt(ptDeskTop, QPoint(1750, 580)), QPoint(1750, 580));
  EXPECT_EQ(PlaceAt(ptDeskTop, QPoint(920, -40)), QPoint(920, -40));
  int ticks = 0;
  autoPos->OnTimer = [&] { ++ticks; };
  autoPos->SetRefreshTime(5);
  autoPos->SetRepeat(true);
  form.move(3000, 3000);
  // qWaitFor runs the event loop so that the 5 ms timer can fire. The form is off every monitor,
  // so it is pulled to monitor 0's bottom right.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.pos() != QPoint(3000, 3000); }, 2000));
  EXPECT_EQ(form.pos(), QPoint(900, 710));  // monitor 0's work area
  EXPECT_GT(ticks, 0);
}

TEST_F(TarnAutoPosTest, RepeatFollowsTheMainWindowAndWithoutItTheFormStays) {
  autoPos->SetRefreshTime(5);
  autoPos->SetPosition(ptMainFormRightTop);
  EXPECT_EQ(form.pos(), QPoint(600, 100));
  mainForm.move(100, 200);
  // Repeat is still off, so moving the main form and waiting leaves the form at the old place.
  QTest::qWait(50);
  EXPECT_EQ(form.pos(), QPoint(600, 100));
  autoPos->SetRepeat(true);  // places at once
  // The new main form spans x 100 to 500, so RightTop places the form at 500, 200.
  EXPECT_EQ(form.pos(), QPoint(500, 200));
  mainForm.move(150, 250);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.pos() == QPoint(550, 250); }, 2000));
  // A negative time is rejected, so the interval stays at the previous 5 ms.
  autoPos->SetRefreshTime(-1);  // ignored
  EXPECT_EQ(autoPos->RefreshTime(), 5);
}

TEST_F(TarnAutoPosTest, NothingHappensWithoutAMainWindowOrForAChildWidget) {
  SetApplicationMainForm(nullptr);
  EXPECT_EQ(PlaceAt(ptScreenTopLeft, QPoint(50, 60)), QPoint(50, 60));
  SetApplicationMainForm(&mainForm);
  QWidget child(&form);
  child.move(5, 5);
  TTarnAutoPos childPos(&child);
  childPos.Monitors = autoPos->Monitors;
  // A child widget keeps its position, even with a monitor source copied from the top-level form.
  childPos.SetPosition(ptScreenBottomRight);
  EXPECT_EQ(child.pos(), QPoint(5, 5));
}

}  // namespace
}  // namespace lumora
