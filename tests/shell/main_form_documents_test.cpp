// Documents on tabs, the recent list with its places, packages, neighbours, deleting and the
// open dialog, driven through the real main window.
#include <QAction>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "main_form_fixture.h"
#include "render/path_text.h"
#include "support/fake_desktop.h"

namespace lumora {
namespace {

using test::MainFormFixture;

// The class adds nothing to the fixture; it only gives these tests their own suite name.
class MainFormDocuments : public MainFormFixture {};

TEST_F(MainFormDocuments, ThreeClosedDocumentsLeadTheRecentListInTheOrderTheyClosed) {
  const std::string a = files.Write("a.txt", Lines(200)), b = files.Write("b.txt", Lines(200)),
                    c = files.Write("c.txt", Lines(200));
  TMainForm& main = Start();
  main.show();
  for (const std::string& path : {a, b, c}) ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  EXPECT_EQ(3, main.TabSetFileName->count());
  EXPECT_TRUE(main.TabSetFileName->isVisible());
  main.CurrentView->ShowText(12);
  // The place recorded is the byte offset where the top line starts, which is what the recent list
  // stores, not a line number.
  const int place = main.CurrentView->Doc.LineStart[main.CurrentView->TopLine()];

  // Closing removes the current document, c, and the previous tab, b, becomes current.
  EXPECT_TRUE(main.CloseDocument());  // c; b is current now
  EXPECT_EQ(b, Opened());
  EXPECT_TRUE(main.CloseDocument());
  // With one document left the tab bar hides. With none, a further close returns false and the
  // title is the bare one.
  EXPECT_FALSE(main.TabSetFileName->isVisible());
  EXPECT_FALSE(main.CloseDocument());
  EXPECT_FALSE(main.HasDocument());
  EXPECT_EQ("Lumora 2.47 p2", main.windowTitle());
  EXPECT_EQ((std::vector<std::string>{a, b, c}), RecentNames());
  EXPECT_EQ(place, main.Settings.RecentFiles[2].Pos);

  // Opened again, c starts where it was left.
  ASSERT_TRUE(main.OpenFile(Q(c), -1, -1));
  EXPECT_EQ(12, main.CurrentView->TopLine());
}

TEST_F(MainFormDocuments, ClosingTheWindowStoresEveryDocumentTheCurrentOneFirst) {
  const std::string a = files.Write("a.txt", "a\r\n"), b = files.Write("b.txt", "b\r\n"),
                    c = files.Write("c.txt", "c\r\n");
  TMainForm& main = Start();
  for (const std::string& path : {a, b, c}) main.OpenFile(Q(path), -1, -1);
  main.show();
  // Clicking the second tab makes b current. On close the ini must list b first, then c, then a,
  // under LastFile with numbered keys starting at 1.
  QTest::mouseClick(main.TabSetFileName, Qt::LeftButton, {}, main.TabSetFileName->tabRect(1).center());
  EXPECT_EQ(b, Opened());
  main.close();
  const TIniFile ini = WrittenIni();
  EXPECT_EQ(3, ini.ReadInteger("LastFile", "FileCount", 0));
  EXPECT_EQ(b, ini.ReadString("LastFile", "File1", ""));
  EXPECT_EQ(c, ini.ReadString("LastFile", "File2", ""));
  EXPECT_EQ(a, ini.ReadString("LastFile", "File3", ""));
}

TEST_F(MainFormDocuments, OpeningAFileOnATabReadsItAgainAtItsPlace) {
  const std::string a = files.Write("a.txt", Lines(300)), b = files.Write("b.txt", Lines(10));
  TMainForm& main = Start();
  main.OpenFile(Q(a), -1, -1);
  TLumView* first = main.CurrentView;
  first->ShowText(40);
  main.OpenFile(Q(b), -1, -1);
  // Writing "LINE" for "line" keeps every line the same length, so the line offsets, and with them
  // the stored place, stay valid.
  files.Write("a.txt", Lines(300, "LINE"));                        // changed, the places the same
  ASSERT_TRUE(main.OpenFile(Q(files.Path() + "/A.TXT"), -1, -1));  // the tab's file, whatever the case
  EXPECT_EQ(2, main.TabSetFileName->count());
  EXPECT_EQ(first, main.CurrentView);
  EXPECT_EQ(40, first->TopLine());
  EXPECT_EQ(0, std::string(reinterpret_cast<const char*>(first->Doc.Buffer())).find("LINE 1\r"));
}

// An open builds the line index once, at the width of the view it is shown in.
TEST_F(MainFormDocuments, AnOpenBuildsTheLineIndexOnceAtTheViewsWidth) {
  // Real prose over 4000 bytes gives enough lines for the index to depend on the wrap width.
  std::ifstream prose(std::string(LUMORA_TEST_DATA) + "/prose/ko-coreutils.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(prose)), std::istreambuf_iterator<char>());
  ASSERT_GT(text.size(), 4000u);
  const std::string a = files.Write("a.txt", text), b = files.Write("b.txt", text);
  TMainForm& main = Start();
  main.show();
  // A view not yet in the map counts 0 builds through the map's default.
  std::map<const TLumView*, int> builds;       // of each view's document so far
  // The first open uses the window's first view, b gets a new tab, and a is read again on its own
  // tab. Each open must add exactly one build.
  for (const std::string& path : {a, b, a}) {  // a window's first view, a new tab, a tab read again
    SCOPED_TRACE(path);
    ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
    const TLumView& view = *main.CurrentView;
    EXPECT_EQ(builds[&view] + 1, view.Doc.IndexBuilds());
    builds[&view] = view.Doc.IndexBuilds();
    // The wrap columns must be the view's wrap size clamped to 2 through kMaxWrapCols, the width
    // of the view it is shown in.
    EXPECT_EQ(std::clamp(view.GetWordWrapSize(), 2, kMaxWrapCols), view.Doc.WrapCols);
  }
}

TEST_F(MainFormDocuments, WithoutMultiWinTheNextFileReplacesTheOneOnShow) {
  // MultiWin=0 makes each open reuse the single view instead of adding a tab.
  WriteIni("[Option]\r\nMultiWin=0\r\n");
  const std::string a = files.Write("a.txt", Lines(100)), b = files.Write("b.txt", Lines(10));
  TMainForm& main = Start();
  main.OpenFile(Q(a), -1, -1);
  TLumView* view = main.CurrentView;
  view->ShowText(5);
  const int place = view->Doc.LineStart[5];
  ASSERT_TRUE(main.OpenFile(Q(b), -1, -1));
  EXPECT_EQ(1, main.TabSetFileName->count());
  EXPECT_EQ(view, main.CurrentView);
  EXPECT_EQ(b, Opened());
  EXPECT_EQ("b.txt", main.TabSetFileName->tabText(0));
  ASSERT_EQ(2u, main.Settings.RecentFiles.size());
  EXPECT_EQ(a, main.Settings.RecentFiles[1].FileName);
  EXPECT_EQ(place, main.Settings.RecentFiles[1].Pos);

  // A file that cannot be opened takes the document on show with it.
  EXPECT_FALSE(main.OpenFile(Q(files.File("missing.txt")), -1, -1));
  // The failed open also closes the document that was on show, leaving no tab.
  EXPECT_FALSE(main.HasDocument());
  EXPECT_EQ(0, main.TabSetFileName->count());
}

TEST_F(MainFormDocuments, APackageOpensItsFilesFromItsOwnFolder) {
  files.Write("a.txt", "a\r\n");
  files.Write("B.txt", "b\r\n");
  // The package lists a path from another machine, an empty line and a name with trailing spaces.
  // Each name must resolve in the package's own folder, with the blank line skipped and the spaces
  // trimmed.
  const std::string package = files.Write("list.lumo", "C:\\x\\a.txt\r\n\r\nb.txt  \r\n");
  TMainForm& main = Start();
  // answers queues the button the next message box returns; Yes opens the file as a package.
  answers = {QMessageBox::Yes};
  EXPECT_TRUE(main.OpenFile(Q(package), -1, -1));
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QString::fromUtf8("주의"), boxes[0].Caption);
  EXPECT_EQ(QString::fromUtf8("루모 꾸러미 형식입니다.\r\n꾸러미형식으로 열겠습니까?"), boxes[0].Text);
  ASSERT_EQ(2, main.TabSetFileName->count());
  EXPECT_EQ("a.txt", main.TabSetFileName->tabText(0));
  EXPECT_EQ("B.txt", main.TabSetFileName->tabText(1));  // opened by the spelling on disk
  const auto recent = RecentNames();
  // The package file itself enters the recent list.
  EXPECT_NE(recent.end(), std::find(recent.begin(), recent.end(), package));

  answers = {QMessageBox::No};  // the package as a document of its own
  EXPECT_TRUE(main.OpenFile(Q(package), -1, -1));
  EXPECT_EQ(package, Opened());
  // Cancel opens nothing. The open fails and the three tabs remain: the two files and the package
  // opened as text.
  answers = {QMessageBox::Cancel};
  EXPECT_FALSE(main.OpenFile(Q(package), -1, -1));
  EXPECT_EQ(3, main.TabSetFileName->count());
}

TEST_F(MainFormDocuments, APackageNamingMissingFilesOrItselfOpensTheRest) {
  files.Write("b.txt", "b\r\n");
  // The package uses LF-only line ends and names a missing file and itself.
  const std::string package = files.Write("self.lumo", "missing.txt\nself.lumo\nb.txt\n");
  TMainForm& main = Start();
  answers = {QMessageBox::Yes};
  EXPECT_TRUE(main.OpenFile(Q(package), -1, -1));
  // The first box is the package question. The second reports the missing file, with its full path
  // as the caption, and the remaining names still open.
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(Q(files.File("missing.txt")), boxes[1].Caption);
  EXPECT_EQ(QString::fromUtf8("파일을 열 수 없습니다."), boxes[1].Text);
  ASSERT_EQ(2, main.TabSetFileName->count());  // the package as text, and b.txt
  EXPECT_EQ("self.lumo", main.TabSetFileName->tabText(0));
  EXPECT_EQ("b.txt", main.TabSetFileName->tabText(1));
}

TEST_F(MainFormDocuments, AFirstOpenTakesThePlaceOfARecentFileWithASimilarName) {
  test::TempFolder old;
  const std::string text = Lines(300);
  const size_t place = text.find("line 100\r");
  WriteIni("[LastFile]\r\nFileCount=2\r\nFile1=" + old.File("other.txt") +
           "\r\nPos1=0\r\nFile2=" + old.File("mynotes.txt") + "\r\nPos2=" + std::to_string(place) + "\r\n");
  const std::string notes = files.Write("notes.txt", text);
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(notes), -1, -1));
  EXPECT_EQ(99, main.CurrentView->TopLine());
  EXPECT_EQ((std::vector<std::string>{notes, old.File("other.txt")}), RecentNames());
}

