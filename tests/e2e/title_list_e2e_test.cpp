// The title list window driven by real keys over a board capture: Ctrl+C in the list copies the
// chosen post, and F2 in the main window rebuilds the list in the document's new code.
#include "e2e/e2e_support.h"

namespace lumora::e2e {
namespace {

const QString kCapture = QStringLiteral(LUMORA_TEST_DATA "/reading/capture.txt");

class TitleListEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMORA_REQUIRE_DISPLAY();
    window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("capture.txt"); }));
    Activate(window);
    PressKeys({"t"});
    const QString pid = QString::number(lumora.Process().processId());
    ASSERT_TRUE(WaitFor([&] {
      for (const QString& id : RunTool("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n'))
        if (id != window && WindowName(id).contains("/ 12)")) list = id;
      return !list.isEmpty();
    }));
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

}  // namespace
}  // namespace lumora::e2e
