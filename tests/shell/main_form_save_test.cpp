// Saving the document or a block in KS, KSSM and Shift-JIS, overwriting or appending, the
// failures that must lose nothing, and the code change.
#include <sys/stat.h>

#include <QLabel>
#include <QTabBar>
#include <filesystem>

#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;
using test::ReadBytes;

const std::string kGa = "\xB0\xA1";       // "가" in KS
const std::string kGaJohab = "\x88\x61";  // in Johab
const std::string kA = "\xAA\xA2";        // hiragana "あ" in KS
const std::string kAShiftJis = "\x82\xA0";

class MainFormSave : public MainFormFixture {
 protected:
  // Answers the save dialog with a file and an entry; records the title and the proposal.
  void AnswerSaveDialog(const std::string& path, const char* filter = nullptr) {
    TMainForm::FileDialogHook = [this, path, filter](QFileDialog& dialog) {
      titles.push_back(dialog.windowTitle());
      proposed = dialog.selectedFiles().value(0);
      preselected = dialog.selectedNameFilter();
      if (filter) dialog.selectNameFilter(filter);
      return path.empty() ? QStringList() : QStringList{Q(path)};
    };
  }
  void MarkLines(int first, int last) {
    TLumDocument& doc = form->CurrentView->Doc;
    doc.BlockStart = doc.LineStart[first];
    doc.BlockEnd = doc.LineStart[last + 1];
  }
  QStringList titles;
  QString proposed, preselected;
};

TEST_F(MainFormSave, SavingWithoutBlockWritesTheFileBackAsItWas) {
  const std::string text = kGa + " first\r\nsecond\r\nlast line without end";
  const std::string path = files.Write("ks.txt", text);
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  TMainForm::FileDialogHook = [](QFileDialog&) -> QStringList {
    ADD_FAILURE() << "no dialog for a plain save";
    return {};
  };
  main.SaveCommand();
  EXPECT_EQ(text, ReadBytes(path));
  main.SaveCommand();  // no line end is added by saving again
  EXPECT_EQ(text, ReadBytes(path));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormSave, AMarkedBlockIsSavedUnderTheNewNameAndBecomesTheDocument) {
  const std::string path = files.Write("long.txt", Lines(40));
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  MarkLines(10, 19);
  const std::string target = files.File("ten.txt");
  AnswerSaveDialog(target);
  main.SaveCommand();
  ASSERT_EQ(1, titles.size());
  EXPECT_EQ(QString::fromUtf8("블럭 저장"), titles[0]);
  const std::string block = Lines(20).substr(Lines(10).size());
  EXPECT_EQ(block, ReadBytes(target));
  EXPECT_EQ(Lines(40), ReadBytes(path));
  EXPECT_EQ(target, Opened());
  EXPECT_EQ(block + "\r\n", std::string(reinterpret_cast<const char*>(main.CurrentView->Doc.Buffer())));
  EXPECT_FALSE(main.CurrentView->Doc.HasBlock());
  EXPECT_EQ("ten.txt", main.TabSetFileName->tabText(0));
  EXPECT_EQ(Q(target) + " - Lumora 2.47 p2", main.windowTitle());
}

TEST_F(MainFormSave, AnExistingFileIsOverwrittenOrAppendedToAsAnswered) {
  const std::string path = files.Write("doc.txt", "one\r\ntwo\r\n");
  const std::string target = files.Write("old.txt", "old\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  MarkLines(1, 1);
  AnswerSaveDialog(target);
  answers = {QMessageBox::No};
  main.SaveAsCommand();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QString::fromUtf8("주의"), boxes[0].Caption);
  EXPECT_EQ("old\r\ntwo\r\n", ReadBytes(target));
  EXPECT_EQ("two\r\n\r\n", std::string(reinterpret_cast<const char*>(main.CurrentView->Doc.Buffer())));

  answers = {QMessageBox::Cancel};
  main.SaveAsCommand();
  EXPECT_EQ("old\r\ntwo\r\n", ReadBytes(target));
  answers = {QMessageBox::Yes};
  main.SaveAsCommand();
  EXPECT_EQ("two\r\n", ReadBytes(target));
}

