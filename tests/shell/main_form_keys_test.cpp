// The main window's key handler, driven with key events at the real window.
#include <QTabBar>
#include <functional>

#include "command_form_fixture.h"

namespace lumora::test {
namespace {

using KeysTest = CommandForm;

// Done must be false before the key is pressed and true after it; Name labels the failures through
// SCOPED_TRACE.
struct TKeyCase {
  const char* Name;
  int Key;
  Qt::KeyboardModifiers Modifiers;
  std::function<bool(TMainForm&)> Done;  // true once the key has acted
};

// The menu bar is hidden, so each case shows the key acting without a visible menu to carry its
// shortcut.
TEST_F(KeysTest, KeysActWithTheMainMenuHidden) {
  TMainForm& f = Form();
  f.menuBar()->hide();
  Open();
  // The starting values are captured before any press, so the F9, Alt+M and F2 cases check for a
  // change rather than for a fixed value.
  const bool bitmap = f.Settings.Options.UseBitmapFont;
  const bool fast = f.Settings.FastMode;
  const int code = f.CurrentView->Doc.HanCode;
  const TKeyCase cases[] = {
      {"F7 Hanja", Qt::Key_F7, Qt::NoModifier,
       [](TMainForm& f) { return f.MenuItem("mnuChangeHanja")->isChecked() && f.CurrentView->HanjaMode(); }},
      {"F6 kana", Qt::Key_F6, Qt::NoModifier,
       [](TMainForm& f) { return f.MenuItem("mnuChangeJapan")->isChecked() && f.CurrentView->JapanMode(); }},
      {"F9 font", Qt::Key_F9, Qt::NoModifier,
       [bitmap](TMainForm& f) { return bool(f.Settings.Options.UseBitmapFont) != bitmap; }},
      {"Alt+M fast mode", Qt::Key_M, Qt::AltModifier,
       [fast](TMainForm& f) {
         return f.Settings.FastMode != fast && f.MenuItem("mnuFastViewMode")->isChecked() != fast;
       }},
      {"F2 next code", Qt::Key_F2, Qt::NoModifier, [code](TMainForm& f) { return f.CurrentView->Doc.HanCode != code; }},
      {"W word wrap", Qt::Key_W, Qt::NoModifier, [](TMainForm& f) { return f.MenuItem("mnuWordWrap")->isChecked(); }},
  };
  // The cases run in order on one form, so each starts from the state the earlier ones left. The
  // first check proves the predicate was not already true before the press.
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(c.Done(f));
    Press(c.Key, c.Modifiers);
    EXPECT_TRUE(c.Done(f));
  }
}

TEST_F(KeysTest, TheFocusElsewhereStillReachesTheHandler) {
  TMainForm& f = Form();
  f.menuBar()->hide();
  Open();
  f.CurrentView->clearFocus();
  // With no focus widget at all, F7 still has to reach the form's handler.
  ASSERT_EQ(nullptr, QApplication::focusWidget());
  Press(Qt::Key_F7);
  EXPECT_TRUE(Checked("mnuChangeHanja"));
}

TEST_F(KeysTest, AShownMenuTakesItsShortcutOnce) {
  TMainForm& f = Form();
  Open();
  ASSERT_TRUE(f.menuBar()->isVisible());
  // One press must leave the item checked. If both the visible menu's shortcut and the handler
  // acted, the item would be toggled twice and end up unchecked.
  Press(Qt::Key_F7);
  EXPECT_TRUE(Checked("mnuChangeHanja"));
  Press(Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(Checked("mnuWordWrap"));
}

TEST_F(KeysTest, ScrollKeysMoveTheViewOnce) {
  TMainForm& f = Form();
  TLumView& view = Open();
  // The view is scrolled down first so that Up has room. A double move would show as top - 2
  // rather than top - 1.
  view.VScrollBarScroll(3, 0);
  const int top = view.TopLine();
  ASSERT_GT(top, 1);
  Press(Qt::Key_Up);
  EXPECT_EQ(top - 1, view.TopLine());
  Press(Qt::Key_Down);
  EXPECT_EQ(top, view.TopLine());
  Press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(0, view.TopLine());
  (void)f;
}

TEST_F(KeysTest, DigitsOneToEightSetTheTabWidth) {
  TMainForm& f = Form();
  TLumView& view = Open();
  Press(Qt::Key_3);
  EXPECT_EQ(3, view.TabSize());
  EXPECT_EQ(3, f.Settings.TabSize);
  // 9 lies outside the widths 1 to 8, so the width set by 3 stays.
  Press(Qt::Key_9);
  EXPECT_EQ(3, view.TabSize());
}

TEST_F(KeysTest, CtrlLeftAndRightMoveTheMarginWithinItsLimits) {
  TMainForm& f = Form();
  TLumView& view = Open();
  // Both starting margins sit near the ends of the range. One press each is expected to give 400
  // and 0, with the same values copied into Settings.Options.LeftGap.
  view.SetLeftGap(390);
  Press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(400, view.LeftGap());
  EXPECT_EQ(400, f.Settings.Options.LeftGap);
  view.SetLeftGap(10);
  Press(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(0, view.LeftGap());
  EXPECT_EQ(0, f.Settings.Options.LeftGap);
}

TEST_F(KeysTest, NumericPadKeysStepSpacingAndSpeed) {
  TMainForm& f = Form();
  TLumView& view = Open();
  const int speed = f.Settings.Options.ScrollText;
  // Keypad * lowers ScrollText by 10, and keypad / brings the view's scroll time back to the
  // starting value.
  Press(Qt::Key_Asterisk, Qt::KeypadModifier);
  EXPECT_EQ(speed - 10, f.Settings.Options.ScrollText);
  Press(Qt::Key_Slash, Qt::KeypadModifier);
  EXPECT_EQ(speed, view.ScrollTime());
  const int space = f.Settings.Options.LineSpace;
  Press(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(space + 1, view.LineSpace());
  // Ctrl together with keypad + changes the character spacing, not the line spacing.
  Press(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
  EXPECT_EQ(1, view.CharSpace());
  // The typed '+' is not the keypad's.
  Press(Qt::Key_Plus);
  EXPECT_EQ(space + 1, view.LineSpace());
}

TEST_F(KeysTest, EnterAndSpaceExchangeTheirRoles) {
  // Form() is called in each pass, and the second pass clears the focus. With EnterSpace set,
  // Space moves the text without starting auto scroll, Return starts it and checks both the menu
  // item and the popup item, and keypad Enter stops it.
  for (const bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "view focused" : "no focus");
    TMainForm& f = Form();
    f.Settings.Options.EnterSpace = 1;
    f.ApplyEnterSpaceKeys();
    TLumView& view = Open();
    if (!focused) view.clearFocus();
    Press(Qt::Key_Space);
    EXPECT_GT(view.TopLine(), 0);
    EXPECT_FALSE(view.AutoScroll());
    Press(Qt::Key_Return);
    EXPECT_TRUE(view.AutoScroll());
    EXPECT_TRUE(Checked("mnuAutoScroll"));
    EXPECT_TRUE(Checked("popAutoScroll"));
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(view.AutoScroll());
  }
}

// With the default setting, Space toggles auto scroll and Return moves the text.
TEST_F(KeysTest, SpaceStartsAndStopsAutoScrollByDefault) {
  Form();
  TLumView& view = Open();
  Press(Qt::Key_Space);
  EXPECT_TRUE(view.AutoScroll());
  Press(Qt::Key_Space);
  EXPECT_FALSE(view.AutoScroll());
  Press(Qt::Key_Return);
  EXPECT_GT(view.TopLine(), 0);
}

TEST_F(KeysTest, ScrollStopStopsAutoScrollOnAnyKey) {
  TMainForm& f = Form();
  f.Settings.Options.ScrollStop = 1;
  // With ScrollStop set, any key ends auto scroll. The key then acts as well: Down moves exactly
  // one line, from 0 to 1.
  f.Settings.Options.ScrollText = 1000000;  // no tick moves the text meanwhile
  TLumView& view = Open();
  f.ToggleAutoScroll();
  ASSERT_TRUE(view.AutoScroll());
  view.clearFocus();
  Press(Qt::Key_Space);
  EXPECT_FALSE(view.AutoScroll());
  f.ToggleAutoScroll();
  Press(Qt::Key_Down);
  EXPECT_FALSE(view.AutoScroll());
  EXPECT_EQ(1, view.TopLine());
}

TEST_F(KeysTest, EscRunsTheConfiguredAction) {
  TMainForm& f = Form();
  // The test expects EscKey 3 to close the document.
  f.Settings.Options.EscKey = 3;
  Open();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(f.HasDocument());
}

TEST_F(KeysTest, ControlTabWalksTheTabsRound) {
  TMainForm& f = Form();
  Open("one.txt");
  Open("two.txt");
  ASSERT_EQ(2, f.TabSetFileName->count());
  // With two tabs, moving on from index 1 must land on one.txt and moving on from index 0 on
  // two.txt. Ctrl+Shift+Backtab then goes back to the tab that was current before.
  const int last = f.TabSetFileName->currentIndex();
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_NE(last, f.TabSetFileName->currentIndex());
  EXPECT_TRUE(QString::fromStdString(f.CurrentView->Doc.FileName).endsWith(last == 1 ? "one.txt" : "two.txt"));
  Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(last, f.TabSetFileName->currentIndex());
}

TEST_F(KeysTest, ContextMenuKeysWorkWhileTheViewHasTheFocus) {
  TMainForm& f = Form();
  f.menuBar()->hide();
  TLumView& view = Open();
  // A block over bytes 0 to 8 is marked, so a change in Modified shows that the block was deleted
  // while the document stayed open.
  view.Doc.BlockStart = 0;
  view.Doc.BlockEnd = 8;
  // Shift+Del: the context menu's delete block, not the file.
  Press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(view.Doc.Modified);
  EXPECT_TRUE(f.HasDocument());
}

}  // namespace
}  // namespace lumora::test
