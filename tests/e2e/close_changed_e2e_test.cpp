// Closing the window with the window manager's key (Alt+F4) after a block of the document was
// deleted: the program asks first; Escape cancels and keeps the window, No lets it end.
#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

bool Running(LumoraProcess& lumora) { return lumora.Process().state() != QProcess::NotRunning; }

TEST(CloseChangedEndToEnd, AltF4AsksBeforeTheChangesAreDropped) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  std::string text;
  for (int line = 1; line <= 60; ++line) text += "line " + std::to_string(line) + " of the document\r\n";
  const std::string path = folder.Write("changed.txt", text);

  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("changed.txt"); }));
  Activate(window);
  const QRect area = SettledGeometry(window);
  ShiftDrag(area.topLeft() + QPoint(60, area.height() / 3), area.topLeft() + QPoint(200, area.height() / 2));
  PressKeys({"shift+Delete"});
  const auto asked = [&] { return RunTool("xdotool", {"getwindowfocus"}) != window; };

  PressKeys({"alt+F4"});
  ASSERT_TRUE(WaitFor(asked)) << "closed or stayed without asking";
  PressKeys({"Escape"});
  ASSERT_TRUE(WaitFor([&] { return !asked(); }));
  EXPECT_TRUE(Running(lumora));
  EXPECT_TRUE(WindowName(window).contains("changed.txt"));

  PressKeys({"alt+F4"});
  ASSERT_TRUE(WaitFor(asked));
  PressKeys({"alt+n"});
  EXPECT_TRUE(lumora.Process().waitForFinished(10000));
  EXPECT_EQ(text, lumora::test::ReadBytes(path));  // No: the file stays as it was
}

// Without a change the close box ends the program at once.
TEST(CloseChangedEndToEnd, AnUnchangedDocumentClosesWithoutAQuestion) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  const std::string path = folder.Write("plain.txt", "one line\r\n");
  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("plain.txt"); }));
  Activate(window);
  PressKeys({"alt+F4"});
  EXPECT_TRUE(lumora.Process().waitForFinished(10000));
}

}  // namespace
}  // namespace lumora::e2e
