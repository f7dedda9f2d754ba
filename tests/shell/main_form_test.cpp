// The main window offscreen: opening documents, the instance message, placement, the flash
// message and closing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "engine/han_code.h"
#include "engine/kanji_table.h"
#include "engine/lum_document.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The constant exists only so that the registration of MessageBoxHook with ResetAfterEachTest runs
// at static initialisation, before any test.
const bool kHooksReset = test::ResetAfterEachTest(MessageBoxHook);

// One record per message box the hook catches; the buttons offered are not kept.
struct TShownBox {
  QMessageBox::Icon icon;
  QString caption, text;
};

class MainForm : public ::testing::Test {
 protected:
  // The process id in the link name keeps concurrent test runs from sharing an instance.
  // LUMORA_HOME is set before any form is built, so each form finds its files, such as Kanji.tbl,
  // in the temporary home.
  MainForm() : link("LumoraFormTest-" + std::to_string(getpid())) {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    link.Open();
    // Every box is recorded and answered Ok at once, so no test waits for a click.
    MessageBoxHook = [this](QMessageBox::Icon icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButtons) {
      boxes.push_back({icon, caption, text});
      return QMessageBox::Ok;
    };
  }
  // EngMenu is changed by the language cases and set back to 0 here. The link is closed before
  // LUMORA_HOME is removed.
  ~MainForm() override {
    EngMenu = 0;
    link.Close();
    unsetenv("LUMORA_HOME");
  }
  static QString Q(const std::string& path) { return QString::fromStdString(path); }
  // Gives an empty string when no document is open, so comparisons need no separate check.
  std::string OpenedFile(const TMainForm& form) const {
    return form.HasDocument() ? form.CurrentView->Doc.FileName : std::string();
  }

  // home is the folder named by LUMORA_HOME, and files holds the documents the tests open.
  test::TempFolder home, files;
  TLumExec link;
  std::vector<TShownBox> boxes;
};

TEST_F(MainForm, StartsEmptyWithTheTitleAndTheDesignSize) {
  TMainForm form(link);
  EXPECT_FALSE(form.HasDocument());
  EXPECT_EQ("Lumora 2.47 p2", form.windowTitle());
  EXPECT_EQ(QSize(581, 455), form.size());
  EXPECT_EQ(QColor(0x30, 0x48, 0x78), form.palette().color(QPalette::Window));
  EXPECT_EQ(QColor(Qt::white), form.palette().color(QPalette::WindowText));
  EXPECT_EQ(12, form.font().pointSize());
}

TEST_F(MainForm, OpensTheCommandLineFile) {
  const std::string path = files.Write("Start.txt", "first line\r\n");
  // The command line names "start.TXT" while the file on disk is "Start.txt". The document opens
  // under the name found on disk, and the window is shown.
  TMainForm form(link, TRawCommandLine{true, files.Path() + "/start.TXT"});
  EXPECT_EQ(path, OpenedFile(form));
  EXPECT_EQ(Q(path) + " - Lumora 2.47 p2", form.windowTitle());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(MainForm, ALegacyCodedNameOpensAndShowsDecoded) {
  // The name's bytes are not UTF-8. The file opens by those bytes, while the title and the tab
  // show the decoded name.
  const std::string path = files.Write("\xC7\xD1\xB1\xDB.txt", "text\r\n");  // 한글 in CP949
  TMainForm form(link, TRawCommandLine{true, path});
  EXPECT_EQ(path, OpenedFile(form));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Q(files.Path()) + QString::fromUtf8("/한글.txt - Lumora 2.47 p2"), form.windowTitle());
  EXPECT_EQ(QString::fromUtf8("한글.txt"), form.TabSetFileName->tabText(0));
  ASSERT_FALSE(form.Settings.RecentFiles.empty());
  EXPECT_EQ(path, form.Settings.RecentFiles.front().FileName);  // stored as its bytes
  // Emitting aboutToShow fills the recent-files menu, which the test then reads.
  emit form.RecentFilesMenu->aboutToShow();
  ASSERT_FALSE(form.RecentFilesMenu->actions().isEmpty());
  EXPECT_EQ(Q(files.Path()) + QString::fromUtf8("/한글.txt"), form.RecentFilesMenu->actions().first()->text());
}

