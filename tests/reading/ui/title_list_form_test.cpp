// The title list window over a real view: building from a capture, going to titles, following
// the reader, its keys, copying and deleting a post, and its settings in "ListType.ini".
#include "reading/ui/title_list_form.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "base/ini_file.h"
#include "reading/title_list.h"
#include "reading_ui_fixture.h"
#include "support/fake_desktop.h"

namespace lumora {
namespace {

class TitleListForm : public test::ReadingUiTest {
 protected:
  TitleListForm() {
    form.CurrentView = [this] { return &view; };
    form.OnMainSetFocus = [this] { ++mainFocused; };
  }
  QStringList Items(int tab) const {
    QStringList items;
    for (int row = 0; row < form.ListBox[tab]->count(); ++row) items << form.ListBox[tab]->item(row)->text();
    return items;
  }
  void ClickRow(int row) {
    QListWidget* list = form.CurrentList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  TTitleListForm form;
  int mainFocused = 0;
};

TEST_F(TitleListForm, BuildsTheFourTabsOfACaptureInEitherCode) {
  for (const char* name : {"capture.txt", "capture_johab.txt"}) {
    Load(test::kReadingData + name);
    form.ShowTitleList(false);
    EXPECT_EQ(form.ListFileName, view.Doc.FileName);
    EXPECT_EQ(Items(0).size(), 12) << name;
    EXPECT_EQ(Items(0).first(), QStringLiteral("☞ 현재 문서 위치로 가기"));
    EXPECT_EQ(Items(0)[2], QStringLiteral("둘째 글")) << name;  // the Johab titles are shown in KS
    EXPECT_EQ(Items(1).size(), 9);
    EXPECT_EQ(Items(2), QStringList({QStringLiteral("☞ 현재 문서 위치로 가기"), QStringLiteral("자료 파일")}));
    EXPECT_EQ(Items(3).size(), 3);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("제목 목록 (1 / 12)"));
    EXPECT_EQ(form.TabSet->tabText(2), QStringLiteral("자료실"));
  }
}

TEST_F(TitleListForm, ClickingATitleMovesTheViewAndItemZeroReturns) {
  Load(test::kReadingData + "capture.txt");
  form.ShowTitleList(false);
  ClickRow(2);  // "둘째 글", shown from line 7
  EXPECT_EQ(view.TopLine(), 6);
  EXPECT_EQ(view.PrevTopLine, 0);  // a jump is not a scroll: find goes on from where it was
  ClickRow(4);                     // the mail from line 17
  EXPECT_EQ(view.TopLine(), 16);
  ClickRow(0);
  EXPECT_EQ(view.TopLine(), 0);
}

TEST_F(TitleListForm, FollowsTheReaderAndRebuildsOnlyWhenNeeded) {
  Load(test::kReadingData + "capture.txt");
  form.ShowTitleList(false);
  form.CurrentList()->setCurrentRow(5);
  view.ShowText(1);  // above the first title: the selection stays
  form.ShowTitleList(false);
  EXPECT_EQ(form.CurrentList()->currentRow(), 5);
  view.ShowText(9);  // between the titles of lines 7 and 13
  form.ShowTitleList(false);
  EXPECT_EQ(form.CurrentList()->currentRow(), 2);

  // A stale list is rebuilt; then item 0 goes back to the top line of the rebuild.
  form.ShowTitleList(true);
  EXPECT_EQ(form.TitleOffsets[0][0], view.Doc.LineStart[9]);

  view.Clear();
  form.ShowTitleList(false);
  EXPECT_EQ(Items(0).size(), 1);
  EXPECT_TRUE(form.ListFileName.empty());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("제목 목록 (1 / 1)"));
}

TEST_F(TitleListForm, ListKeys) {
  Load(test::kReadingData + "capture.txt");
  form.ShowTitleList(false);
  QListWidget* all = form.CurrentList();
  all->setCurrentRow(3);
  QTest::keyClick(all, Qt::Key_Return);
  EXPECT_EQ(view.TopLine(), 12);
  EXPECT_FALSE(form.isVisible());

  form.ShowTitleList(false);
  QTest::keyClick(form.CurrentList(), Qt::Key_Tab);
  QTest::keyClick(form.CurrentList(), Qt::Key_T);
  QTest::keyClick(form.CurrentList(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(mainFocused, 3);
  EXPECT_EQ(form.CurrentTab(), 0);
  QTest::keyClick(form.CurrentList(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentTab(), 1);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("제목 목록 (1 / 9)"));
  EXPECT_TRUE(form.ListBox[1]->isEnabled());
  EXPECT_FALSE(form.ListBox[0]->isEnabled());
  for (int i = 0; i < 3; ++i) QTest::keyClick(form.CurrentList(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentTab(), 0);  // after the last tab, the first
  QTest::keyClick(form.CurrentList(), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TitleListForm, CopiesTitlesAndPostsAndDeletesAPost) {
  test::TFakeDesktop& desktop = test::UseFakeDesktop();
  Load(test::kReadingData + "capture.txt");
  form.ShowTitleList(false);
  form.popCopyListTitle->trigger();
  EXPECT_TRUE(desktop.Clipboard.startsWith(QStringLiteral("첫 번째 게시물\r\n둘째 글\r\n자료 파일\r\n")));

  form.CurrentList()->setCurrentRow(0);
  desktop.Clipboard.clear();
  QTest::keyClick(form.CurrentList(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(desktop.Clipboard.isEmpty());  // item 0 is no post

  form.CurrentList()->setCurrentRow(1);  // lines 3 to 6
  QTest::keyClick(form.CurrentList(), Qt::Key_C, Qt::ControlModifier);
  const QString post = desktop.Clipboard;
  EXPECT_TRUE(post.startsWith(QStringLiteral("No.0001 Title      : 첫 번째 게시물\r\n----\r\n게 시 자 : 홍길동")));
  EXPECT_FALSE(post.contains(QStringLiteral("둘째")));
  EXPECT_FALSE(view.Doc.HasBlock());

  const int lines = view.LineCount();
  form.popDelListText->trigger();
  EXPECT_EQ(view.LineCount(), lines - 4);
  EXPECT_TRUE(view.Doc.Modified);
  EXPECT_EQ(Items(0).size(), 11);
  EXPECT_EQ(form.CurrentList()->currentRow(), 1);
  EXPECT_EQ(form.CurrentList()->currentItem()->text(), QStringLiteral("둘째 글"));
}

TEST_F(TitleListForm, BlankRemovalRefreshesTheList) {
  LoadText(test::Ks("Subject: a  \t b   c\r\n보낸이 : 누구\r\n"));
  form.ShowTitleList(false);
  EXPECT_EQ(Items(3)[1], QStringLiteral("a  \t b   c"));
  form.popListDelSpc->trigger();
  EXPECT_EQ(Items(3)[1], QStringLiteral("a b c"));
}

// A document past the first slice is built from the event loop: the window answers meanwhile,
// Cancel keeps what was found, and Refresh builds the whole list again.
TEST_F(TitleListForm, ALongDocumentBuildsWhileTheWindowAnswersAndCancelStopsIt) {
  std::string text;
  for (int post = 0; post < 1500; ++post) {
    text += "No.0001 Title      : title of post " + std::to_string(post) + "\r\n----\r\n";
    text += test::Ks("게 시 자 : 홍길동   날짜 : 1999/01/02") + "\r\n";
    for (int line = 0; line < 20; ++line) text += std::string(100, 'x') + "\r\n";
  }
  LoadText(text);
  const size_t titles = lumora::BuildTitleList(view.Doc, ListTypeTables(), false).Entries.size();
  ASSERT_EQ(1500u, titles);

  form.ShowTitleList(false);
  ASSERT_TRUE(form.Building());
  EXPECT_TRUE(form.CancelButton->isVisible());
  QTest::keyClick(form.CurrentList(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentTab(), 1);
  QTest::mouseClick(form.CancelButton, Qt::LeftButton);
  EXPECT_FALSE(form.Building());
  EXPECT_FALSE(form.CancelButton->isVisible());
  EXPECT_EQ(form.ListFileName, view.Doc.FileName);  // no new build at the next showing
  form.ShowTitleList(false);
  EXPECT_FALSE(form.Building());
  EXPECT_LT(size_t(Items(0).size()), titles + 1);

  form.RefreshList();
  while (form.Building()) QApplication::processEvents();
  EXPECT_EQ(size_t(Items(0).size()), titles + 1);
  EXPECT_EQ(Items(1)[1500], QStringLiteral("title of post 1499"));
}

// A document that changes under a build ends it; the next showing builds again.
TEST_F(TitleListForm, ABuildOfATextThatChangedIsDropped) {
  std::string text;
  for (int line = 0; line < 30000; ++line) text += std::string(60, 'x') + "\r\n";
  LoadText(text);
  form.ShowTitleList(false);
  ASSERT_TRUE(form.Building());
  LoadText(test::Ks("게 시 자 : 홍길동\r\n"));
  while (form.Building()) QApplication::processEvents();
  EXPECT_TRUE(form.ListFileName.empty());
}

TEST_F(TitleListForm, SettingsAreWrittenAtDestructionAndReadAtCreation) {
  {
    TTitleListForm first;
    EXPECT_EQ(first.PositionMode(), 1);  // defaults: the default position, on top
    EXPECT_TRUE(first.TopWindow());
    first.popPos[3]->trigger();
    first.SetTopWindow(false);
    first.popListDelSpc->setChecked(true);
    first.popSaveSize->setChecked(true);
    first.resize(300, 200);
  }
  const TIniFile ini(ListTypeFileName());
  EXPECT_EQ(ini.ReadInteger("Window", "SavePos", -1), 3);
  EXPECT_EQ(ini.ReadInteger("Window", "TopWindow", -1), 0);
  EXPECT_EQ(ini.ReadInteger("Window", "SaveSize", -1), 1);
  EXPECT_EQ(ini.ReadInteger("Window", "Width", -1), 300);
  EXPECT_EQ(ini.ReadInteger("Option", "DelListSpace", -1), 1);
  EXPECT_FALSE(ini.ReadString("Font", "FontName", "").empty());

  TTitleListForm second;
  EXPECT_EQ(second.PositionMode(), 3);
  EXPECT_TRUE(second.popPos[3]->isChecked());
  EXPECT_FALSE(second.TopWindow());
  EXPECT_TRUE(second.popListDelSpc->isChecked());
  EXPECT_EQ(second.width(), 300);
  EXPECT_EQ(second.height(), 200);
}

}  // namespace
}  // namespace lumora
