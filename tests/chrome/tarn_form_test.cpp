/*
 * Checks the frameless chrome of TTarnDialog: PanelCaption drags the window, and the outer frame
 * TarnForm1 resizes it from its edges and corners with matching cursors. Other tests cover
 * maximising by double-click, the mouse handlers and the close button. Sizing depends on the
 * global main form set with SetApplicationMainForm, so the fixture clears that form on teardown
 * after the test that sets it.
 */
#include "chrome/tarn_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "chrome/application_main_form.h"
#include "chrome/tarn_dialog.h"

namespace lumora {
namespace {

// A resizable dialog at a known place. The offscreen platform has no window manager, so
// moving and sizing fall back to following the mouse.
class TarnFormTest : public ::testing::Test {
 protected:
  TarnFormTest() {
    dialog.setWindowTitle(QStringLiteral("찾기"));
    dialog.SetResizable(true);
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();
    // Mouse events from QTest are only delivered properly to an exposed window, so each test
    // starts after the dialog is shown on screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  ~TarnFormTest() override { SetApplicationMainForm(nullptr); }

  // Points at from in widget, presses, moves by delta and releases.
  static void Drag(QWidget* widget, QPoint from, QPoint delta) {
    // Hovering first lets the target run its hover handling, such as choosing a sizing zone,
    // before the press arrives.
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, from + delta);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + delta);
  }

