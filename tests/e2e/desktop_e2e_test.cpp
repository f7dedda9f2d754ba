// The window among the desktop's programs: kept within the screen at any scale, and a document
// that another program changes shown again at the reader's place.
#include <QFile>
#include <fstream>

#include "e2e/e2e_support.h"
#include "engine/iconv_check.h"
#include "test_support.h"

namespace lumora::e2e {
namespace {

using lumora::test::TempFolder;

std::string ReadText(const std::string& path) { return lumora::test::ReadBytes(path); }

// The reading place the program stored for its most recent file.
int StoredPlace(const std::string& home) {
  const QRegularExpressionMatch match =
      QRegularExpression("\\bPos1=(\\d+)").match(QString::fromStdString(ReadText(home + "/Lumora.ini")));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Korean prose in the KS code.
std::string KoreanProse() {
  lumora_test::TIconv iconv("CP949", "UTF-8");
  std::string text;
  std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/ko-coreutils.txt");
  for (std::string line; std::getline(in, line);) text += line + "\r\n";
  return iconv.Convert(text);
}

// Ends the program as the user does (Exit, Alt+X), so that it stores its settings.
void ExitByKeys(LumoraProcess& lumora, const QString& window) {
  Activate(window);
  PressKeys({"alt+x"});
  ASSERT_TRUE(lumora.Process().waitForFinished(15000));
}

// Saved at scale 1 on this screen, the window is twice the screen at scale 2; it must come up
// within the screen with its status bar in view.
TEST(DesktopEndToEnd, AWindowTooLargeForTheScreenIsFittedToIt) {
  LUMORA_REQUIRE_DISPLAY();
  TempFolder home, files;
  home.Write("Lumora.ini", "[Window]\r\nLeft=100\r\nTop=50\r\nWidth=1400\r\nHeight=900\r\n");
  const std::string path = files.Write("doc.txt", "text\r\n");
  QProcessEnvironment scale;
  scale.insert("QT_SCALE_FACTOR", "2");
  LumoraProcess lumora({QString::fromStdString(path)}, QString::fromStdString(home.Path()), scale);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  const QRect screen(QPoint(0, 0), DisplaySize());
  QRect client;
  EXPECT_TRUE(WaitFor([&] {
    client = WindowRect(window);
    return screen.contains(client);
  }))
      << "window " << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();
  // It still uses the room there is.
  EXPECT_GT(client.width(), screen.width() * 3 / 4);
  EXPECT_GT(client.height(), screen.height() * 3 / 4);
}

TEST(DesktopEndToEnd, AFileChangedOnDiskIsShownAgainAtTheReadingPlace) {
  LUMORA_REQUIRE_DISPLAY();
  TempFolder home, files;
  const std::string prose = KoreanProse();
  ASSERT_GT(prose.size(), 20000u);
  const std::string path = files.Write("prose.txt", prose);
  const QString file = QString::fromStdString(path);
  const QString homePath = QString::fromStdString(home.Path());

  // The reader goes three pages down and leaves.
  int place = -1;
  {
    LumoraProcess lumora({file}, homePath);
    const QString window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    Activate(window);
    PressKeys({"Next", "Next", "Next"});
    SettledGrab(window);
    ExitByKeys(lumora, window);
    place = StoredPlace(home.Path());
    ASSERT_GT(place, 0);
  }

  // Back at that place, another program rewrites the file: every ASCII letter in capitals,
  // which keeps every line's length.
  QImage changed;
  {
    LumoraProcess lumora({file}, homePath);
    const QString window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    const QImage before = SettledGrab(window);
    std::string capitals = prose;
    for (char& c : capitals)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    files.Write("prose.txt", capitals);
    ASSERT_TRUE(WaitFor([&] { return GrabWindow(window) != before; })) << "the view was not read again";
    changed = SettledGrab(window);
    ExitByKeys(lumora, window);
    EXPECT_EQ(place, StoredPlace(home.Path()));
  }

  // A fresh start on the changed file at that place shows the same picture.
  LumoraProcess lumora({file}, homePath);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  const QImage fresh = SettledGrab(window);
  ASSERT_EQ(fresh.size(), changed.size());
  EXPECT_TRUE(fresh == changed) << "the reloaded view differs from a fresh load of the changed file";
}

}  // namespace
}  // namespace lumora::e2e
