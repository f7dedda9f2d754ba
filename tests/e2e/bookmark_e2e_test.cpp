// Alt+Z on a document whose file name holds a line break: the bookmark file stays as it was
// and a message says why; an ordinary name is bookmarked.
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

// The window of the program titled `title`, or empty once the time is up.
QString WaitForWindowNamed(const QString& title, int timeoutMs = 10000) {
  QString found;
  WaitFor(
      [&] {
        found = RunTool("xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
        return !found.isEmpty();
      },
      timeoutMs);
  return found;
}

TEST(BookmarkEndToEnd, AFileNameWithALineBreakIsNotBookmarked) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  const std::string text = "first line\r\n\xC7\xD1\xB1\xDB\r\n";  // 한글 in KS
  const std::string broken = folder.Write("two\nlines.txt", text);
  const std::string plain = folder.Write("plain.txt", text);
  {
    LumoraProcess lumora({QString::fromStdString(broken)});
    const QString window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    Activate(window);
    PressKeys({"alt+z"});
    const QString box = WaitForWindowNamed(QString::fromUtf8("^주의$"));
    ASSERT_FALSE(box.isEmpty()) << "a message tells why nothing was added";
    Activate(box);
    PressKeys({"Return"});
    EXPECT_FALSE(QFile::exists(lumora.Home() + "/BookMark.bmk"));
  }
  LumoraProcess lumora({QString::fromStdString(plain)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  Activate(window);
  PressKeys({"alt+z"});
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(lumora.Home() + "/BookMark.bmk"); }));
}

}  // namespace
}  // namespace lumora::e2e
