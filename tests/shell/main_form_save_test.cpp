// Saving the document or a block in KS, KSSM and Shift-JIS, overwriting or appending, the
// failures that must lose nothing, and the code change.
#include <sys/stat.h>

#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "main_form_fixture.h"
#include "support/mixed_prose.h"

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

// The save dialog lists a file whose name is in CP949 bytes ("한글.txt"); chosen there, it is
// an existing file like any other: the overwrite-or-append question comes, and No appends.
TEST_F(MainFormSave, ALegacyNamedFileChosenInTheDialogIsAskedForAndAppendedTo) {
  const std::string legacy = files.Write("\xC7\xD1\xB1\xDB.txt", "old\r\n");
  const std::string path = files.Write("new.txt", "new\r\n");
  TMainForm& main = Start();
  main.OpenFile(Q(path), -1, -1);
  TMainForm::FileDialogHook = [](QFileDialog& dialog) {
    dialog.show();
    auto* list = dialog.findChild<QListView*>("listView");
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
    const auto row = [&](const QString& shown) {
      for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i) {
        const QModelIndex index = list->model()->index(i, 0, list->rootIndex());
        if (delegate->displayText(index.data(), QLocale()) == shown) return index;
      }
      return QModelIndex();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(QString::fromUtf8("한글.txt")).isValid(); }, 5000));
    list->setCurrentIndex(row(QString::fromUtf8("한글.txt")));
    QTest::keyClick(list, Qt::Key_Return);
    return dialog.result() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  };
  answers = {QMessageBox::No};
  main.SaveAsCommand();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("old\r\nnew\r\n", ReadBytes(legacy));
  EXPECT_EQ("new\r\n", ReadBytes(path));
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
    answers = {QMessageBox::Yes};  // Shift-JIS has no place for 가: the question is answered Yes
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

// Real prose saved as a mixed KS/Johab document: Ctrl+S writes it back unchanged, Save As
// KS converts each line by the code the view reads it in.
TEST_F(MainFormSave, AMixedDocumentIsSavedLineByLine) {
  TMainForm& main = Start();
  int lines = 0, readRight = 0;
  for (const test::TMixedProse& prose : test::AllMixedProse()) {
    const std::string path = files.Write(prose.Name + ".txt", prose.Mixed);
    ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
    TLumDocument& doc = main.CurrentView->Doc;
    ASSERT_EQ(3, doc.HanCode) << prose.Name;
    main.SaveCommand();
    EXPECT_EQ(prose.Mixed, ReadBytes(path)) << prose.Name;
    EXPECT_TRUE(boxes.empty());

    // A text line is read right when every display line of it is seen in its own code.
    std::vector<bool> right;
    for (size_t i = 0, start = 0; i < prose.Utf8.size(); ++i) {
      const size_t end = start + (i % 2 == 0 ? prose.Ks[i] : prose.Johab[i]).size() + 1;
      bool all = true;
      for (int line = doc.GetCurLinePos(int(start)); line < doc.LineCount && size_t(doc.LineStart[line]) < end - 1;
           ++line)
        all = all && doc.LineCode(line) == int(i % 2);
      right.push_back(all);
      start = end;
    }
    AnswerSaveDialog(files.File(prose.Name + "-ks.txt"), "KS text(*.txt)");
    main.SaveAsCommand();
    const std::vector<std::string> ks = test::SplitLf(ReadBytes(files.File(prose.Name + "-ks.txt")));
    ASSERT_EQ(prose.Utf8.size(), ks.size()) << prose.Name;
    for (size_t i = 0; i < ks.size(); ++i, ++lines) {
      if (!right[i]) continue;
      ++readRight;
      EXPECT_EQ(prose.Ks[i], ks[i]) << prose.Name << " line " << i + 1;
    }
    EXPECT_EQ(prose.Mixed, ReadBytes(path)) << prose.Name;
  }
  EXPECT_GT(readRight, lines * 97 / 100) << readRight << " of " << lines;
}

