// The find window over a real view: find next with match case, whole word and direction, the
// history and its file, completion while typing, and the refused long word.
#include "reading/ui/find_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/program_home.h"
#include "reading_ui_fixture.h"

namespace lumora {
namespace {

class FindForm : public test::ReadingUiTest {
 protected:
  FindForm() {
    form.CurrentView = [this] { return &view; };
  }
  // Types the word and presses Enter in the word box; keys go where the user's go, to the
  // combo box.
  void Find(const QString& word) {
    form.EditWord->setEditText(word);
    QTest::keyClick(form.EditWord, Qt::Key_Return);
  }
  std::vector<int> Search(const QString& word, int times) {
    std::vector<int> lines;
    for (int i = 0; i < times; ++i) {
      Find(word);
      lines.push_back(boxes.empty() ? view.Doc.BlockStartLine : -1);
      boxes.clear();
    }
    return lines;
  }

  TFindForm form;
};

TEST_F(FindForm, FindNextWithItsOptions) {
  LoadText("abc first\r\nxabc abcx\r\nABC twice ABC\r\n(abc)\r\nabc_d\r\nAbc\r\n");
  form.show();
  // Line 0 is not searched from a document opened at its start; no second match in a line.
  EXPECT_EQ(Search("abc", 6), std::vector<int>({1, 2, 3, 4, 5, -1}));
  EXPECT_EQ(view.PrevTopLine, 5);
  Find("abc");
  EXPECT_EQ(boxes, std::vector<QString>({QStringLiteral("에러: 더이상 단어를 찾을 수 없습니다.")}));
  EXPECT_EQ(view.PrevTopLine, 5);  // a failure keeps the place
  boxes.clear();

  view.PrevTopLine = 0;
  form.chkWholeWord->setChecked(true);
  EXPECT_EQ(Search("abc", 5), std::vector<int>({2, 3, 4, 5, -1}));

  view.PrevTopLine = 0;
  form.chkWholeWord->setChecked(false);
  form.chkMatchCase->setChecked(true);
  EXPECT_EQ(Search("ABC", 2), std::vector<int>({2, -1}));

  QTest::mouseClick(form.chkFindDown2, Qt::LeftButton);
  EXPECT_TRUE(form.chkFindDown2->isChecked());
  view.PrevTopLine = 5;
  // Up from line 0 searches line 0 again: the search never wraps.
  EXPECT_EQ(Search("abc", 5), std::vector<int>({4, 3, 1, 0, 0}));
}

TEST_F(FindForm, KeypadEnterFindsLikeEnter) {
  LoadText("first\r\nneedle\r\n");
  form.show();
  form.EditWord->setEditText("needle");
  QTest::keyClick(form.EditWord, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(view.Doc.HasBlock());
  EXPECT_EQ(1, view.Doc.BlockStartLine);
}

TEST_F(FindForm, TheMatchIsSelectedAndScrolledIntoView) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += "\t" + std::string(100, '.') + "target\r\n";
  LoadText(text);
  Find("target");
  const int line = 40;
  EXPECT_EQ(view.Doc.BlockStartLine, line);
  EXPECT_EQ(view.Doc.BlockStart, view.Doc.LineStart[line] + 101);  // the tab is one byte
  EXPECT_EQ(view.Doc.BlockEnd - view.Doc.BlockStart, 6);
  EXPECT_EQ(view.TopLine(), view.LineCount() - view.PageLines);  // the last full page
  EXPECT_EQ(view.PrevTopLine, line);
  // The match ends at the right edge: column of the tab (4) + 100 dots + 6 bytes.
  EXPECT_EQ(view.LeftCol(), 4 + 100 + 6 - view.PageCols);
}

TEST_F(FindForm, HangulAndJohabDocuments) {
  const std::string path = files.Write("johab.txt", test::Johab("처음 줄\r\n가나다 라마\r\n"));
  ASSERT_EQ(view.LoadFromFile(QString::fromStdString(path), 1), 1);
  Find(QStringLiteral("라마"));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(view.Doc.BlockStartLine, 1);
  EXPECT_EQ(view.Doc.BlockStart, view.Doc.LineStart[1] + 7);
}

TEST_F(FindForm, HistoryKeepsTwentyWordsAndSurvivesInItsFile) {
  form.show();  // no document: the words still go to the history
  for (int i = 1; i <= 21; ++i) Find(QString("word%1").arg(i));
  Find("WORD20");
  ASSERT_EQ(form.EditWord->count(), 20);
  EXPECT_EQ(form.EditWord->itemText(0), "WORD20");
  EXPECT_EQ(form.EditWord->itemText(1), "word21");
  EXPECT_EQ(form.EditWord->itemText(19), "word2");  // word1, the oldest, is gone
  QTest::mouseClick(form.NoButton, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  const std::string file = test::ReadBytes(HomeFilePath("FindWord.his"));
  EXPECT_EQ(file.substr(0, 16), "WORD20\r\nword21\r\n");

  TFindForm again;
  ASSERT_EQ(again.EditWord->count(), 20);
  EXPECT_EQ(again.EditWord->itemText(0), "WORD20");
}

TEST_F(FindForm, CompletesFromTheHistoryWhileTyping) {
  Find("abcd");
  form.EditWord->setEditText("");
  form.show();
  QLineEdit* edit = form.EditWord->lineEdit();
  QComboBox* box = form.EditWord;
  QTest::keyClicks(box, "ab");
  EXPECT_EQ(edit->text(), "abcd");
  EXPECT_EQ(edit->selectedText(), "cd");
  QTest::keyClick(box, Qt::Key_Backspace);  // removes the completion only
  EXPECT_EQ(edit->text(), "ab");
  QTest::keyClick(box, Qt::Key_Right);  // at the end: completes again
  EXPECT_EQ(edit->text(), "abcd");
  QTest::keyClick(box, Qt::Key_X);  // typing replaces the completion
  EXPECT_EQ(edit->text(), "abx");
}

TEST_F(FindForm, AWordOfMoreThan1023BytesIsRefused) {
  LoadText("x\r\ny\r\n");
  Find(QString(1023, 'a'));  // searched, and not found
  EXPECT_EQ(boxes, std::vector<QString>({QStringLiteral("에러: 더이상 단어를 찾을 수 없습니다.")}));
  Find(QString(1024, 'a'));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], QStringLiteral("에러: 찾을 단어는 1023바이트보다 길 수 없습니다."));
  EXPECT_EQ(form.EditWord->count(), 1);  // not kept in the history
  EXPECT_EQ(form.EditWord->itemText(0).size(), 1023);
}

}  // namespace
}  // namespace lumora
