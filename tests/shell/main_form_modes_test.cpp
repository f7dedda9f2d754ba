// Window modes, the status bar and the mouse on a document, through the real main window.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;

// Adds a wheel helper and a status-panel snapshot to the main-window fixture.
class MainFormModes : public MainFormFixture {
 protected:
  // Sends a wheel turn to the current document.
  void Wheel(int delta) {
    QWidget* viewport = form->CurrentView->viewport();
    const QPointF at(10, 10);
    // The event carries only a vertical angle delta and no pixel delta, at point (10, 10) in the
    // viewport. sendEvent delivers it synchronously, so the view has already moved when Wheel
    // returns.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  }
  // Returns the text of every status panel, in order.
  QStringList Panels() const {
    QStringList texts;
    for (QLabel* panel : form->StatusPanels) texts << panel->text();
    return texts;
  }
};

TEST_F(MainFormModes, FullScreenFromAMaximizedWindowReturnsToItWithTheStoredBounds) {
  // Stored normal bounds of 60, 30, 640, 420 are set, and two files are opened before the window
  // is maximized.
  WriteIni("[Window]\r\nLeft=60\r\nTop=30\r\nWidth=640\r\nHeight=420\r\n");
  const std::string path = files.Write("a.txt", Lines(50));
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  main.OpenFile(Q(files.Write("b.txt", "b\r\n")), -1, -1);
  main.show();
  main.showMaximized();
  // The short waits give the window system time to apply each change of state before it is
  // checked.
  QTest::qWait(10);

  main.ToggleFullScreen();
  EXPECT_TRUE(main.IsFullScreen());
  EXPECT_TRUE(main.windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(main.statusBar()->isVisible());
  EXPECT_FALSE(main.menuBar()->isVisible());
  EXPECT_FALSE(main.TabSetFileName->isVisible());
  EXPECT_EQ(bsNone, main.CurrentView->BorderStyle());
  EXPECT_EQ(ssNone, main.CurrentView->ScrollBars());

  main.ToggleFullScreen();
  QTest::qWait(10);
  EXPECT_FALSE(main.IsFullScreen());
  // Leaving full screen goes back to the maximized state. The options still hold the stored normal
  // bounds rather than the maximized size, and showNormal() restores exactly those bounds.
  EXPECT_EQ(Qt::WindowMaximized, main.windowState());
  EXPECT_TRUE(main.statusBar()->isVisible());
  EXPECT_TRUE(main.menuBar()->isVisible());
  EXPECT_TRUE(main.TabSetFileName->isVisible());
  EXPECT_EQ(bsSingle, main.CurrentView->BorderStyle());
  const TViewerOptions& o = main.Settings.Options;
  EXPECT_EQ(QRect(60, 30, 640, 420), QRect(o.Left, o.Top, o.Width, o.Height));
  main.showNormal();
  QTest::qWait(10);
  EXPECT_EQ(QRect(60, 30, 640, 420), QRect(main.pos(), main.size()));
}

TEST_F(MainFormModes, TheInterfaceTogglesShrinkAndRestoreTheBars) {
  TMainForm& main = Start();
  main.show();
  main.ToggleStatusBar();
  // Hiding the status bar shrinks it to 1 pixel instead of hiding it, and the second toggle
  // restores a height of 20.
  EXPECT_EQ(1, main.statusBar()->height());
  EXPECT_EQ(0, main.Settings.Options.ShowStatusBar);
  main.ToggleStatusBar();
  EXPECT_EQ(20, main.statusBar()->height());
  main.ToggleMainMenu();
  EXPECT_FALSE(main.menuBar()->isVisible());
  main.ToggleTopWindow();
  EXPECT_TRUE(main.windowFlags() & Qt::WindowStaysOnTopHint);
  // Changing window flags in Qt can hide a window, so the form is checked to still be shown after
  // the stay-on-top toggle.
  EXPECT_TRUE(main.isVisible());
  main.close();
  // The defaults passed to ReadInteger are the opposite of the expected values, so a key that
  // close() never wrote fails the check.
  EXPECT_EQ(0, WrittenIni().ReadInteger("Option", "ShowMainMenu", 1));
  EXPECT_EQ(1, WrittenIni().ReadInteger("Option", "TopWindow", 0));
}

TEST_F(MainFormModes, StatusPanelsShowTheDocumentInEitherLanguage) {
  // MixedFile=1 makes the first panel read "혼합" before any file is open.
  WriteIni("[Option]\r\nMixedFile=1\r\n");
  TMainForm& main = Start();
  EXPECT_EQ(QStringList({"혼합", "漢字", "あ", "     0/     0", "     0 bytes", "루모라 2.47 p2 - 한글 문서 뷰어"}),
            Panels());
  const std::string path = files.Write("a.txt", Lines(30));
  main.OpenFile(Q(path), 0, -1);
  // Setting the global EngMenu and refreshing the bar gives the English panels without
  // SwitchLanguage. Lines(30) is 9 one-digit lines of 8 bytes plus 21 two-digit lines of 9 bytes,
  // so 261 bytes in all.
  EngMenu = 1;
  main.UpdateStatusBar();
  const int lines = main.CurrentView->LineCount() - 1;  // the view counts one line more
  EXPECT_EQ(QStringList({"KS", "Hanja", "Jap", QString::asprintf("     1/%6d", lines),
                         QString::asprintf("%6d bytes", int(Lines(30).size())), "Lumora 2.47 p2 - Korean text viewer"}),
            Panels());
}

// The panels take the width their font needs: a click picks the command of the panel under it,
// and every other place opens the web page.
TEST_F(MainFormModes, StatusBarClicksPickTheirCommandByPanel) {
  TMainForm& main = Start();
  // A QAction named mnuUpdate is made a child of the form. The number of times it triggers stands
  // for the number of times the web page is opened.
  auto* update = new QAction(&main);
  update->setObjectName("mnuUpdate");
  int pages = 0;
  QObject::connect(update, &QAction::triggered, [&] { ++pages; });
  main.OpenFile(Q(files.Write("a.txt", "a\r\n")), 0, -1);
  main.show();
  const auto inPanel = [&main](int panel) { return QPoint(main.StatusPanels[panel]->geometry().center().x(), 5); };
  QTest::mouseClick(main.statusBar(), Qt::LeftButton, {}, inPanel(0));
  EXPECT_EQ(1, main.CurrentView->Doc.HanCode);
  // A right click on panel 0 must leave the code unchanged.
  QTest::mouseClick(main.statusBar(), Qt::RightButton, {}, inPanel(0));
  EXPECT_EQ(1, main.CurrentView->Doc.HanCode);
  QTest::mouseClick(main.statusBar(), Qt::LeftButton, {}, inPanel(1));
  EXPECT_TRUE(main.Settings.HanjaToHangul);
  QTest::mouseClick(main.statusBar(), Qt::LeftButton, {}, inPanel(2));
  EXPECT_TRUE(main.Settings.JapanToHangul);
  EXPECT_EQ(0, pages);
  const int size = main.StatusPanels[4]->geometry().center().x();
  // The gap just left of panel 1, the middle of panel 4 and the middle of panel 5 are places with
  // no panel command, so the three clicks are expected to open the page three times.
  const int between = main.StatusPanels[1]->geometry().left() - 1;  // the gap before panel 1
  ASSERT_GT(between, main.StatusPanels[0]->geometry().right());
  for (int x : {between, size, inPanel(5).x()}) QTest::mouseClick(main.statusBar(), Qt::LeftButton, {}, QPoint(x, 5));
  EXPECT_EQ(3, pages);
}

TEST_F(MainFormModes, TheWheelMovesByStartedFortyUnitsOrByPages) {
  TMainForm& main = Start();
  main.show();
  main.OpenFile(Q(files.Write("a.txt", Lines(500))), -1, -1);
  TLumView* view = main.CurrentView;
  view->ShowText(100);
  const struct { int delta, top; } turns[] = {{-120, 103}, {-130, 107}, {120, 104}, {40, 103}, {-1, 104}};
  for (const auto& turn : turns) {
    Wheel(turn.delta);
    EXPECT_EQ(turn.top, view->TopLine()) << turn.delta;
  }
  // Wheel=1 moves a whole page per turn and leaves PageRepeat at 0.
  main.Settings.Options.Wheel = 1;
  Wheel(-120);
  EXPECT_EQ(104 + view->PageLines, view->TopLine());
  EXPECT_EQ(0, view->PageRepeat);
  Wheel(120);
  EXPECT_EQ(104, view->TopLine());
}

TEST_F(MainFormModes, BothButtonsWithin300MsEndTheProgramAndSlowPressesDoNot) {
  // MouseExit=1 makes the test expect a right press followed by a left press within 300 ms to end
  // the program.
  WriteIni("[Option]\r\nMouseExit=1\r\nRightButton=0\r\n");
  TMainForm& main = Start();
  main.show();
  main.OpenFile(Q(files.Write("a.txt", Lines(10))), -1, -1);
  QWidget* viewport = main.CurrentView->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(20, 20));
  // The 400 ms wait puts the two presses further apart than the limit, so the window has to stay.
  QTest::qWait(400);
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_TRUE(main.isVisible());

  // This wait keeps the earlier right press out of reach, so only the two presses that follow can
  // pair up.
  QTest::qWait(400);
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(20, 20));
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(main.isVisible());
}

TEST_F(MainFormModes, DoubleClickActionAndBlockMode) {
  // DoubleClick=4 is expected to go full screen, and LeftButton=2 is the left-button action that
  // should come back after block mode ends.
  WriteIni("[Option]\r\nDoubleClick=4\r\nLeftButton=2\r\n");
  TMainForm& main = Start();
  main.show();
  main.OpenFile(Q(files.Write("a.txt", Lines(10))), -1, -1);
  emit main.CurrentView->OnDblClick();
  EXPECT_TRUE(main.IsFullScreen());
  main.SetBlockMode(true);
  EXPECT_EQ(mmBlockMode, main.CurrentView->MouseLeft());
  // A clock that never lets two clicks make a double click.
  const auto clock = TLumView::DoubleClickClock;
  long long now = clock();
  TLumView::DoubleClickClock = [&now] { return now += 100000; };
  QTest::mouseClick(main.CurrentView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  TLumView::DoubleClickClock = clock;
  // The single click is expected to end block mode and return the left button to its configured
  // action 2.
  EXPECT_FALSE(main.BlockMode());
  EXPECT_EQ(2, main.CurrentView->MouseLeft());
}

}  // namespace
}  // namespace lumora