TEST_F(MainFormSave, SavingOverTheFileAsksBeforeLosingMarkup) {
  const std::string page = "<html><body><p>\xB0\xA1 <b>bold</b></p></body></html>";
  const std::string path = files.Write("page.html", page);
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  // No, and any answer but Yes (a box closed), keep the file and the document.
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Ok}) {
    boxes.clear();
    answers = {answer};
    main.SaveCommand();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(QString::fromUtf8("주의"), boxes[0].Caption);
    EXPECT_TRUE(boxes[0].Text.contains(QString::fromUtf8("HTML 태그"))) << boxes[0].Text.toStdString();
    EXPECT_EQ(page, ReadBytes(path));
    EXPECT_EQ(path, Opened());
  }
  // Saving under another name asks nothing.
  boxes.clear();
  AnswerSaveDialog(files.File("text.txt"));
  main.SaveAsCommand();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(page, ReadBytes(path));
  EXPECT_NE(std::string::npos, ReadBytes(files.File("text.txt")).find("bold"));

  // Save As onto the page itself asks twice: overwrite, then the loss. Yes writes the text.
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  boxes.clear();
  AnswerSaveDialog(path);
  answers = {QMessageBox::Yes, QMessageBox::No};
  main.SaveAsCommand();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(page, ReadBytes(path));
  boxes.clear();
  answers = {QMessageBox::Yes};
  main.SaveCommand();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(std::string::npos, ReadBytes(path).find("<b>"));
  // What was written is the document now: saving again loses nothing and asks nothing.
  boxes.clear();
  main.SaveCommand();
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormSave, SavingOverTheFileAsksBeforeLosingCharacters) {
  // UTF-16: 가, a Thai letter and an emoji; code page 949 holds only 가.
  const std::string utf16("\xFF\xFE\x00\xAC\x01\x0E\x3D\xD8\x00\xDE\x0D\x00\x0A\x00", 14);
  const std::string path = files.Write("u.txt", utf16);
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  answers = {QMessageBox::No};
  main.SaveCommand();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_TRUE(boxes[0].Text.contains(QString::fromUtf8("완성형 코드에 없는 글자 2개"))) << boxes[0].Text.toStdString();
  EXPECT_EQ(utf16, ReadBytes(path));

  // A KS file saved over itself in Johab: the codes Johab lacks are counted.
  const std::string ks = files.Write("ks.txt", kGa + "\xC9\xA1\r\n");
  ASSERT_TRUE(main.OpenFile(Q(ks), 0, -1));
  boxes.clear();
  AnswerSaveDialog(ks, "KSSM text(*.txt)");
  answers = {QMessageBox::Yes, QMessageBox::Cancel};
  main.SaveAsCommand();
  ASSERT_EQ(2u, boxes.size());
  EXPECT_TRUE(boxes[1].Text.contains(QString::fromUtf8("조합형 코드에 없는 글자 1개"))) << boxes[1].Text.toStdString();
  EXPECT_EQ(kGa + "\xC9\xA1\r\n", ReadBytes(ks));
  // A file that loses nothing is saved without a question.
  const std::string plain = files.Write("plain.txt", kGa + "\r\n");
  ASSERT_TRUE(main.OpenFile(Q(plain), 0, -1));
  boxes.clear();
  AnswerSaveDialog(plain, "KSSM text(*.txt)");
  answers = {QMessageBox::Yes};
  main.SaveAsCommand();
  EXPECT_EQ(1u, boxes.size());  // only the overwrite question
  EXPECT_EQ(kGaJohab + "\r\n", ReadBytes(plain));
}

// Characters the code cannot keep are lost in any file the text goes to: a new one, one
// replaced, one added to. The question counts them; No writes nothing.
TEST_F(MainFormSave, SavingElsewhereAsksBeforeLosingCharacters) {
  const std::string utf16("\xFF\xFE\x00\xAC\x01\x0E\x0D\x00\x0A\x00", 10);  // 가 and a Thai letter
  const std::string path = files.Write("u.txt", utf16);
  const std::string other = files.Write("other.txt", "old\r\n");
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  const struct {
    std::string target;
    std::deque<QMessageBox::StandardButton> answers;  // overwrite-or-append first, when asked
    std::string written;                              // what the target holds afterwards
  } cases[] = {
      {files.File("new.txt"), {QMessageBox::No}, ""},
      {other, {QMessageBox::Yes, QMessageBox::No}, "old\r\n"},
      {other, {QMessageBox::No, QMessageBox::No}, "old\r\n"},
      {files.File("new.txt"), {QMessageBox::Yes}, kGa + "?\r\n"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    answers = c.answers;
    AnswerSaveDialog(c.target, "KS text(*.txt)");
    main.SaveAsCommand();
    ASSERT_EQ(c.answers.size(), boxes.size()) << c.target;
    EXPECT_TRUE(boxes.back().Text.contains(QString::fromUtf8("완성형 코드에 없는 글자 1개")))
        << boxes.back().Text.toStdString();
    EXPECT_TRUE(boxes.back().Text.contains(QString::fromUtf8("이 코드로 저장하면"))) << boxes.back().Text.toStdString();
    EXPECT_EQ(c.written, QFileInfo::exists(Q(c.target)) ? ReadBytes(c.target) : "") << c.target;
  }
  EXPECT_EQ(utf16, ReadBytes(path));
}

TEST_F(MainFormSave, AFifoIsNoPlaceToSaveTo) {
  const std::string path = files.Write("doc.txt", "one\r\n");
  const std::string fifo = files.File("fifo.txt");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  TMainForm& main = Start();
  ASSERT_TRUE(main.OpenFile(Q(path), -1, -1));
  AnswerSaveDialog(fifo);
  answers = {QMessageBox::Yes};
  alarm(60);  // nobody reads the FIFO: writing to it would wait for ever
  main.SaveAsCommand();
  alarm(0);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(QString::fromUtf8("파일 저장 에러"), boxes.back().Text);
  EXPECT_EQ(path, Opened());
}

TEST_F(MainFormSave, F2StepsThroughTheFiveCodesAndLeavesUnicodeAlone) {
  const std::string path = files.Write("ks.txt", kGa + "\r\n");
  const std::string utf16 = files.Write("u.txt", std::string("\xFF\xFE"
                                                             "A\0\r\0\n\0",
                                                             8));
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