TEST_F(MainFormDocuments, ARecentEntryWhoseFileVanishedOpensTheNearOneOrIsReported) {
  test::TempFolder other;
  const std::string near = other.Write("diary.txt", Lines(5));
  // File1 names a diary.txt that does not exist. File2 names a diary.txt in another folder.
  WriteIni("[LastFile]\r\nFileCount=2\r\nFile1=" + files.File("diary.txt") + "\r\nFile2=" + near + "\r\n");
  TMainForm& main = Start();
  main.show();
  // The recent menu is filled when it is about to show.
  emit main.RecentFilesMenu->aboutToShow();
  ASSERT_EQ(2, main.RecentFilesMenu->actions().size());
  // Triggering the vanished entry opens the existing diary.txt without a message, and only that
  // file stays in the list.
  main.RecentFilesMenu->actions()[0]->trigger();
  EXPECT_EQ(near, Opened());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ((std::vector<std::string>{near}), RecentNames());

  // Nothing near: the failure is reported and the entry leaves the list.
  main.CloseDocument();
  // With the other copy removed there is nothing near, so the open fails with a message and the
  // entry leaves the list.
  std::filesystem::remove(near);
  emit main.RecentFilesMenu->aboutToShow();
  main.RecentFilesMenu->actions()[0]->trigger();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QString::fromUtf8("파일을 열 수 없습니다."), boxes[0].Text);
  EXPECT_TRUE(RecentNames().empty());
}

