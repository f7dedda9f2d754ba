// The find window driven by the keyboard as a reader drives it: Ctrl+F, the word typed into
// the window, Enter and keypad Enter, completion from the history, Enter on a direction button.
// Where the search went is read from the status bar's line figure.
#include <QDir>
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

TEST(FindEndToEnd, EnterFindsAndTheHistoryCompletesTheTypedWord) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  std::string text;
  for (int line = 1; line <= 600; ++line) {
    std::string content = "line " + std::to_string(line);
    if (line == 200 || line == 400) content += " target";
    if (line == 450) content += " zebu";
    if (line == 500) content += " zebra42";
    text += content + "\r\n";
  }
  text.resize(text.size() - 2);  // no line end after the last line: the status bar counts 600
  const std::string path = folder.Write("words.txt", text);
  QTemporaryDir home;
  QFile ini(home.filePath("Lumora.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Font]\r\nFontName=DejaVu Sans\r\nFontSize=9\r\n");
  ini.close();
  QFile history(home.filePath("FindWord.his"));
  ASSERT_TRUE(history.open(QIODevice::WriteOnly));
  history.write("zebra42\r\n");
  history.close();

  LumoraProcess lumora({QString::fromStdString(path)}, home.path());
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("words.txt"); }));
  Activate(window);
  // Whether the status bar comes to show `expected` (folded readings); what it read goes to the log.
  const auto shows = [&](const QString& expected) {
    QString read;
    const bool found = WaitFor([&] { return OcrFold(read = StatusBarText(window)).contains(OcrFold(expected)); });
    if (!found) ADD_FAILURE() << "the status bar reads " << read.toStdString();
    return found;
  };

  PressKeys({"ctrl+f"});
  ASSERT_TRUE(WaitFor([] { return FocusedWindowName().startsWith("Find"); }));
  TypeText("target");
  PressKeys({"Return"});
  EXPECT_TRUE(shows("200/600"));
  PressKeys({"KP_Enter"});
  EXPECT_TRUE(shows("400/600"));

  // "zeb" completes to the word of the history; without the completion "zebu" comes first.
  PressKeys({"ctrl+a", "BackSpace"});
  TypeText("zeb");
  PressKeys({"Return"});
  EXPECT_TRUE(shows("500/600"));

  // Alt+U moves the focus to the Up button; Enter there searches upwards, on Down downwards.
  PressKeys({"ctrl+a", "BackSpace"});
  TypeText("target");
  PressKeys({"alt+u", "Return"});
  EXPECT_TRUE(shows("400/600"));
  PressKeys({"Return"});
  EXPECT_TRUE(shows("200/600"));
  PressKeys({"alt+d", "KP_Enter"});
  EXPECT_TRUE(shows("400/600"));
}

}  // namespace
}  // namespace lumora::e2e
