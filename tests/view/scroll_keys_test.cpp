/*
 * Checks how TLumView turns keys, scroll-bar actions and direct VScrollBarScroll or
 * HScrollBarScroll calls into TopLine and LeftCol, using the ViewInputTest fixture with a loaded
 * Lines document. Each test loads its text, sends Qt key events or bar actions, and compares the
 * view's positions and bar state with values derived from PageLines, LineCount and the wrap width.
 * Page Down's step grows while the key is held and resets on release, so the held-key test sends
 * press, repeats and release in that order.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

using ScrollKeysTest = ViewInputTest;

// The repeats of a held key, as the window system sends them: release and press, both marked.
void AutoRepeat(QWidget* widget, Qt::Key key) {
  // Both events carry true as the autorepeat flag, so the view can tell them apart from a fresh
  // release and press.
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(widget, &release);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(widget, &press);
}

// Each repeat adds one more line to the page step: the press moves page, the first repeat page +
// 1, the second page + 2, giving 3 * page + 3. The release clears PageRepeat, so the next click
// moves a plain page again.
TEST_F(ScrollKeysTest, HeldPageDownGrowsByOneLineEachRepeatUntilReleased) {
  Load(Lines(1000));
  const int page = view.PageLines;
  QTest::keyPress(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.TopLine(), page);
  AutoRepeat(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.TopLine(), page + page + 1);
  AutoRepeat(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.TopLine(), 3 * page + 3);
  // PrevTopLine already equals the new top after the repeat.
  EXPECT_EQ(view.PrevTopLine, 3 * page + 3);
  QTest::keyRelease(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.PageRepeat, 0);
  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(view.TopLine(), 4 * page + 3);
  // Enter pages like Page Down; Page Up comes back by a page.
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(view.TopLine(), 5 * page + 3);
  QTest::keyClick(&view, Qt::Key_PageUp);
  EXPECT_EQ(view.TopLine(), 4 * page + 3);
}

TEST_F(ScrollKeysTest, KeyTable) {
  Load(Lines(1000));
  // With 1000 lines LineCount is 1001 because of the loader's extra empty line, and last is the
  // top that puts that final line on the page's bottom row. End and Home move half a page and stop
  // at last and 0.
  const int page = view.PageLines, last = view.LineCount() - page;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from, to;
  } cases[] = {
      {Qt::Key_Down, Qt::NoModifier, 100, 101},
      {Qt::Key_Up, Qt::NoModifier, 100, 99},
      {Qt::Key_Up, Qt::NoModifier, 0, 0},
      {Qt::Key_End, Qt::NoModifier, 100, 100 + page / 2},
      {Qt::Key_Home, Qt::NoModifier, 100, 100 - page / 2},
      {Qt::Key_Home, Qt::NoModifier, 3, 0},
      {Qt::Key_End, Qt::NoModifier, last - 1, last},
      {Qt::Key_Home, Qt::ControlModifier, 500, 0},
      {Qt::Key_PageUp, Qt::ControlModifier, 500, 0},
      {Qt::Key_End, Qt::ControlModifier, 5, last},
      {Qt::Key_PageDown, Qt::ControlModifier, 5, last},
      {Qt::Key_PageDown, Qt::NoModifier, last - 2, last},
  };
  for (const Case& c : cases) {
    view.ShowText(c.from);
    QTest::keyClick(&view, c.key, c.modifiers);
    EXPECT_EQ(view.TopLine(), c.to) << "key " << c.key << " from " << c.from;
    if (c.from != c.to) {
      EXPECT_EQ(view.verticalScrollBar()->value(), c.to);
    }
  }
}

// At 600 pixels the page holds 30 or more rows, more than the 11 lines, so Ctrl+End has nowhere to
// go and the bar is disabled.
TEST_F(ScrollKeysTest, CtrlEndOnAShortDocumentKeepsTheTop) {
  view.resize(640, 600);
  Load(Lines(10));
  ASSERT_GE(view.PageLines, 30);
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.TopLine(), 0);
  EXPECT_FALSE(view.verticalScrollBar()->isEnabled());
}

TEST_F(ScrollKeysTest, SidewaysKeys) {
  Load(std::string(1000, 'x') + "\r\n" + Lines(100));
  const int wrap = view.Doc.WrapCols;  // 256 columns fit the 2,048-pixel image
  QTest::keyClick(&view, Qt::Key_Right);
  // Right moves eight columns and Alt+Right one; Alt+Left and then Left bring it back to 0.
  EXPECT_EQ(view.LeftCol(), 8);
  QTest::keyClick(&view, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(view.LeftCol(), 9);
  QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.LeftCol(), 0);
  // Type 7 returns 1 and jumps to the last left column, wrap - PageCols, though its position is 0;
  // type 9 moves nothing and returns 0.
  EXPECT_EQ(view.HScrollBarScroll(7, 0), 1);
  EXPECT_EQ(view.LeftCol(), wrap - view.PageCols);
  EXPECT_EQ(view.HScrollBarScroll(9, 0), 0);

  // Wrapped at the window: nothing scrolls sideways and the bar goes away.
  view.SetWordWrap(wrWindow);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.LeftCol(), 0);
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
}

TEST_F(ScrollKeysTest, ScaledThumbReachesTheLastLine) {
  Load(Lines(99999));  // and the empty line after the last line end
  ASSERT_EQ(view.LineCount(), 100000);
  // There are too many lines for the bar, so each thumb position stands for 4 lines, and 100000 /
  // 4 - 1 = 24999.
  EXPECT_EQ(view.Doc.ScrollScale, 4);
  EXPECT_EQ(view.Doc.ScrollMax, 24999);
  QScrollBar* bar = view.verticalScrollBar();
  const int end = 24999 - view.PageLines + 1;
  EXPECT_EQ(bar->maximum(), end);

  bar->setSliderPosition(end - 1);  // a dragged thumb
  EXPECT_EQ(view.TopLine(), (end - 1) * 4);
  // The last thumb position maps straight to the last page top, since end * 4 = 100000 - 4 *
  // PageLines would fall 3 * PageLines short of it.
  bar->setSliderPosition(end);
  EXPECT_EQ(view.TopLine(), 100000 - view.PageLines);
  EXPECT_EQ(bar->value(), end);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(view.TopLine(), 0);
  // A single step moves one line, while the thumb stays at 1 / 4, rounded down to 0.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view.TopLine(), 1);
  EXPECT_EQ(bar->value(), 0);  // line 1 is still thumb position 0
}

// Without a document both calls return 0 and Page Down does nothing. With a document, types 9 and
// -98 are not handled and return 0.
TEST_F(ScrollKeysTest, NothingScrollsWithoutADocumentOrForUnknownTypes) {
  EXPECT_EQ(view.VScrollBarScroll(1, 0), 0);
  EXPECT_EQ(view.HScrollBarScroll(1, 0), 0);
  QTest::keyClick(&view, Qt::Key_PageDown);
  Load(Lines(1000));
  EXPECT_EQ(view.VScrollBarScroll(9, 0), 0);
  EXPECT_EQ(view.VScrollBarScroll(-98, 0), 0);
  // Positions far outside the document stop at its ends.
  EXPECT_EQ(view.VScrollBarScroll(3, -2000000000), 1);
  EXPECT_EQ(view.TopLine(), view.LineCount() - view.PageLines);
  EXPECT_EQ(view.VScrollBarScroll(5, 2000000000), 0);
  EXPECT_EQ(view.VScrollBarScroll(4, -5), 1);
  EXPECT_EQ(view.TopLine(), 0);
}

// The window must be active for setFocus to take. The line edit beside the view gives Tab
// somewhere to go, yet the view keeps the focus.
TEST(ScrollKeysFocusTest, TabStaysInTheView) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* view = new TLumView;
  layout->addWidget(view);
  layout->addWidget(new QLineEdit);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_TRUE(view->hasFocus());
}

}  // namespace
}  // namespace lumora::test