  TTarnDialog dialog;
};

TEST_F(TarnFormTest, CaptionBarAndItsLabelDragTheWindow) {
  // Dragging by (30, 20) moves the dialog from (100, 100) to (130, 120) and leaves its size
  // unchanged.
  Drag(dialog.PanelCaption, QPoint(150, 10), QPoint(30, 20));
  EXPECT_EQ(dialog.pos(), QPoint(130, 120));
  EXPECT_EQ(dialog.size(), QSize(300, 200));
  // The title label lets the press through to the bar.
  EXPECT_EQ(dialog.LabelCaption->text(), QStringLiteral("찾기"));
  Drag(dialog.LabelCaption, QPoint(2, 2), QPoint(-50, 5));
  // The move of (-50, 5) from (130, 120) gives (80, 125), as if the bar itself had been pressed.
  EXPECT_EQ(dialog.pos(), QPoint(80, 125));
  // After the release the mouse moves the window no more.
  QTest::mouseMove(dialog.PanelCaption, QPoint(10, 10));
  EXPECT_EQ(dialog.pos(), QPoint(80, 125));
}

TEST_F(TarnFormTest, PressOnTheCaptionEdgeOrWithTheRightButtonDoesNotMove) {
  // A press on row 0 of the caption starts no move, and neither does a right-button drag, so the
  // window stays at (100, 100).
  Drag(dialog.PanelCaption, QPoint(150, 0), QPoint(30, 20));  // on the edge line
  QTest::mousePress(dialog.PanelCaption, Qt::RightButton, {}, QPoint(150, 10));
  QTest::mouseMove(dialog.PanelCaption, QPoint(180, 30));
  QTest::mouseRelease(dialog.PanelCaption, Qt::RightButton, {}, QPoint(180, 30));
  EXPECT_EQ(dialog.pos(), QPoint(100, 100));
}

TEST_F(TarnFormTest, MaximizedDialogDoesNotMoveAndDoubleClickRestoresIt) {
  // With SetFormMaximize on, a double-click toggles maximising, and OnDblClick is still called
  // each time.
  dialog.PanelCaption->SetFormMaximize(true);
  int doubleClicks = 0;
  dialog.PanelCaption->OnDblClick = [&](const QMouseEvent&) { ++doubleClicks; };
  QTest::mouseDClick(dialog.PanelCaption, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
  const QRect maximized = dialog.geometry();
  Drag(dialog.PanelCaption, QPoint(150, 10), QPoint(30, 20));
  // A drag on the caption of a maximized dialog leaves its geometry unchanged.
  EXPECT_EQ(dialog.geometry(), maximized);
  QTest::mouseDClick(dialog.PanelCaption, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_FALSE(dialog.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(doubleClicks, 2);
}

TEST_F(TarnFormTest, EdgeZonesShowSizingCursorsAndSizeFromThatEdge) {
  TTarnForm* frame = dialog.TarnForm1;
  struct Case {
    QPoint at;
    Qt::CursorShape cursor;
  };
  // Corners reach 20 pixels along each side; the strip is 3 pixels deep.
  const Case cases[] = {
      {{1, 1}, Qt::SizeFDiagCursor},     {{19, 2}, Qt::SizeFDiagCursor},  {{20, 1}, Qt::SizeVerCursor},
      {{150, 1}, Qt::SizeVerCursor},     {{298, 1}, Qt::SizeBDiagCursor}, {{1, 198}, Qt::SizeBDiagCursor},
      {{298, 198}, Qt::SizeFDiagCursor}, {{150, 199}, Qt::SizeVerCursor}, {{1, 100}, Qt::SizeHorCursor},
      {{299, 100}, Qt::SizeHorCursor},
  };
  for (const Case& c : cases) {
    QTest::mouseMove(frame, c.at);
    EXPECT_EQ(frame->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
  }
  // Dragging the top-left corner by (-20, -10) moves the left and top edges only: x 100→80, y
  // 100→90, width 300→320, height 200→210.
  Drag(frame, QPoint(1, 1), QPoint(-20, -10));
  EXPECT_EQ(dialog.geometry(), QRect(80, 90, 320, 210));
  // Row 209 is now the bottom row of the 210-high frame. Dragging it down by 15 only grows the
  // height to 225.
  Drag(frame, QPoint(150, 209), QPoint(40, 15));
  EXPECT_EQ(dialog.geometry(), QRect(80, 90, 320, 225));
}

TEST_F(TarnFormTest, SizingStopsAtTheMinimumSize) {
  dialog.setMinimumSize(200, 150);
  // Dragging the left edge right by 250 would leave a width of 50. The minimum width of 200 stops
  // the edge, so the right edge stays at 400 and x becomes 200.
  Drag(dialog.TarnForm1, QPoint(1, 100), QPoint(250, 0));
  EXPECT_EQ(dialog.geometry(), QRect(200, 100, 200, 200));
}

TEST_F(TarnFormTest, NoSizingWhileTheMainWindowIsMaximizedOrWithoutFormResize) {
  QWidget mainForm;
  SetApplicationMainForm(&mainForm);
  mainForm.showMaximized();
  // While the main form is maximized, the corner shows an arrow cursor and a drag does nothing.
  QTest::mouseMove(dialog.TarnForm1, QPoint(1, 1));
  EXPECT_EQ(dialog.TarnForm1->cursor().shape(), Qt::ArrowCursor);
  Drag(dialog.TarnForm1, QPoint(1, 1), QPoint(-20, -10));
  EXPECT_EQ(dialog.geometry(), QRect(100, 100, 300, 200));

  mainForm.showNormal();
  QTest::mouseMove(dialog.TarnForm1, QPoint(2, 1));
  EXPECT_EQ(dialog.TarnForm1->cursor().shape(), Qt::SizeFDiagCursor);
  // SetResizable(false) takes effect on the cursor at once, without waiting for another mouse
  // move.
  dialog.SetResizable(false);  // also drops the cursor and the zone
  EXPECT_EQ(dialog.TarnForm1->cursor().shape(), Qt::ArrowCursor);
  Drag(dialog.TarnForm1, QPoint(1, 1), QPoint(-20, -10));
  EXPECT_EQ(dialog.geometry(), QRect(100, 100, 300, 200));
}

TEST_F(TarnFormTest, MouseEventsReachTheHandlers) {
  TTarnForm* bar = dialog.PanelCaption;
  std::vector<QString> seen;
  bar->OnMouseDown = [&](const QMouseEvent& e) { seen.push_back(QStringLiteral("down %1").arg(e.position().x())); };
  bar->OnMouseMove = [&](const QMouseEvent& e) { seen.push_back(QStringLiteral("move %1").arg(e.position().x())); };
  bar->OnMouseEnter = [&] { seen.push_back(QStringLiteral("enter")); };
  bar->OnMouseExit = [&] { seen.push_back(QStringLiteral("exit")); };
  QTest::mouseMove(bar, QPoint(40, 10));
  EXPECT_TRUE(bar->MouseInside());
  QTest::mousePress(bar, Qt::RightButton, {}, QPoint(41, 10));
  QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(41, 10));
  QTest::mouseMove(dialog.TarnForm2, QPoint(40, 40));
  EXPECT_FALSE(bar->MouseInside());
  // The right-button press still reaches OnMouseDown. The release adds nothing because no handler
  // for it is set, and moving onto TarnForm2 produces the exit.
  const std::vector<QString> expected = {"enter", "move 40", "down 41", "exit"};
  EXPECT_EQ(seen, expected);
}

TEST_F(TarnFormTest, CloseButtonCancelsTheDialog) {
  QTest::mouseClick(dialog.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // Closing through the button rejects the dialog rather than just hiding it.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace lumora
