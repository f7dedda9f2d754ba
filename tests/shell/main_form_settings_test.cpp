// The main window's settings at start and exit, the close of a tray-mode window where the
// desktop has no tray, and files dropped on the window.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;

// Adds nothing to the fixture and only gathers the settings tests under one name.
class MainFormSettings : public MainFormFixture {};

// With no settings file written, the window starts from its built-in values (position 50,10, size
// 581x455) and closing must write every key in the table below.
TEST_F(MainFormSettings, FirstStartTakesTheDefaultsAndExitWritesEveryKey) {
  TMainForm& main = Start();
  main.show();
  // The short wait lets the event loop handle the show, so that pos() and size() report the
  // placement actually applied.
  QTest::qWait(10);
  EXPECT_EQ(QPoint(50, 10), main.pos());
  EXPECT_EQ(QSize(581, 455), main.size());
  EXPECT_EQ(0, main.Settings.Options.WordWrap);
  EXPECT_EQ(4, main.Settings.Options.LineSpace);
  EXPECT_EQ(1, main.Settings.TabSize);
  EXPECT_EQ(1, main.Settings.Options.UseBitmapFont);
  EXPECT_TRUE(main.menuBar()->isVisible());
  EXPECT_EQ(20, main.statusBar()->height());
  EXPECT_TRUE(main.Settings.RecentFiles.empty());

  // The empty box list shows that writing the settings on close raised no error box.
  main.close();
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(boxes.empty());
  const TIniFile ini = WrittenIni();
  const struct {
    const char* section;
    std::vector<const char*> keys;
  } expected[] = {
      {"Font",
       {"FontName", "FontSize", "FontStyle", "FontColor", "MemoColor", "UserColor", "UseBitmapFont", "BitmapHanFont",
        "HanFontIndex", "BitmapEngFont", "EngFontIndex", "BitmapKgrFont", "BitmapSpcFont", "UseBitmapFont24"}},
      {"Window", {"WindowState", "SavePosition", "Left", "Top", "SaveSize", "Width", "Height"}},
      {"Option",
       {"Tray",          "TaskBar",       "LineSpace",       "CharSpace",      "AutoDetectCode", "MixedFile",
        "AsciiMode",     "ViewHtml",      "AutoDetectHwp",   "ShowMainMenu",   "ShowToolBar",    "ShowStatusBar",
        "DirectDelete",  "Editor",        "ScrollText",      "WordWrap",       "WordWrapSize",   "WordWrapType",
        "TabSize",       "LeftGap",       "TopGap",          "FullLeftGap",    "OneExecute",     "MultiWin",
        "LeftButton",    "MiddleButton",  "RightButton",     "DoubleClick",    "EngMenu",        "ExecuteMemo",
        "EscKey",        "Wheel",         "ScrollDirection", "MouseExit",      "AutoCopy",       "ScrollMode",
        "MaxFile",       "MaxFolder",     "LeftRightScroll", "BlockAutoPopup", "BlockAutoFree",  "ScrollStop",
        "AutoFolderAdd", "TopWindow",     "FastMode",        "AutoOpenDialog", "UrlEnable",      "FullScreen",
        "OpenLastFile",  "Preview",       "NextFile",        "ScrollBar",      "LastLine",       "Enter<->Space",
        "Hanja->Hangul", "Japan->Hangul", "ReadBinary"}},
      {"Extension", {"Filter"}},
      {"LastFile", {"FileCount"}},
      {"LastFolder", {"FolderCount"}},
  };
  // A key missing from the written file reads back as the "?" default, and the failure message
  // names its section and key.
  for (const auto& section : expected)
    for (const char* key : section.keys)
      EXPECT_NE("?", ini.ReadString(section.section, key, "?")) << section.section << "/" << key;
  // The written values match those checked at start: Left 50, Width 581 and LineSpace 4.
  EXPECT_EQ(50, ini.ReadInteger("Window", "Left", 0));
  EXPECT_EQ(581, ini.ReadInteger("Window", "Width", 0));
  EXPECT_EQ(4, ini.ReadInteger("Option", "LineSpace", 0));
}

// A maximized window writes WindowState 2 but keeps the normal bounds read at start, not the
// maximized geometry.
TEST_F(MainFormSettings, AMaximizedWindowStoresItsStateAndItsNormalBounds) {
  // Only the Window section is given, so every other setting takes its built-in value.
  WriteIni("[Window]\r\nLeft=70\r\nTop=40\r\nWidth=600\r\nHeight=400\r\n");
  TMainForm& main = Start();
  main.show();
  QTest::qWait(10);
  EXPECT_EQ(QRect(70, 40, 600, 400), QRect(main.pos(), main.size()));
  main.showMaximized();
  QTest::qWait(10);
  main.close();
  const TIniFile ini = WrittenIni();
  // A maximized window stores WindowState 2, while Left, Top, Width and Height below keep the
  // normal bounds 70, 40, 600 and 400.
  EXPECT_EQ(2, ini.ReadInteger("Window", "WindowState", 0));
  EXPECT_EQ(70, ini.ReadInteger("Window", "Left", 0));
  EXPECT_EQ(40, ini.ReadInteger("Window", "Top", 0));
  EXPECT_EQ(600, ini.ReadInteger("Window", "Width", 0));
  EXPECT_EQ(400, ini.ReadInteger("Window", "Height", 0));
}

