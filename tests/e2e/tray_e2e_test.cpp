// Tray mode on a desktop with a notification area (trayer): the close box sends the window to
// the tray, and one click on the icon brings it back, round trip after round trip.
#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

bool Mapped(const QString& window) { return RunTool("xwininfo", {"-id", window}).contains("IsViewable"); }

TEST(TrayEndToEnd, OneClickOnTheIconBringsTheWindowBack) {
  LUMORA_REQUIRE_DISPLAY();
  if (RunTool("sh", {"-c", "command -v trayer"}).isEmpty()) GTEST_SKIP() << "needs trayer";
  QProcess trayer;
  trayer.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "32",
                          "--SetDockType", "true"});
  ASSERT_TRUE(trayer.waitForStarted());
  QTemporaryDir home;
  QFile ini(home.filePath("Lumora.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Option]\r\nTray=1\r\n");
  ini.close();
  lumora::test::TempFolder folder;
  const std::string path = folder.Write("tray.txt", "a line\r\n");

  LumoraProcess lumora({QString::fromStdString(path)}, home.path());
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  // The icon is trayer's only client: the middle of trayer's window.
  QString panel;
  ASSERT_TRUE(WaitFor([&] {
    panel = RunTool("xdotool", {"search", "--onlyvisible", "--class", "trayer"}).section('\n', 0, 0);
    return !panel.isEmpty() && RunTool("xwininfo", {"-tree", "-id", panel}).contains("Lumora");
  }));
  const QPoint icon = SettledGeometry(panel).center();

  for (int trip = 1; trip <= 15; ++trip) {
    // The pointer comes from the window to the icon, as the user's does.
    const QPoint middle = WindowGeometry(window).center();
    RunTool("xdotool", {"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y())});
    Activate(window);
    PressKeys({"alt+F4"});
    ASSERT_TRUE(WaitFor([&] { return !Mapped(window); })) << "trip " << trip;
    ClickAt(icon.x(), icon.y());
    ASSERT_TRUE(WaitFor([&] { return Mapped(window); }, 5000)) << "trip " << trip << ": one click did not restore";
    SettledGeometry(window);
    ASSERT_TRUE(Mapped(window)) << "trip " << trip << ": shown, then hidden again";
  }
  trayer.terminate();
  trayer.waitForFinished();
}

}  // namespace
}  // namespace lumora::e2e
