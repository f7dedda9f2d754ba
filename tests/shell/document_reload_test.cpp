// A document whose file another program changes is read again at the same reading place; a
// document changed here is only read again when the user agrees.
#include <stdio.h>

#include <QLabel>
#include <QTest>

#include "chrome/language_texts.h"
#include "main_form_fixture.h"
#include "shell/document_file_watch.h"

namespace lumora::test {
namespace {

constexpr int kWaitMs = 5000;

class DocumentReloadTest : public MainFormFixture {
 protected:
  void SetUp() override {
    path = files.Write("log.txt", Lines(300));
    Start();
    form->resize(600, 400);
    form->show();
    ASSERT_TRUE(form->OpenFile(Q(path), -1, -1));
    view().ShowText(100);
    ASSERT_EQ(100, view().TopLine());
  }
  TLumView& view() { return *form->CurrentView; }
  // The text of a display line, without its line end.
  std::string LineText(int line) {
    std::string text(size_t(view().GetTextLen(line)) + 1, '\0');
    text.resize(size_t(view().GetTextLine(text.data(), line)));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  // Another program writes the file: in place, or as a copy renamed over it (as editors save).
  void Rewrite(const std::string& bytes, bool byRename) {
    if (!byRename) {
      files.Write("log.txt", bytes);
      return;
    }
    const std::string copy = files.Write(".log.txt.new", bytes);
    ASSERT_EQ(0, rename(copy.c_str(), path.c_str()));
  }
  bool WaitForTop(const std::string& text) {
    return QTest::qWaitFor([&] { return LineText(view().TopLine()) == text; }, kWaitMs);
  }

  std::string path;
};

TEST_F(DocumentReloadTest, AChangedFileIsReadAgainAtTheSamePlace) {
  const int lines = view().LineCount();
  for (const bool byRename : {false, true}) {
    SCOPED_TRACE(byRename ? "renamed over" : "rewritten in place");
    const std::string word = byRename ? "LINE" : "Line";
    // The same line lengths: the place is the same byte and the same line.
    Rewrite(Lines(300, word) + Lines(20, "more"), byRename);
    ASSERT_TRUE(WaitForTop(word + " 101"));
    EXPECT_EQ(100, view().TopLine());
    EXPECT_EQ(lines + 20, view().LineCount());
    EXPECT_EQ(QString::asprintf("%6d/%6d", 101, lines + 19), form->StatusPanels[3]->text());
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(DocumentReloadTest, AFileGoneAndBackIsReadWhenItIsBack) {
  ASSERT_EQ(0, unlink(path.c_str()));
  QTest::qWait(2 * TDocumentFileWatch::kSettleMs);
  EXPECT_EQ("line 101", LineText(view().TopLine()));  // the text on show stays
  Rewrite(Lines(300, "back"), false);
  EXPECT_TRUE(WaitForTop("back 101"));
}

TEST_F(DocumentReloadTest, ADocumentChangedHereIsReadAgainOnlyWhenTheUserAgrees) {
  view().Doc.Modified = true;
  answers = {QMessageBox::No};
  Rewrite(Lines(300, "nope"), false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, kWaitMs));
  EXPECT_EQ(Q(path), boxes[0].Caption);
  EXPECT_EQ(QMessageBox::Question, boxes[0].Icon);
  QTest::qWait(2 * TDocumentFileWatch::kSettleMs);
  EXPECT_EQ(1u, boxes.size());  // one question for one change
  EXPECT_EQ("line 101", LineText(view().TopLine()));
  EXPECT_TRUE(view().Doc.Modified);

  answers = {QMessageBox::Yes};
  Rewrite(Lines(300, "okay"), false);
  ASSERT_TRUE(WaitForTop("okay 101"));
  EXPECT_EQ(2u, boxes.size());
  EXPECT_FALSE(view().Doc.Modified);
}

// What the program writes itself is no change by another program.
TEST_F(DocumentReloadTest, ItsOwnSaveIsNoChange) {
  view().Doc.Modified = true;
  ASSERT_TRUE(form->WriteDocument(Q(path), 0, false));
  QTest::qWait(3 * TDocumentFileWatch::kSettleMs);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentReloadTest, AFileThatTurnedBinaryClosesItsDocumentWithTheMessage) {
  Rewrite(std::string("\x7F"
                      "ELF\0\0\0\0",
                      8) +
              Lines(10),
          false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, kWaitMs));
  EXPECT_EQ(Tr(msgBinaryFile), boxes[0].Text);
  EXPECT_FALSE(form->HasDocument());
}

// A document on a tab behind the current one is read again there, without coming forward.
TEST_F(DocumentReloadTest, ADocumentBehindIsReadAgainInPlace) {
  form->Settings.Options.MultiWin = 1;
  ASSERT_TRUE(form->OpenFile(Q(files.Write("other.txt", Lines(5))), -1, -1));
  TLumView* front = form->CurrentView;
  Rewrite(Lines(300, "away"), false);
  const int tab = form->FindDocumentTab(Q(path));
  ASSERT_GE(tab, 0);
  TLumView* behind = nullptr;
  for (TLumView* v : form->findChildren<TLumView*>())
    if (v->Doc.FileName == path) behind = v;
  ASSERT_NE(behind, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        std::string text(size_t(behind->GetTextLen(100)) + 1, '\0');
        text.resize(size_t(behind->GetTextLine(text.data(), 100)));
        return text.rfind("away 101", 0) == 0;
      },
      kWaitMs));
  EXPECT_EQ(100, behind->TopLine());
  EXPECT_EQ(front, form->CurrentView);
}

}  // namespace
}  // namespace lumora::test