TEST_F(MainForm, SavingALegacyNamedDocumentWritesThatFile) {
  const std::string path = files.Write("\xC7\xD1\xB1\xDB.txt", "\xC7\xD1\xB1\xDB\r\n");
  TMainForm form(link, TRawCommandLine{true, path});
  ASSERT_EQ(path, OpenedFile(form));
  form.SaveCommand();
  EXPECT_TRUE(boxes.empty());
  std::vector<std::string> names;
  // Only the original path may exist afterwards, so the save wrote to the file named by its
  // original bytes.
  for (const auto& entry : std::filesystem::directory_iterator(files.Path())) names.push_back(entry.path().string());
  EXPECT_EQ(std::vector<std::string>{path}, names);  // no second file under a name spelled in UTF-8
  EXPECT_EQ("\xC7\xD1\xB1\xDB\r\n", test::ReadBytes(path));
  EXPECT_EQ(QString::fromUtf8("한글.txt"), form.TabSetFileName->tabText(0));
}

TEST_F(MainForm, ReportsFilesItCannotOpenAndKeepsTheDocumentOnShow) {
  const std::string good = files.Write("good.txt", "text\r\n");
  // The literal is split so the hex escape cannot take the following hex letters. The explicit
  // length of 16 keeps the bytes after the first NUL.
  const std::string binary = files.Write("data.bin", std::string("\x7f"
                                                                 "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                                                 16));
  const std::string missing = files.File("missing.txt");
  TMainForm form(link);
  ASSERT_TRUE(form.OpenFile(Q(good), -1, -1));
  // Each language (EngMenu 0 or 1) is tried with a missing and with a binary file. Each must give
  // one warning box captioned with its path, while the good document stays open.
  const struct {
    int language;
    std::string path;
    const char* text;
  } cases[] = {
      {0, missing, "파일을 열 수 없습니다."},
      {0, binary, "바이너리 파일입니다."},
      {1, missing, "Cannot open this file."},
      {1, binary, "This file type is Binary format."},
  };
  for (const auto& c : cases) {
    EngMenu = c.language;
    boxes.clear();
    EXPECT_FALSE(form.OpenFile(Q(c.path), -1, -1));
    ASSERT_EQ(1u, boxes.size()) << c.path;
    EXPECT_EQ(QMessageBox::Warning, boxes[0].icon);
    EXPECT_EQ(Q(c.path), boxes[0].caption);
    EXPECT_EQ(QString::fromUtf8(c.text), boxes[0].text);
    EXPECT_EQ(good, OpenedFile(form));
  }
}

// The listener serves the link this process owns. A second thread hands over two paths, and each
// HandOver waits up to 10 s for an answer.
TEST_F(MainForm, HandedOverPathsOpenInTheirOrderAndRaiseTheWindow) {
  const std::string first = files.Write("first.txt", "1\r\n");
  const std::string second = files.Write("second.txt", "2\r\n");
  TInstanceListener listener;
  ASSERT_TRUE(link.Owner());
  ASSERT_TRUE(listener.Listen(link.Listen()));
  TMainForm form(link, {}, &listener);
  form.showMinimized();
  ASSERT_TRUE(form.isMinimized());

  // Each start waits until the window has its path; the window must keep answering meanwhile.
  std::vector<TLumExec::THandOverResult> results(2, TLumExec::hoNoAnswer);
  std::thread starts([&] {
    TLumExec start("LumoraFormTest-" + std::to_string(getpid()));
    start.Open();
    results[0] = start.HandOver(first, 10000);
    results[1] = start.HandOver(second, 10000);
  });
  // qWaitFor keeps running the event loop on this thread. Without it the window could not answer,
  // and the results would stay hoNoAnswer.
  QTest::qWaitFor([&] { return OpenedFile(form) == second; }, 20000);
  starts.join();
  EXPECT_EQ(second, OpenedFile(form));
  EXPECT_EQ(TLumExec::hoAccepted, results[0]);
  EXPECT_EQ(TLumExec::hoAccepted, results[1]);
  EXPECT_EQ(2, form.TabSetFileName->count());
  EXPECT_FALSE(form.isMinimized());
  // The number read back through the link is this process's id.
  EXPECT_EQ(getpid(), link.ReadNumber());
}

// A name with no folder, even one that exists in the files folder, and an empty message both only
// restore the window: no document opens and no box is shown.
TEST_F(MainForm, InstanceMessageWithABareNameOrNothingOnlyRaises) {
  files.Write("a.txt", "a\r\n");
  TMainForm form(link);
  for (const char* text : {"a.txt", ""}) {
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());
    form.InstanceMessage(text);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isMinimized(), 5000);
    EXPECT_FALSE(form.HasDocument()) << text;
    EXPECT_TRUE(form.isVisible());
  }
  EXPECT_TRUE(boxes.empty());
}

