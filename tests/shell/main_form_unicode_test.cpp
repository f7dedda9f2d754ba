// UTF-8 documents in the window: the status bar names them, F2 leaves them alone, and they
// are saved in UTF-8 by Ctrl+S or by the save dialog's "UTF-8 text".
#include <QLabel>

#include "engine/unicode_text.h"
#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;
using test::ReadBytes;

class MainFormUnicode : public MainFormFixture {
 protected:
  // Answers the save dialog with a file and an entry, recording the entry it proposed.
  void AnswerSaveDialog(const std::string& path, const char* filter) {
    TMainForm::FileDialogHook = [this, path, filter](QFileDialog& dialog) {
      preselected = dialog.selectedNameFilter();
      dialog.selectNameFilter(filter);
      return QStringList{Q(path)};
    };
  }
  QString preselected;
};

TEST_F(MainFormUnicode, Utf8DocumentIsNamedAndKeepsItsCode) {
  TMainForm& main = Start();
  main.OpenFile(Q(files.Write("lost.txt", "가 \xE6\x95\xB0\r\n")), -1, -1);  // 数 has no place in KS
  ASSERT_TRUE(main.HasDocument());
  EXPECT_EQ(1, main.CurrentView->Doc.UnkeptChars);

  const std::string text = "가 數\r\n";
  const std::string path = files.Write("u.txt", text);
  main.OpenFile(Q(path), -1, -1);
  EXPECT_EQ(teUtf8, main.CurrentView->Doc.Encoding);
  EXPECT_EQ(0, main.CurrentView->Doc.UnkeptChars);
  EXPECT_EQ("UTF-8", main.StatusPanels[0]->text());
  main.ChangeHanCode();
  EXPECT_EQ(0, main.CurrentView->Doc.HanCode);
  EXPECT_EQ("UTF-8", main.StatusPanels[0]->text());
  main.SwitchLanguage(1);
  EXPECT_EQ("UTF-8", main.StatusPanels[0]->text());

  // Ctrl+S writes the text back in UTF-8, as it is shown.
  TMainForm::FileDialogHook = [](QFileDialog&) -> QStringList {
    ADD_FAILURE() << "no dialog for a plain save";
    return {};
  };
  files.Write("u.txt", "changed");
  main.SaveCommand();
  EXPECT_EQ(text, ReadBytes(path));
  EXPECT_EQ(teUtf8, main.CurrentView->Doc.Encoding);
}

TEST_F(MainFormUnicode, SaveDialogWritesUtf8) {
  const std::string path = files.Write("ks.txt", "\xB0\xA1\xB3\xAA\r\n");  // 가나 in KS
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  AnswerSaveDialog(files.File("u.txt"), "UTF-8 text(*.txt)");
  main.SaveAsCommand();
  EXPECT_EQ("KS text(*.txt)", preselected);
  EXPECT_EQ("가나\r\n", ReadBytes(files.File("u.txt")));
  EXPECT_EQ(files.File("u.txt"), main.CurrentView->Doc.FileName);
  EXPECT_EQ(teUtf8, main.CurrentView->Doc.Encoding);
  EXPECT_EQ("UTF-8", main.StatusPanels[0]->text());

  // A UTF-8 document proposes UTF-8.
  AnswerSaveDialog(files.File("k.txt"), "KS text(*.txt)");
  main.SaveAsCommand();
  EXPECT_EQ("UTF-8 text(*.txt)", preselected);
  EXPECT_EQ("\xB0\xA1\xB3\xAA\r\n", ReadBytes(files.File("k.txt")));
  EXPECT_FALSE(main.CurrentView->Doc.IsUnicode());
}

}  // namespace
}  // namespace lumora
