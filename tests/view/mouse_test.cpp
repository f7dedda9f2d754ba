/*
 * Tests of the text view's mouse handling, driven through ViewInputTest's Load, Client and Move
 * helpers. They cover drag scrolling, button actions chosen by setting, repeat scrolling while a
 * button is held, the pop-up menu, double-click timing, and the text position under the pointer.
 * Most tests set a top line with ShowText and then check how far one mouse event moved it from
 * there. DoubleClickTest swaps TLumView's DoubleClickClock for a time it sets itself and restores
 * the old clock in TearDown, so clicks are timed by now_ and not by the wall clock.
 */
#include <QMenu>
#include <QTimer>

#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

using MouseTest = ViewInputTest;

TEST_F(MouseTest, UpDownDragScrollsOneStepPerMoveEvent) {
  // A thousand lines plus one 600-column line give room to scroll both down and right.
  Load(Lines(1000) + "\r\n" + std::string(600, 'w'));
  struct Case {
    int dx, dy;
    bool invert, horizontal;
    // lines and columns are the change in top line and left column that one move event should
    // cause.
    int lines, columns;
  } cases[] = {
      {0, 3, false, false, 0, 0},  {0, 4, false, false, 1, 0},   {0, 7, false, false, 1, 0},
      {0, 20, false, false, 1, 0}, {0, -4, false, false, -1, 0}, {0, -3, false, false, 0, 0},
      {0, 4, true, false, -1, 0},  {16, 0, false, false, 0, 0},  {16, 0, false, true, 0, 8},
      {8, 5, true, true, -1, -8},  {7, 0, false, true, 0, 0},
  };
  const QPoint start(200, 150);
  for (const Case& c : cases) {
    view.ShowText(10);
    view.HScrollBarScroll(4, 16);
    view.MouseInvertLR = c.invert;
    view.MouseHorzMove = c.horizontal;
    QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, start);
    // A single move checks the one-step rule: 20 pixels down scrolls no further than 4 pixels
    // down.
    Move(start + QPoint(c.dx, c.dy), Qt::LeftButton);
    EXPECT_EQ(view.TopLine() - 10, c.lines) << c.dx << "," << c.dy;
    EXPECT_EQ(view.LeftCol() - 16, c.columns) << c.dx << "," << c.dy;
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, start + QPoint(c.dx, c.dy));
    EXPECT_EQ(view.MouseAction, mmNone);
    EXPECT_EQ(view.MouseButton, -1);
  }
  // Small steps add up from the point of the last step.
  view.ShowText(10);
  QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, start);
  // The step points are traced: 154 is 4 pixels from the press at 150 and gives a step, and 158 is
  // 4 pixels from 154 and gives another, so the top line is 10 + 2 = 12.
  for (int y = 151; y <= 158; ++y) Move(QPoint(200, y), Qt::LeftButton);
  EXPECT_EQ(view.TopLine(), 12);
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 158));
}

TEST_F(MouseTest, ConfiguredActionsOfTheButtons) {
  Load(Lines(1000) + "\r\n" + std::string(600, 'w'));
  const int page = view.PageLines;
  const QPoint point(100, 100);

  view.SetMouseMiddle(mmNextPage);
  view.ShowText(10);
  QTest::mouseClick(Client(), Qt::MiddleButton, Qt::NoModifier, point);
  EXPECT_EQ(view.TopLine(), 10 + page);
  view.SetMouseMiddle(mmPrevPage);
  QTest::mouseClick(Client(), Qt::MiddleButton, Qt::NoModifier, point);
  EXPECT_EQ(view.TopLine(), 10);

  view.SetMouseLeft(mmLeftRightScroll);
  QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, point);
  // With left-right scrolling the 30-pixel vertical part of the move is ignored, so only the left
  // column changes.
  Move(point + QPoint(9, 30), Qt::LeftButton);
  EXPECT_EQ(view.LeftCol(), 8);
  EXPECT_EQ(view.TopLine(), 10);
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, point);

  // Ctrl held: no action at all.
  view.SetMouseLeft(mmUpDownScroll);
  QTest::mousePress(Client(), Qt::LeftButton, Qt::ControlModifier, point);
  EXPECT_EQ(view.MouseAction, mmNone);
  Move(point + QPoint(0, 40), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(view.TopLine(), 10);
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::ControlModifier, point);
}

TEST_F(MouseTest, HeldDownScrollRepeatsUntilTheRelease) {
  Load(Lines(1000));
  view.SetMouseLeft(mmDownScroll);
  const QPoint point(100, 100);
  int linesWhenReleased = -1;
  // The timer fires inside the press's repeat loop; it records how far the view has scrolled and
  // then releases the button to end the loop.
  QTimer::singleShot(100, &view, [&] {
    linesWhenReleased = view.TopLine();
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, point);
  });
  QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, point);  // returns after the release
  EXPECT_GT(linesWhenReleased, 0);
  // Scrolling has stopped once the release comes, so the top line stays at the recorded value.
  EXPECT_EQ(view.TopLine(), linesWhenReleased);
  EXPECT_EQ(view.MouseButton, -1);
}