TEST_F(MainFormDocuments, NeighboursFollowTheFolderInCaseInsensitiveOrder) {
  // Mixed-case names, other extensions, a file without an extension, a hidden file and a folder
  // named d.txt. The expected walk keeps readme and skips c.xyz, the hidden file and the folder.
  for (const char* name : {"A.TXT", "b.cpp", "C.txt", "c.xyz", "readme", ".hidden.txt"}) files.Write(name, "x\r\n");
  std::filesystem::create_directory(files.File("d.txt"));
  TMainForm& main = Start();
  main.OpenFile(Q(files.File("A.TXT")), -1, -1);
  // At the first file the backward hint is the first-document message, and stepping back stays on
  // A.TXT.
  EXPECT_EQ(QString::fromUtf8("처음 문서입니다."), main.NeighbourHint(-1));
  main.OpenNeighbourFile(-1);
  EXPECT_EQ(files.File("A.TXT"), Opened());
  std::vector<std::string> visited;
  // Four steps forward give three neighbours in case-insensitive order; the fourth stays on
  // readme, the last one.
  for (int i = 0; i < 4; ++i) {
    main.OpenNeighbourFile(+1);
    visited.push_back(Opened());
  }
  EXPECT_EQ(
      (std::vector<std::string>{files.File("b.cpp"), files.File("C.txt"), files.File("readme"), files.File("readme")}),
      visited);
  EXPECT_EQ(QString::fromUtf8("마지막 문서입니다."), main.NeighbourHint(+1));
  // From readme the backward hint is the neighbour's plain name.
  EXPECT_EQ("C.txt", main.NeighbourHint(-1));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormDocuments, WithoutDocumentNextOpensTheFirstFileOfTheCurrentFolder) {
  files.Write("b.txt", "b\r\n");
  files.Write("a.txt", "a\r\n");
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder is switched only while the form starts and takes the step, then restored
  // before the checks.
  std::filesystem::current_path(files.Path());
  TMainForm& main = Start();
  main.OpenNeighbourFile(+1);
  std::filesystem::current_path(before);
  // Canonical paths hide differences in spelling. a.txt comes first although it was written after
  // b.txt.
  EXPECT_EQ(std::filesystem::canonical(files.File("a.txt")).string(), std::filesystem::canonical(Opened()).string());
}

