// Full screen under a real window manager: the tool bar goes with the other bars, and leaving
// puts the window back exactly where it was, however often, without moving the bounds kept in
// "Lumora.ini".
#include <QDir>
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

// True when every pixel of the rows [top, top + height) but the right edge (a scroll bar)
// has the colour of the document's background: nothing of a tool bar is drawn there.
bool RowsAreBackground(const QImage& image, int top, int height, QRgb background) {
  for (int y = top; y < top + height; ++y)
    for (int x = 0; x < image.width() - 40; ++x)
      if ((image.pixel(x, y) | 0xFF000000u) != background) return false;
  return true;
}

TEST(FullScreenEndToEnd, RoundTripsRestoreTheWindowAndHideTheToolBar) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  // Blank lines first: in full screen the top of the screen shows only the background.
  std::string text = "\r\n\r\n\r\n\r\n";
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::string path = folder.Write("blank-top.txt", text);
  QTemporaryDir home;
  QFile ini(home.filePath("Lumora.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Window]\r\nSavePosition=1\r\nLeft=200\r\nTop=150\r\nSaveSize=1\r\nWidth=900\r\nHeight=700\r\n");
  ini.close();

  LumoraProcess lumora({QString::fromStdString(path)}, home.path());
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("blank-top.txt"); }));
  Activate(window);
  const QRect before = SettledGeometry(window);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();

  for (int trip = 1; trip <= 3; ++trip) {
    PressKeys({"f"});  // full screen, a key of the document
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(window) == screen; })) << "trip " << trip;
    SettledGeometry(window);
    const QImage full = GrabWindow(window);
    const QRgb background = CommonestColour(full);
    EXPECT_TRUE(RowsAreBackground(full, 0, 30, background)) << "a tool bar on trip " << trip;

    PressKeys({"f"});
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(window) == before; })) << "trip " << trip;
    EXPECT_EQ(SettledGeometry(window), before) << "trip " << trip;
  }

  PressKeys({"alt+x"});  // Exit: the settings are written
  ASSERT_TRUE(lumora.Process().waitForFinished(20000));
  EXPECT_EQ("200", IniValue(home.path(), "Window", "Left"));
  EXPECT_EQ("150", IniValue(home.path(), "Window", "Top"));
  EXPECT_EQ("900", IniValue(home.path(), "Window", "Width"));
  EXPECT_EQ("700", IniValue(home.path(), "Window", "Height"));
}

}  // namespace
}  // namespace lumora::e2e