// A form built with no Kanji.tbl in home leaves JisFileExist false, and a form built after the
// table is written sets it.
TEST_F(MainForm, ShiftJisDetectionFollowsTheKanjiTable) {
  {
    TMainForm form(link);
    EXPECT_FALSE(TLumDocument::JisFileExist);
  }
  home.Write("Kanji.tbl", "table");  // found whatever the letter case
  TMainForm form(link);
  EXPECT_TRUE(TLumDocument::JisFileExist);
  // The flag is static and outlives the form, so it is cleared for later tests.
  TLumDocument::JisFileExist = false;
}

// Before the window is shown the rectangle centres on the screen, using integer halves: on a
// 1024-wide screen, (1024-101)/2 = 461 from the left edge.
TEST_F(MainForm, CenterRectCentresOnTheWindowAndStaysOnTheScreen) {
  TMainForm form(link);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(QPoint(screen.left() + (screen.width() - 101) / 2, screen.top() + (screen.height() - 51) / 2),
            form.CenterRect(101, 51));

  form.show();
  form.move(screen.left() + 10, screen.top() + 20);
  QTest::qWait(10);
  // Once shown, centring uses the frame geometry, including the window decorations.
  const QRect frame = form.frameGeometry();
  EXPECT_EQ(QPoint(frame.left() + (frame.width() - 101) / 2, frame.top() + (frame.height() - 51) / 2),
            form.CenterRect(101, 51));
  // A rectangle that would stick out at the right and bottom is pushed back; one larger than
  // the screen starts at its left and top edge.
  form.move(screen.right() - 100, screen.bottom() - 100);
  QTest::qWait(10);
  // The rectangle is clamped to the screen's right and bottom edges: on a 1024x768 screen a
  // 300x200 rectangle starts at 724,568.
  EXPECT_EQ(QPoint(screen.left() + screen.width() - 300, screen.top() + screen.height() - 200),
            form.CenterRect(300, 200));
  // A rectangle larger than the screen starts at the screen's top-left corner.
  EXPECT_EQ(screen.topLeft(), form.CenterRect(screen.width() + 10, screen.height() + 10));

  QWidget dialog;
  dialog.resize(120, 80);
  // The dialog moves to the point CenterRect gives for its own size.
  form.CenterOnMainForm(&dialog);
  EXPECT_EQ(form.CenterRect(120, 80), dialog.pos());
}

// The 20 ms timer fires while ShowFlashMessage is still running. Exactly one matching label must
// be visible then, and none once the call returns after its 200 ms.
TEST_F(MainForm, FlashMessageShowsItsTextForItsTime) {
  TMainForm form(link);
  form.show();
  const QString text = QString::fromUtf8("즐겨찾기에 추가했습니다.");
  auto shownLabels = [&] {
    int count = 0;
    // Each visible label with the text adds 1 through the bool's conversion to int.
    for (QLabel* label : form.findChildren<QLabel*>()) count += label->isVisible() && label->text() == text;
    return count;
  };
  int shown = 0;
  QTimer::singleShot(20, &form, [&] { shown = shownLabels(); });
  form.ShowFlashMessage(text, 200);
  EXPECT_EQ(1, shown);
  EXPECT_EQ(0, shownLabels());
}

