// Starting with a file, as a file manager starts the program: the first frame that holds text
// already shows it in the stored colours, and what start-up puts off until then (the window's
// icon, the desktop's list of recent files) follows.
#include <QDir>
#include <fstream>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

// Sharp steps of brightness between neighbouring pixels in the middle of the window, where the
// text lies: glyph strokes make many, an unpainted or cleared view none.
int TextEdges(const QImage& window) {
  const QImage middle =
      window.copy(window.width() / 10, window.height() * 3 / 10, window.width() * 8 / 10, window.height() * 4 / 10);
  int edges = 0;
  for (int y = 0; y < middle.height(); y += 2)
    for (int x = 1; x < middle.width(); ++x)
      edges += std::abs(qGreen(middle.pixel(x, y)) - qGreen(middle.pixel(x - 1, y))) > 64;
  return edges;
}

TEST(StartupEndToEnd, TheFirstFrameShowsTheFileInTheStoredColoursAndTheRestFollows) {
  LUMORA_REQUIRE_DISPLAY();
  QTemporaryDir home;
  QFile ini(home.filePath("Lumora.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // Paper #204060 and white ink, kept as 0x00BBGGRR.
  ini.write("[Font]\r\nUserColor=1\r\nMemoColor=6307872\r\nFontColor=16777215\r\n");
  ini.close();
  std::string text;
  std::ifstream prose(std::string(LUMORA_TEST_DATA) + "/prose/ko-apt.txt");
  for (std::string line; std::getline(prose, line);) text += line + "\r\n";
  text = lumora_test::TIconv("CP949", "UTF-8").Convert(text);
  test::TempFolder files, desktop;
  const std::string path = files.Write("prose.txt", text);
  QProcessEnvironment environment;
  environment.insert("XDG_DATA_HOME", QString::fromStdString(desktop.Path()));
  LumoraProcess lumora({QString::fromStdString(path)}, home.path(), environment);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());

  QImage first;
  ASSERT_TRUE(WaitFor([&] {
    first = GrabWindow(window);
    return TextEdges(first) >= 300;
  }));
  const QRect middle(first.width() / 10, first.height() * 3 / 10, first.width() * 8 / 10, first.height() * 4 / 10);
  EXPECT_EQ(QColor(0x20, 0x40, 0x60).rgb(), CommonestColour(first.copy(middle)));

  EXPECT_TRUE(WaitFor([&] { return RunTool("xprop", {"-id", window, "_NET_WM_ICON"}).contains("CARDINAL"); }));
  EXPECT_TRUE(WaitFor(
      [&] { return test::ReadBytes(desktop.File("recently-used.xbel")).find("file://" + path) != std::string::npos; }));
}

}  // namespace
}  // namespace lumora::e2e