// Bad values must neither stop the start nor the close, and some are corrected: TabSize "abc"
// keeps 1, LineSpace 999 becomes 50, CharSpace -99 becomes -3.
TEST_F(MainFormSettings, ValuesOutOfRangeOrNoNumbersStartAndCloseTheWindow) {
  WriteIni(
      "[Option]\r\nMaxFile=-5\r\nMaxFolder=x\r\nTabSize=abc\r\nLineSpace=999\r\nCharSpace=-99\r\nWheel=7\r\n"
      "DoubleClick=-1\r\nScrollText=0\r\nEngMenu=5\r\nWordWrap=1\r\nWordWrapSize=-3\r\n"
      "[Window]\r\nWindowState=99\r\nWidth=-1\r\nHeight=99999999999\r\nLeft=zz\r\n"
      "[Font]\r\nFontSize=-4\r\nMemoColor=notacolour\r\n"
      "[LastFile]\r\nFileCount=1000000\r\nFile1=/nowhere/a.txt\r\nPos1=-77\r\n");
  TMainForm& main = Start();
  EXPECT_EQ(1, main.Settings.TabSize);
  EXPECT_EQ(50, main.Settings.Options.LineSpace);
  EXPECT_EQ(-3, main.Settings.Options.CharSpace);
  EXPECT_TRUE(main.Settings.RecentFiles.empty());  // MaxFile -5 keeps none
  // A document opened under these settings, with WordWrap on and a negative WordWrapSize, must
  // still open and close.
  const std::string text = Lines(30);
  const std::string path = files.Write("a.txt", text);
  EXPECT_TRUE(main.OpenFile(Q(path), -1, -1));
  main.show();
  main.close();
  EXPECT_FALSE(main.isVisible());
}

// A folder at the settings path makes the write on close fail, and that failure must give exactly
// one box naming the path.
TEST_F(MainFormSettings, AnUnwritableFileIsToldOnceAndTheWindowStillCloses) {
  // A folder in the place of the file cannot be replaced, whoever runs the test.
  std::filesystem::create_directory(home.File("Lumora.ini"));
  TMainForm& main = Start();
  main.show();
  main.close();
  EXPECT_FALSE(main.isVisible());
  // ASSERT stops the test here, so boxes[0] is never read from an empty list.
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QString::fromUtf8("에러"), boxes[0].Caption);
  EXPECT_EQ(QString::fromStdString("Unable to write to " + home.File("Lumora.ini")), boxes[0].Text);
}

// At the end of a session nobody may be there to click: the unwritable settings and the changes
// not saved go to standard error, no box is shown, and the document's file stays as it was.
TEST_F(MainFormSettings, TheEndOfASessionShowsNoBoxAndTellsStandardError) {
  // The same folder makes the settings write fail, while a changed document is left unsaved.
  std::filesystem::create_directory(home.File("Lumora.ini"));
  const std::string path = files.Write("changed.txt", Lines(20));
  TMainForm& main = Start();
  main.show();
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  // Setting Modified directly makes the document count as changed without any edit.
  main.CurrentView->Doc.Modified = true;
  // Standard error is captured only around EndSession, so the checks see just what the session end
  // printed.
  testing::internal::CaptureStderr();
  main.EndSession();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(boxes.empty());
  // The unsaved document is reported as "lumora: <path>: the changes were not saved".
  EXPECT_NE(std::string::npos, errors.find("lumora: " + path + ": the changes were not saved")) << errors;
  EXPECT_NE(std::string::npos, errors.find("Unable to write to " + home.File("Lumora.ini"))) << errors;
  // The file keeps its original bytes, so ending the session does not save the change.
  EXPECT_EQ(Lines(20), test::ReadBytes(path));
}

// With Tray=1 and TaskBar=0 on a desktop with no tray, close() still returns true and hides the
// window, and Tray is written back as 1 rather than cleared.
TEST_F(MainFormSettings, ATrayWindowWithoutATrayClosesLikeAnyOther) {
  WriteIni("[Option]\r\nTray=1\r\nTaskBar=0\r\n");
  TMainForm& main = Start();
  main.show();
  EXPECT_TRUE(main.close());
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(1, WrittenIni().ReadInteger("Option", "Tray", 0));
}

// The exit item is found by its object name "trayExit". Triggering it hides the window and leaves
// a written settings file behind.
TEST_F(MainFormSettings, TheTrayMenuExitEndsTheProgram) {
  TMainForm& main = Start();
  main.show();
  auto* exitItem = main.findChild<QAction*>("trayExit");
  ASSERT_NE(nullptr, exitItem);
  EXPECT_EQ(QString::fromUtf8("종료"), exitItem->text());
  exitItem->trigger();
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(std::filesystem::exists(home.File("Lumora.ini")));
}

// Both dropped files open in their own tabs. The last one dropped becomes current and heads the
// recent list, so the list reads second, then first.
TEST_F(MainFormSettings, DroppedFilesOpenInTheirOrder) {
  const std::string first = files.Write("first.txt", "1\r\n");
  const std::string second = files.Write("second.txt", "2\r\n");
  TMainForm& main = Start();
  main.show();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Q(first)), QUrl::fromLocalFile(Q(second))});
  // The drag-enter event goes first so the window can accept the drag before the drop that carries
  // the same data.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main, &enter);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main, &drop);
  EXPECT_EQ(2, main.TabSetFileName->count());
  EXPECT_EQ(second, Opened());
  EXPECT_EQ((std::vector<std::string>{second, first}), RecentNames());
}

}  // namespace
}  // namespace lumora