TEST_F(MouseTest, RightClickPopsTheMenuUp) {
  Load(Lines(100));
  QMenu menu;
  menu.addAction("Copy");
  view.PopupMenu = &menu;
  QTest::mouseClick(Client(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  // With Ctrl the press starts no action, so the release shows nothing.
  QTest::mouseClick(Client(), Qt::RightButton, Qt::ControlModifier, QPoint(50, 50));
  EXPECT_FALSE(menu.isVisible());
}

class DoubleClickTest : public MouseTest {
 protected:
  void SetUp() override {
    MouseTest::SetUp();
    saved_ = TLumView::DoubleClickClock;
    // The lambda captures this and returns the fixture's now_, so it must not outlive the fixture;
    // TearDown puts the saved clock back.
    TLumView::DoubleClickClock = [this] { return now_; };
    QObject::connect(&view, &TLumView::OnDblClick, [this] { ++doubleClicks_; });
    Load(Lines(100));
  }
  void TearDown() override { TLumView::DoubleClickClock = saved_; }

  // Clicks at the given times (ms); the first lies far from anything earlier.
  void ClickAt(long long time, Qt::MouseButton button = Qt::LeftButton) {
    now_ = time;
    QTest::mouseClick(Client(), button, Qt::NoModifier, QPoint(60, 60));
  }

  std::function<long long()> saved_;
  long long now_ = 0;
  int doubleClicks_ = 0;
};

TEST_F(DoubleClickTest, ClicksWithinHalfASecond) {
  ClickAt(1000000);
  // The clicks are 300 ms apart, so they pair. The third click is 300 ms after the second and
  // pairs with it again, while gaps of 600 ms never pair.
  ClickAt(1000300);
  EXPECT_EQ(doubleClicks_, 1);
  ClickAt(1000600);
  EXPECT_EQ(doubleClicks_, 2);

  ClickAt(2000000);
  ClickAt(2000600);
  ClickAt(2001200);
  EXPECT_EQ(doubleClicks_, 2);

  // Another button in between disarms; a release at the same millisecond is no pair.
  ClickAt(3000000);
  ClickAt(3000100, Qt::MiddleButton);
  ClickAt(3000200);
  EXPECT_EQ(doubleClicks_, 2);
  // This click has the same time as the one before it, so the gap is zero and it is not counted.
  ClickAt(3000200);
  EXPECT_EQ(doubleClicks_, 2);
}

TEST_F(DoubleClickTest, AClickThatRemovedASelectionIsNoSecondHalf) {
  ClickAt(4000000);
  view.Doc.BlockStart = 0;
  view.Doc.BlockEnd = 5;
  // This click only clears the marked block, so it does not count as the second half. The click at
  // 4000600, 300 ms later, then pairs with it.
  ClickAt(4000300);
  EXPECT_FALSE(view.Doc.HasBlock());
  EXPECT_EQ(doubleClicks_, 0);
  EXPECT_FALSE(view.SelectionDropped);
  ClickAt(4000600);
  EXPECT_EQ(doubleClicks_, 1);
}

TEST_F(DoubleClickTest, QtsOwnDoubleClickEventIsAPress) {
  now_ = 5000000;
  QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
  now_ = 5000200;
  // The double-click event counts as the press of the second click, which gives exactly one double
  // click.
  QTest::mouseDClick(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
  EXPECT_EQ(doubleClicks_, 1);
}

TEST_F(MouseTest, PositionUnderThePointer) {
  // The 16-pixel top gap moves the text down, which is why every y in the cases adds 16.
  view.SetTopGap(16);
  Load("abc\r\n\tb\r\n" + Lines(200));
  TTextPos pos;
  int length = 0;
  struct Case {
    int top, x, y;
    int line, offset, edge;
  } cases[] = {
      {0, 1 * kCell + 2, 16 + 8, 0, 1, 0},         // inside "abc"
      {0, 40 * kCell, 16 + 8, 1, 0, 0},            // right of a line: the next one's start
      {0, 4 * kCell + 1, 16 + kRow + 8, 1, 1, 0},  // on the "b" after a TAB (column 4)
      {10, 2 * kCell, 15, 10, 2, 1},               // one pixel above the text: edge up
      {0, 2 * kCell, 15, 0, 2, 0},                 // at the top already: no edge
      {0, 2 * kCell, 16 + 100 * kRow, 100, 2, 2},  // below the page: edge down
  };
  for (const Case& c : cases) {
    view.ShowText(c.top);
    // The edge result, traced from the cases, is 0 inside the page, 1 above the text when the page
    // can still move up, and 2 below the page.
    const int edge = view.GetCurPos(pos, length, c.x, c.y);
    EXPECT_EQ(edge, c.edge) << c.x << "," << c.y;
    EXPECT_EQ(pos.Line, c.line) << c.x << "," << c.y;
    EXPECT_EQ(pos.Offset, c.offset) << c.x << "," << c.y;
  }
  // Beyond the last line: the end of the last line.
  view.ShowText(view.LineCount());
  // A y far below the text gives the last line, with the offset set to that line's length.
  view.GetCurPos(pos, length, 10, 10000);
  EXPECT_EQ(pos.Line, view.LineCount() - 1);
  EXPECT_EQ(pos.Offset, length);
}

}  // namespace
}  // namespace lumora::test
