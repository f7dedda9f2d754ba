// The title list window driven by real keys over a board capture: Ctrl+C in the list copies the
// chosen post, and F2 in the main window rebuilds the list in the document's new code. The
// worst list types on a long document keep the window answering.
#include <QFile>
#include <QTemporaryDir>

#include "e2e/e2e_support.h"

namespace lumora::e2e {
namespace {

const QString kCapture = QStringLiteral(LUMORA_TEST_DATA "/reading/capture.txt");

// A visible window of the program other than its main window whose title holds `title`, or empty.
QString OtherWindow(LumoraProcess& lumora, const QString& window, const QString& title = {}) {
  const QString pid = QString::number(lumora.Process().processId());
  for (const QString& id : RunTool("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n'))
    if (!id.isEmpty() && id != window && WindowName(id).contains(title)) return id;
  return {};
}

class TitleListEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMORA_REQUIRE_DISPLAY();
    window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("capture.txt"); }));
    Activate(window);
    PressKeys({"t"});
    ASSERT_TRUE(WaitFor([&] { return !(list = OtherWindow(lumora, window, "/ 12)")).isEmpty(); }));
  }

  LumoraProcess lumora{{kCapture}};
  QString window, list;
};

TEST_F(TitleListEndToEnd, CtrlCCopiesTheChosenPost) {
  RunTool("sh", {"-c", "printf before | xclip -selection clipboard"});
  Activate(list);
  PressKeys({"Down", "Down", "ctrl+c"});  // the second post, "둘째 글"
  QString copied;
  WaitFor([&] { return (copied = RunTool("xclip", {"-o", "-selection", "clipboard"})) != "before"; });
  EXPECT_TRUE(copied.startsWith(QString::fromUtf8("No.0002 Title     : 둘째 글")) &&
              copied.contains(QString::fromUtf8("임꺽정")))
      << copied.toStdString();
}

// The list after F2 is the list that F5 builds in the new code, not the one of the old code.
TEST_F(TitleListEndToEnd, F2RebuildsTheOpenList) {
  Activate(window);
  const QImage before = SettledGrab(list);
  PressKeys({"F2"});
  const QImage afterF2 = SettledGrab(list);
  Activate(list);
  PressKeys({"F5"});
  Activate(window);
  const QImage refreshed = SettledGrab(list);
  EXPECT_NE(before, refreshed) << "the new code should change the titles";
  EXPECT_EQ(afterF2, refreshed);
}

// Fifty list types of long patterns that may stand anywhere, on 8 MB of long lines that nearly
// match them all: building the list once froze the window for minutes. Now a logout's SIGTERM,
// which the window's own loop must take, ends it within seconds while the list is built.
TEST(TitleListWork, TheWorstListTypesLeaveTheWindowAnswering) {
  LUMORA_REQUIRE_DISPLAY();
  QTemporaryDir home, files;
  QByteArray types = "[Version]\r\nVersion=2.3\r\n[Notice]\r\nCount=50\r\n";
  for (int i = 0; i < 50; ++i) {
    const QByteArray pattern = QByteArray(97, 'a') + char('0' + i % 10) + char('a' + i / 10);
    types += "Type" + QByteArray::number(i + 1) + "=0,1,0,0,0,0,99,1," + pattern + "," + pattern +
             ",0,0,0,/*,/*,0,0,0,/*,/*,0,0,0,/*,/*,\r\n";
  }
  QFile typeFile(home.filePath("ListType.Ini"));
  ASSERT_TRUE(typeFile.open(QIODevice::WriteOnly) && typeFile.write(types) == types.size());
  typeFile.close();
  QFile document(files.filePath("long-lines.txt"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  const QByteArray line = QByteArray(10000, 'a') + "\r\n";
  for (int i = 0; i < 800; ++i) ASSERT_EQ(line.size(), document.write(line));
  document.close();

  LumoraProcess lumora({document.fileName()}, home.path());
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("long-lines.txt"); }));
  Activate(window);
  PressKeys({"t"});
  EXPECT_TRUE(WaitFor([&] { return !OtherWindow(lumora, window).isEmpty(); }))
      << "the title list shows while it is built";
  lumora.Process().terminate();
  EXPECT_TRUE(lumora.Process().waitForFinished(10000)) << "SIGTERM ends the window during the build";
}

}  // namespace
}  // namespace lumora::e2e
