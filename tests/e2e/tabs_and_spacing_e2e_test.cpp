// The document tabs and the tool bar's spacing controls as the reader sees them: the current
// tab marked, and the spacing controls showing the spacing the document is drawn with.
#include <QDir>
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Pixels that differ clearly between two images of one size.
int ChangedPixels(const QImage& a, const QImage& b) {
  int changed = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60) ++changed;
    }
  return changed;
}

TEST(TabsEndToEnd, TheCurrentTabIsMarked) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  folder.Write("gypsy_jq.txt", "first\r\n");
  folder.Write("plain.txt", "second\r\n");
  // A package document opens its files on tabs, after asking (Enter answers yes).
  const std::string package = folder.Write("both.lumo", "gypsy_jq.txt\r\nplain.txt\r\n");
  LumoraProcess lumora({QString::fromStdString(package)});
  const QString box = lumora.WaitForWindow();
  ASSERT_FALSE(box.isEmpty());
  Activate(box);
  PressKeys({"Return"});
  QString window;
  ASSERT_TRUE(WaitFor([&] {
    window = lumora.WaitForWindow();
    return WindowName(window).contains("plain.txt");
  }));
  Activate(window);
  SettledGeometry(window);

  const QImage plainCurrent = StatusBarImage(GrabWindow(window));
  PressKeys({"ctrl+Tab"});
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("gypsy_jq.txt"); }));
  // The mark moves with the current tab: a good part of both tabs changes.
  QImage gypsyCurrent;
  EXPECT_TRUE(WaitFor([&] {
    gypsyCurrent = StatusBarImage(GrabWindow(window));
    return ChangedPixels(plainCurrent, gypsyCurrent) >= 400;
  })) << ChangedPixels(plainCurrent, gypsyCurrent)
      << " pixels changed";
}

// The same spacing reached two ways — from "Lumora.ini" at start, and by the keys in a session
// that started without it — shows the same window: the same figures in the spacing controls
// and the document laid out alike.
TEST(SpacingEndToEnd, ControlsShowTheSpacingReadFromTheSettings) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  std::string text;
  for (int i = 1; i <= 100; ++i) text += "spacing line " + std::to_string(i) + "\r\n";
  const QString path = QString::fromStdString(folder.Write("spacing.txt", text));
  const QByteArray bounds =
      "[Window]\r\nSavePosition=1\r\nLeft=100\r\nTop=100\r\nSaveSize=1\r\nWidth=600\r\nHeight=400\r\n";

  const auto show = [&](const QByteArray& options, const QStringList& keys) {
    QTemporaryDir home;
    WriteFile(home.filePath("Lumora.ini"), bounds + options);
    LumoraProcess lumora({path}, home.path());
    const QString window = lumora.WaitForWindow();
    EXPECT_TRUE(WaitFor([&] { return WindowName(window).contains("spacing.txt"); }));
    Activate(window);
    PressKeys(keys);
    SettledGeometry(window);
    QThread::msleep(500);
    QCoreApplication::processEvents();
    return GrabWindow(window);
  };
  const QImage fromSettings = show("[Option]\r\nLineSpace=10\r\nCharSpace=3\r\n", {});
  // From the defaults 4 and 0: keypad + six times, Ctrl and keypad + three times.
  const QImage fromKeys = show(
      "", {"KP_Add", "KP_Add", "KP_Add", "KP_Add", "KP_Add", "KP_Add", "ctrl+KP_Add", "ctrl+KP_Add", "ctrl+KP_Add"});
  ASSERT_EQ(fromSettings.size(), fromKeys.size());
  EXPECT_EQ(0, ChangedPixels(fromSettings, fromKeys));
  // The images do show the spacing: the defaults look otherwise.
  const QImage defaults = show("", {});
  EXPECT_GT(ChangedPixels(fromSettings, defaults), 100);
}

}  // namespace
}  // namespace lumora::e2e
