// The title list window driven by real keys over a board capture: Ctrl+C in the list copies the
// chosen post.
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

}  // namespace
}  // namespace lumora::e2e