TEST_F(MainFormDocuments, DeletingAsksThenClosesAndOpensTheNextFile) {
  // NextFile=1 makes a delete open the next file in its place.
  WriteIni("[Option]\r\nNextFile=1\r\n");
  const std::string a = files.Write("a.txt", "a\r\n"), b = files.Write("b.txt", "b\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(a), -1, -1);
  answers = {QMessageBox::No};
  // Passing true removes the file from disk directly. Leaving the argument out, or passing false,
  // sends it to the trash, as the following tests show.
  main.DeleteCurrentFile(true);
  EXPECT_TRUE(std::filesystem::exists(a));
  EXPECT_EQ(a, Opened());

  // With Yes, a is deleted and b opens in the only tab. The recent list then holds only b, so the
  // deleted file is not kept.
  answers = {QMessageBox::Yes};
  main.DeleteCurrentFile(true);
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_EQ(b, Opened());
  EXPECT_EQ(1, main.TabSetFileName->count());
  EXPECT_EQ((std::vector<std::string>{b}), RecentNames());
}

TEST_F(MainFormDocuments, DeletingWithoutDirectGoesToTheTrash) {
  // The fake desktop records every path sent to the trash.
  test::TFakeDesktop& desktop = test::UseFakeDesktop();
  const std::string a = files.Write("a.txt", "gone\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(a), -1, -1);
  answers = {QMessageBox::Yes};
  main.DeleteCurrentFile();
  EXPECT_FALSE(std::filesystem::exists(a));
  // Without NextFile the document simply closes.
  EXPECT_FALSE(main.HasDocument());
  EXPECT_EQ((std::vector<std::string>{a}), desktop.Trashed);
}

// Names in CP949 bytes ("문서.txt", "자료.txt"), as old archives hold them: the file goes to the
// trash under its own bytes (the trash records them as they are: the trash's own test), and the
// next one opens.
TEST_F(MainFormDocuments, ALegacyNameGoesToTheTrashAsItsBytes) {
  WriteIni("[Option]\r\nNextFile=1\r\n");
  test::TFakeDesktop& desktop = test::UseFakeDesktop();
  const std::string a = files.Write("\xB9\xAE\xBC\xAD.txt", "gone\r\n");
  const std::string b = files.Write("\xC0\xDA\xB7\xE1.txt", "next\r\n");
  TMainForm& main = Start();
  main.OpenFile(PathToQString(a), -1, -1);
  answers = {QMessageBox::Yes};
  main.DeleteCurrentFile(false);
  EXPECT_FALSE(std::filesystem::exists(a));
  // The trash must record the exact bytes of the name, and the second file opens next.
  EXPECT_EQ((std::vector<std::string>{a}), desktop.Trashed);
  EXPECT_EQ(b, Opened());
}

// A file the trash cannot take stays, and so does its document; the user is told.
TEST_F(MainFormDocuments, AFileTheTrashRefusesStaysOpenWithAMessage) {
  test::TFakeDesktop& desktop = test::UseFakeDesktop();
  // Succeeds=false makes the fake trash refuse the file.
  desktop.Succeeds = false;
  const std::string a = files.Write("a.txt", "kept\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(a), -1, -1);
  answers = {QMessageBox::Yes};
  main.DeleteCurrentFile(false);
  EXPECT_TRUE(std::filesystem::exists(a));
  EXPECT_EQ(a, Opened());
  // The first box is the confirmation and the second is the warning that the file stays.
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(QMessageBox::Warning, boxes[1].Icon);
  EXPECT_EQ(
      QStringLiteral("'a.txt' 파일을 휴지통으로 보낼 수 없습니다. 이 디스크에 사용자 전용 휴지통 폴더가 없거나 쓸 "
                     "수 없습니다. 파일은 그대로 있습니다."),
      boxes[1].Text);
}

TEST_F(MainFormDocuments, TheOpenDialogFiltersPreviewsAndOpensEveryChosenFile) {
  const std::string a = files.Write("a.txt", std::string(10000, 'x') + "\r\n");
  const std::string b = files.Write("b.txt", "b\r\n");
  TMainForm& main = Start();
  QStringList filters;
  int previewed = -1;
  // The hook stands in for running the dialog: it reads the filters, emits currentChanged as a
  // selection would, and returns both files as chosen.
  TMainForm::FileDialogHook = [&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    emit dialog.currentChanged(Q(a));
    // The preview loads into LumView1. a.txt has 10002 bytes, yet the preview's length must lie in
    // 4001 through 4100, so only its start is read.
    previewed = main.LumView1->Doc.TextLength;
    return QStringList{Q(a), Q(b)};
  };
  main.RunOpenDialog();
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_TRUE(filters[0].startsWith("All supported format (*.txt *.cap"));
  EXPECT_TRUE(filters.last().startsWith(QString::fromUtf8("Lumo 문서 꾸러미 (*.lumo)")));
  EXPECT_GE(4100, previewed);
  EXPECT_LT(4000, previewed);
  // Once the dialog ends the preview's buffer is released, both files open, and b, opened last, is
  // current.
  EXPECT_EQ(nullptr, main.LumView1->Doc.Buffer());
  EXPECT_EQ(2, main.TabSetFileName->count());
  EXPECT_EQ(b, Opened());
}

// Until the dialog has been used it starts in the folder of the document on show; then in
// the folder of the file chosen last.
TEST_F(MainFormDocuments, TheOpenDialogStartsWhereTheDocumentLies) {
  std::filesystem::create_directories(files.Path() + "/deep");
  std::filesystem::create_directories(files.Path() + "/other");
  const std::string a = files.Write("deep/a.txt", "a\r\n"), b = files.Write("other/b.txt", "b\r\n");
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(a), -1, -1));
  QStringList folders;
  TMainForm::FileDialogHook = [&](QFileDialog& dialog) {
    folders << dialog.directory().absolutePath();
    // The first run picks b and the second picks nothing. The folders must be deep, from the
    // document on show, then other, from b.
    return folders.size() == 1 ? QStringList{Q(b)} : QStringList{};
  };
  main.RunOpenDialog();
  main.RunOpenDialog();
  EXPECT_EQ((QStringList{Q(files.Path() + "/deep"), Q(files.Path() + "/other")}), folders);
}

// Names in CP949 bytes of one length ("문서.txt", "자료.txt"), which UTF-8 would spell alike:
// the open dialog lists both, shows them decoded and opens the one chosen.
TEST_F(MainFormDocuments, TheOpenDialogListsShowsAndOpensLegacyNames) {
  files.Write("\xB9\xAE\xBC\xAD.txt", "first\r\n");
  const std::string b = files.Write("\xC0\xDA\xB7\xE1.txt", "second\r\n");
  TMainForm& main = Start();
  QStringList shown;
  TMainForm::FileDialogHook = [&](QFileDialog& dialog) {
    // The dialog is shown on the real folder, and the test waits up to 5000 ms for both entries to
    // be listed.
    dialog.setDirectory(Q(files.Path()));
    dialog.show();
    auto* list = dialog.findChild<QListView*>("listView");
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 5000));
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
    QModelIndex chosen;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
      // The delegate's display text is what the list shows. Matching it against the decoded name
      // picks the row to choose.
      shown << delegate->displayText(index.data(), QLocale());
      if (shown.last() == QString::fromUtf8("자료.txt")) chosen = index;
    }
    list->setCurrentIndex(chosen);
    QTest::keyClick(list, Qt::Key_Return);
    // Return accepts the dialog on the chosen row. Only an accepted dialog hands back its selected
    // files.
    return dialog.result() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  };
  main.RunOpenDialog();
  EXPECT_EQ((QStringList{QString::fromUtf8("문서.txt"), QString::fromUtf8("자료.txt")}), shown);
  EXPECT_EQ(b, Opened());
}

}  // namespace
}  // namespace lumora