TEST_F(MainForm, ShiftJisWithoutTheKanjiTableFlashesAWarning) {
  TMainForm form(link);
  form.show();
  const std::string sjis = files.Write("sjis.txt", "\x82\xA2\x82\xEB\x82\xCD\x93\xFA\r\n");  // いろは日
  const QString warning = LangText(kKanjiTableMissingKorean, kKanjiTableMissing);
  auto flashed = [&] {
    // Looked for while the message may be up, however long loading takes on a busy machine.
    QString shown;
    // Polling every 5 ms during OpenFile catches the message even if it appears and disappears
    // before OpenFile returns.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
      for (QLabel* label : form.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == warning) shown = label->text();
    });
    poll.start();
    EXPECT_TRUE(form.OpenFile(Q(sjis), -1, -1));
    // After the open, the check waits up to 1 s more for the message to appear.
    QTest::qWaitFor([&] { return !shown.isEmpty(); }, 1000);
    poll.stop();
    return !shown.isEmpty();
  };
  EXPECT_TRUE(flashed());
  // The document is detected as Shift-JIS even without the table.
  EXPECT_EQ(hcShiftJis, form.CurrentView->Doc.HanCode);
  // The same form, not rebuilt, now finds the copied table, so the second open shows no warning.
  std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl", home.File("Kanji.tbl"));
  EXPECT_FALSE(flashed());
}

// Closing gives up ownership and stops the listener, so a new link takes the lock at once. A
// hand-over then finds no instance within its 1 s.
TEST_F(MainForm, ClosingReleasesTheLinkAndStopsListening) {
  TInstanceListener listener;
  ASSERT_TRUE(listener.Listen(link.Listen()));
  TMainForm form(link, {}, &listener);
  form.show();
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(link.Owner());
  EXPECT_FALSE(listener.IsListening());
  TLumExec next("LumoraFormTest-" + std::to_string(getpid()));
  EXPECT_EQ(0, next.Open());  // the lock is free: the next start is the instance
  EXPECT_TRUE(next.Owner());
  EXPECT_EQ(TLumExec::hoNoInstance, next.HandOver("/x.txt", 1000));
}

// However the window is closed, each changed document is asked about first; a cancel keeps the
// window and every document. The end of a session closes without a question.
TEST_F(MainForm, ClosingAsksAboutEveryChangedDocument) {
  // Answers are taken from the front of the queue, and Ok is given once the queue is empty.
  const std::string a = files.Write("a.txt", "first\r\n"), b = files.Write("b.txt", "second\r\n");
  std::vector<QMessageBox::StandardButton> answers;
  MessageBoxHook = [&](QMessageBox::Icon, const QString& caption, const QString& text, QMessageBox::StandardButtons) {
    boxes.push_back({QMessageBox::Question, caption, text});
    const QMessageBox::StandardButton answer = answers.empty() ? QMessageBox::Ok : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  };
  // The test runs twice, closing the window through close() and through RunAction(1).
  const std::vector<std::function<void(TMainForm&)>> closes = {
      [](TMainForm& form) { form.close(); },
      [](TMainForm& form) { form.RunAction(1); },
  };
  for (const auto& closeWindow : closes) {
    TMainForm form(link);
    // With MultiWin set, the second open keeps both documents, giving the two tabs checked below.
    form.Settings.Options.MultiWin = 1;
    ASSERT_TRUE(form.OpenFile(Q(a), -1, -1));
    ASSERT_TRUE(form.OpenFile(Q(b), -1, -1));
    form.show();
    for (int i = 0; i < 2; ++i)
      static_cast<TLumView*>(form.TabSetFileName->tabData(i).value<QObject*>())->Doc.Modified = true;
    boxes.clear();
    // The first document is answered No and the second Cancel. Both questions are asked, and the
    // Cancel keeps the window with both tabs.
    answers = {QMessageBox::No, QMessageBox::Cancel};
    closeWindow(form);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(QString::fromUtf8("변경된 내용을 저장하시겠습니까?"), boxes[0].text);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(2, form.TabSetFileName->count());
    // The next close asks about both documents again, taking the count from 2 to 4, so an earlier
    // No is not remembered.
    answers = {QMessageBox::No, QMessageBox::No};
    closeWindow(form);
    EXPECT_EQ(4u, boxes.size());
    EXPECT_FALSE(form.isVisible());
  }
  TMainForm form(link);
  ASSERT_TRUE(form.OpenFile(Q(a), -1, -1));
  form.show();
  form.CurrentView->Doc.Modified = true;
  boxes.clear();
  // EndSession closes the window with a changed document and shows no box.
  form.EndSession();
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace lumora
