// The main window's commands: the context menu's rules, spacing and speed with their limits,
// the external editor, the help texts, copying and the check marks.
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <filesystem>

#include "chrome/up_down.h"
#include "command_form_fixture.h"
#include "render/path_text.h"

namespace lumora::test {
namespace {

using CommandsTest = CommandForm;

// The visible and enabled items of the context menu when it opens.
QStringList ShownItems(TMainForm& f) {
  // Emitting aboutToShow lets any handler connected to the signal update the items first, so the
  // list shows the state the menu would have at the moment it opens.
  emit f.PopupMenuMain->aboutToShow();
  QStringList shown;
  for (QAction* item : f.PopupMenuMain->actions())
    if (item->isVisible()) shown << item->objectName() + (item->isEnabled() ? "" : "-");
  return shown;
}

TEST_F(CommandsTest, ContextMenuHidesAndDisablesByBlockAndDocument) {
  TMainForm& f = Form();
  // This is the full menu in action order, with a document and no block: copy and block delete are
  // disabled and every other item is enabled.
  const QStringList all = {"popCopyText-",    "popBlockDel-", "popBlockSave",  "popLine1",        "popCloseFile",
                           "popCloseAllFile", "popLine2",     "popOpenFile",   "popOpenLastFile", "popOpenFolder",
                           "popEdit",         "popLine3",     "popWordWrap",   "popAutoScroll",   "popListTitle",
                           "popListEdit",     "popViewHtml",  "popFullScreen", "popInterface",    "popOption",
                           "popLine4",        "popExit"};
  QStringList noDocument = all;
  // Without a document only popCloseFile and popCloseAllFile, the names matching popClose plus
  // word characters, gain the disabled mark; the rest is as with a document.
  noDocument.replaceInStrings(QRegularExpression("^(popClose\\w+)$"), "\\1-");
  EXPECT_EQ(noDocument, ShownItems(f));

  TLumView& view = Open();
  EXPECT_EQ(all, ShownItems(f));

  // A block from offset 3 to 12 hides everything unrelated to a block. Copy, block delete, block
  // save, the close items, one separator and exit remain, and copy and delete become enabled.
  view.Doc.BlockStart = 3;
  view.Doc.BlockEnd = 12;
  const QStringList block = {"popCopyText",  "popBlockDel",     "popBlockSave", "popLine1",
                             "popCloseFile", "popCloseAllFile", "popLine4",     "popExit"};
  EXPECT_EQ(block, ShownItems(f));

  // An empty block, with its end equal to its start, counts as no block, so the menu returns to
  // the plain document state.
  view.Doc.BlockEnd = view.Doc.BlockStart;
  EXPECT_EQ(all, ShownItems(f));
}

TEST_F(CommandsTest, LineSpacingStepsStopAtTheEndsOfTheRange) {
  TMainForm& f = Form();
  TLumView& view = Open();
  auto* upDown = f.findChild<TUpDown*>("UpDownLineSpace");
  auto* edit = f.findChild<QLabel*>("EditLineSpace");
  // Starting one below the top lets a single click reach 50. The next click and the form's own
  // step must both leave the position and the stored setting at 50.
  upDown->SetPosition(49);
  QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
  EXPECT_EQ(50, view.LineSpace());
  EXPECT_EQ("50", edit->text());
  QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
  f.StepLineSpace(+1);
  EXPECT_EQ(50, upDown->Position());
  EXPECT_EQ(50, f.Settings.Options.LineSpace);
  // The view still reads 50 afterwards, so neither setting position 0 directly nor the step down
  // at the bottom changed the spacing.
  upDown->SetPosition(0);
  f.StepLineSpace(-1);
  EXPECT_EQ(0, upDown->Position());
  EXPECT_EQ(50, view.LineSpace());  // nothing acted
}

TEST_F(CommandsTest, CharacterSpacingKeysStayWithinZeroToFour) {
  TMainForm& f = Form();
  TLumView& view = Open();
  auto* upDown = f.findChild<TUpDown*>("UpDownCharSpace");
  // Eight steps are more than the range needs. The form's steps stop at 4 going up and at 0 going
  // down, and the label follows.
  for (int i = 0; i < 8; ++i) f.StepCharSpace(+1);
  EXPECT_EQ(4, view.CharSpace());
  EXPECT_EQ("4", f.findChild<QLabel*>("EditCharSpace")->text());
  for (int i = 0; i < 8; ++i) f.StepCharSpace(-1);
  EXPECT_EQ(0, view.CharSpace());
  // The control itself reaches -3 and 10.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(upDown->DownButton(), Qt::LeftButton);
  EXPECT_EQ(-3, view.CharSpace());
  EXPECT_EQ(-3, f.Settings.Options.CharSpace);
  // From 9, the first click reaches 10 and the second is held there.
  upDown->SetPosition(9);
  QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
  QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
  EXPECT_EQ(10, view.CharSpace());
}

TEST_F(CommandsTest, ScrollSpeedStaysWithinOneAndAMillion) {
  TMainForm& f = Form();
  TLumView& view = Open();
  // From 5, a change of -10 would give -5. It is clamped to 1, and the view's scroll time takes
  // the same 1.
  f.Settings.Options.ScrollText = 5;
  f.ChangeScrollSpeed(-10);
  EXPECT_EQ(1, f.Settings.Options.ScrollText);
  EXPECT_EQ(1, view.ScrollTime());
  // 999995 + 10 = 1000005 is clamped to 1000000, and a further +10 stays there.
  f.Settings.Options.ScrollText = 999995;
  f.ChangeScrollSpeed(+10);
  EXPECT_EQ(1000000, f.Settings.Options.ScrollText);
  f.ChangeScrollSpeed(+10);
  EXPECT_EQ(1000000, f.Settings.Options.ScrollText);
}

TEST_F(CommandsTest, TheEditorGetsThePathAsOneArgument) {
  TMainForm& f = Form();
  // The file name holds a space, a semicolon and a command. The test checks that the whole path
  // reaches the editor as exactly one argument.
  TLumView& view = Open("a file; rm -rf ~.txt");
  const QString path = QString::fromStdString(view.Doc.FileName);
  view.VScrollBarScroll(3, 0);
  const int offset = view.Doc.LineStart[view.TopLine() + 20];
  // The plain editor path, which itself contains a space, gets only the file path. The QUILLO
  // editor gets the path followed by the offset between question marks; it is matched in another
  // case spelling in QuilloOffsetStopsAtTheLastLine.
  struct {
    const char* Editor;
    QStringList Arguments;
  } const cases[] = {
      {"/usr/bin/my editor", {path}},
      {"/opt/tools/QUILLO.EXE", {path + QString("?%1?").arg(offset)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Editor);
    // Clearing the record for each case keeps one case's launch from counting in the next.
    started.clear();
    f.Settings.Editor = c.Editor;
    f.MenuItem("mnuEditFile")->trigger();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ(c.Editor, started[0].Program);
    EXPECT_EQ(c.Arguments, started[0].Arguments);
  }
  // When an editor is set, nothing is handed to the desktop opener.
  EXPECT_TRUE(opened.empty());
}

// A document whose name is in CP949 bytes ("문서.txt"): the editor is given those bytes (the
// real start hands them over as they are: the desktop's own test), the desktop an address that
// percent-encodes them.
TEST_F(CommandsTest, TheEditorAndTheDesktopGetALegacyNameAsItsBytes) {
  TMainForm& f = Form();
  const std::string path = files.Write("\xB9\xAE\xBC\xAD.txt", "text\r\n");
  // The form must keep the name's bytes through PathToQString, so FileName equals the written path
  // exactly.
  ASSERT_TRUE(f.OpenFile(PathToQString(path), -1, -1));
  const TLumView& view = *f.CurrentView;
  ASSERT_EQ(path, view.Doc.FileName);
  f.Settings.Editor = "/usr/bin/editor";
  f.EditCurrentFile();
  ASSERT_EQ(1u, started.size());
  ASSERT_EQ(1, started[0].Arguments.size());
  // Converting the argument back with QStringToPath must give the same bytes, so the round trip
  // through QString loses nothing.
  EXPECT_EQ(view.Doc.FileName, QStringToPath(started[0].Arguments[0]));

  // With no editor the document goes to the desktop. Its URL must carry the name's bytes
  // percent-encoded, checked on the tail of the encoded form.
  f.Settings.Editor.clear();
  f.EditCurrentFile();
  ASSERT_EQ(1u, opened.size());
  EXPECT_TRUE(opened[0].isLocalFile());
  EXPECT_TRUE(opened[0].toEncoded().endsWith("/%B9%AE%BC%AD.txt")) << opened[0].toEncoded().toStdString();
}

TEST_F(CommandsTest, QuilloOffsetStopsAtTheLastLine) {
  TMainForm& f = Form();
  // Three lines are fewer than 20 below the top, so the offset must stop at the start of the last
  // line instead of pointing past the text.
  TLumView& view = Open("short.txt", 3);
  f.Settings.Editor = "Quillo.exe";
  f.EditCurrentFile();
  ASSERT_EQ(1u, started.size());
  const int last = view.LineCount() - 1;
  EXPECT_TRUE(started[0].Arguments.value(0).endsWith(QString("?%1?").arg(view.Doc.LineStart[last])));
}

TEST_F(CommandsTest, WithoutEditorTheDesktopOpensTheDocument) {
  TMainForm& f = Form();
  f.Settings.Editor.clear();
  // Without an editor or a document, nothing is opened and no process starts.
  f.EditCurrentFile();  // nothing to open
  EXPECT_TRUE(opened.empty());
  TLumView& view = Open();
  f.EditCurrentFile();
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(QUrl::fromLocalFile(QString::fromStdString(view.Doc.FileName)), opened[0]);
  EXPECT_TRUE(started.empty());
}

TEST_F(CommandsTest, AnEditorWithoutDocumentStartsBare) {
  TMainForm& f = Form();
  f.Settings.Editor = "/usr/bin/editor";
  f.EditCurrentFile();
  ASSERT_EQ(1u, started.size());
  EXPECT_TRUE(started[0].Arguments.isEmpty());
}

TEST_F(CommandsTest, HelpItemsOpenTheHelpTextsAsDocuments) {
  // The help texts sit under the home folder's help directory, each holding its own name. Each
  // menu item must open its file as an ordinary document.
  std::filesystem::create_directories(home.File("help"));
  for (const char* name : {"LumHelp.txt", "Lumora.txt", "Lum-Up.txt"}) home.Write(std::string("help/") + name, name);
  TMainForm& f = Form();
  const std::pair<const char*, const char*> items[] = {
      {"mnuLumHelp", "help/LumHelp.txt"}, {"mnuLumora", "help/Lumora.txt"}, {"mnuUpdateText", "help/Lum-Up.txt"}};
  for (const auto& [item, file] : items) {
    SCOPED_TRACE(item);
    f.MenuItem(item)->trigger();
    ASSERT_TRUE(f.HasDocument());
    EXPECT_EQ(home.File(file), f.CurrentView->Doc.FileName);
  }
}

TEST_F(CommandsTest, CopyAllCopiesTheWholeTextAndLeavesNoBlock) {
  TMainForm& f = Form();
  TLumView& view = Open("copy.txt", 3);
  f.CopyAll();
  // The copied text keeps the CR LF line ends. startsWith allows whatever follows the third line.
  EXPECT_TRUE(desktop.Clipboard.startsWith("line 1\r\nline 2\r\nline 3"));
  EXPECT_FALSE(view.Doc.HasBlock());
}

TEST_F(CommandsTest, DeleteBlockRemovesTheMarkedText) {
  TMainForm& f = Form();
  TLumView& view = Open("delete.txt", 3);
  view.Doc.BlockStart = 0;
  view.Doc.BlockEnd = 8;
  f.MenuItem("mnuDelBlock")->trigger();
  EXPECT_TRUE(view.Doc.Modified);
  EXPECT_EQ(0, std::string(reinterpret_cast<const char*>(view.Doc.Buffer()), 6).compare("line 2"));
}

TEST_F(CommandsTest, AClickSetsACheckMarkOnce) {
  TMainForm& f = Form();
  TLumView& view = Open();
  // A single trigger must leave the mark set. The pop-up and main menu auto-scroll items share one
  // state, so triggering either one updates both marks.
  f.MenuItem("mnuWordWrap")->trigger();
  EXPECT_TRUE(Checked("mnuWordWrap"));
  EXPECT_EQ(1, f.Settings.Options.WordWrap);
  EXPECT_NE(wrNone, view.WordWrap());
  f.MenuItem("popAutoScroll")->trigger();
  EXPECT_TRUE(view.AutoScroll());
  EXPECT_TRUE(Checked("mnuAutoScroll"));
  EXPECT_TRUE(Checked("popAutoScroll"));
  f.MenuItem("mnuAutoScroll")->trigger();
  EXPECT_FALSE(view.AutoScroll());
  EXPECT_FALSE(Checked("popAutoScroll"));
}

TEST_F(CommandsTest, TheWebPageGoesToTheDesktop) {
  TMainForm& f = Form();
  f.MenuItem("mnuUpdate")->trigger();
  ASSERT_EQ(1u, opened.size());
  // The update item sends an http or https address to the desktop instead of opening it in the
  // window.
  EXPECT_TRUE(opened[0].scheme().startsWith("http"));
}

}  // namespace
}  // namespace lumora::test