TEST_F(MainFormSave, JohabAndShiftJisAreWrittenInTheirCodeAndReadBack) {
  std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl", home.File("Kanji.tbl"));
  const std::string text = kGa + kA + " x\r\n";
  const std::string path = files.Write("ks.txt", text);
  TMainForm& main = Start();
  const struct {
    const char* filter;
    std::string name, bytes;
    int code;
  } cases[] = {
      {"KSSM text(*.txt)", "johab.txt", kGaJohab, 1},
      {"S-JIS text(*.txt)", "sjis.txt", kAShiftJis, 4},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(main.OpenFile(Q(path), 0, -1));
    AnswerSaveDialog(files.File(c.name), c.filter);
    main.SaveAsCommand();
    const std::string written = ReadBytes(files.File(c.name));
    EXPECT_NE(std::string::npos, written.find(c.bytes)) << c.name;
    EXPECT_EQ(c.code, main.CurrentView->Doc.HanCode);
    TLumDocument back;
    ASSERT_EQ(1, back.LoadFromFile(files.File(c.name), c.code));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(main.CurrentView->Doc.Buffer())),
              std::string(reinterpret_cast<const char*>(back.Buffer())));
  }
}

TEST_F(MainFormSave, TheDialogProposesANameAndTheEntryOfTheDocumentsCode) {
  const std::string hwp = files.Write("a.hwp", "text\r\n");
  const std::string cap = files.Write("notes.cap", "text\r\n");
  TMainForm& main = Start();
  const struct {
    std::string path;
    int code;
    const char* name;
    const char* entry;
  } cases[] = {
      {cap, 0, "notes.cap", "KS text(*.txt)"},    {cap, 1, "notes.cap", "KSSM text(*.txt)"},
      {cap, 4, "notes.cap", "S-JIS text(*.txt)"}, {cap, 3, "notes.cap", "KS text(*.txt)"},
      {hwp, 0, "a.txt", "KS text(*.txt)"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(main.OpenFile(Q(c.path), c.code, -1));
    main.CurrentView->Doc.HanCode = c.code;
    AnswerSaveDialog("");
    main.SaveAsCommand();
    EXPECT_EQ(QString::fromUtf8("새이름으로 저장"), titles.last());
    EXPECT_EQ(Q(files.File(c.name)), proposed) << c.code;
    EXPECT_EQ(c.entry, preselected) << c.code;
  }
}

TEST_F(MainFormSave, AFailedSaveLeavesTheFileAndTheDocumentIntact) {
  const std::string path = files.Write("doc.txt", "one\r\ntwo\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  MarkLines(0, 0);
  // A folder in the place of the file cannot be replaced, whoever runs the test; without
  // root rights a read-only folder stands for a read-only file as well.
  std::filesystem::create_directory(files.File("taken.txt"));
  std::vector<std::string> targets = {files.File("taken.txt")};
  test::TempFolder locked;
  const std::string lockedFile = locked.Write("ro.txt", "keep\r\n");
  if (geteuid() != 0) {
    chmod(locked.Path().c_str(), 0555);
    targets.push_back(lockedFile);
  }
  for (const std::string& target : targets) {
    boxes.clear();
    AnswerSaveDialog(target);
    answers = {QMessageBox::Yes};
    main.SaveAsCommand();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(QString::fromUtf8("파일 저장 에러"), boxes.back().Text);
    EXPECT_EQ(Q(target.substr(target.rfind('/') + 1)), boxes.back().Caption);
    EXPECT_EQ(path, Opened());
    EXPECT_EQ("one\r\ntwo\r\n\r\n", std::string(reinterpret_cast<const char*>(main.CurrentView->Doc.Buffer())));
    EXPECT_TRUE(main.CurrentView->Doc.HasBlock());
  }
  chmod(locked.Path().c_str(), 0755);
  EXPECT_EQ("keep\r\n", ReadBytes(lockedFile));
}

TEST_F(MainFormSave, F2StepsThroughTheFiveCodesAndLeavesUnicodeAlone) {
  const std::string path = files.Write("ks.txt", kGa + "\r\n");
  const std::string utf16 = files.Write("u.txt", std::string("\xFF\xFE" "A\0\r\0\n\0", 8));
  TMainForm& main = Start();
  main.OpenFile(Q(path), 0, -1);
  QStringList shown;
  for (int i = 0; i < 5; ++i) {
    main.ChangeHanCode();
    shown << main.StatusPanels[0]->text();
  }
  EXPECT_EQ(QStringList({"조합형", "ASCII", "혼합", "S-JIS", "완성형"}), shown);
  EXPECT_EQ(0, main.CurrentView->Doc.HanCode);

  main.OpenFile(Q(utf16), -1, -1);
  ASSERT_NE(0, main.CurrentView->Doc.UnicodeBom);
  const int code = main.CurrentView->Doc.HanCode;
  main.ChangeHanCode();
  EXPECT_EQ(code, main.CurrentView->Doc.HanCode);
  EXPECT_EQ(QString::fromUtf8("유니코드"), main.StatusPanels[0]->text());
}

}  // namespace
}  // namespace lumora
