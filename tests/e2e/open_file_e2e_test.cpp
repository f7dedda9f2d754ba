// A document named on the command line opens in the window, titled with its path.
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

TEST(OpenFileEndToEnd, CommandLineFileShowsInTheTitle) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  const std::string path = folder.Write("hello.txt", "Hello\r\n\xC7\xD1\xB1\xDB\r\n");  // "Hello", 한글 in KS
  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  EXPECT_TRUE(WaitFor([&] { return WindowName(window).contains("hello.txt"); }));
}

}  // namespace
}  // namespace lumora::e2e
