// The window among the desktop's programs: kept within the screen at any scale, and a document
// that another program changes shown again at the reader's place.
#include <QFile>
#include <fstream>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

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

// Korean prose in the KS code, some pages of it.
std::string KoreanProse() {
  lumora_test::TIconv iconv("CP949", "UTF-8");
  std::string text;
  for (const char* name : {"ko-PackageKit.txt", "ko-gtk20.txt", "ko-bash.txt", "ko-apt.txt"}) {
    std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/" + name);
    for (std::string line; std::getline(in, line);) text += line + "\r\n";
  }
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
  })) << "window "
      << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();
  // It still uses the room there is.
  EXPECT_GT(client.width(), screen.width() * 3 / 4);
  EXPECT_GT(client.height(), screen.height() * 3 / 4);
}

TEST(DesktopEndToEnd, AFileChangedOnDiskIsShownAgainAtTheReadingPlace) {
  LUMORA_REQUIRE_DISPLAY();
  TempFolder home, files;
  const std::string prose = KoreanProse();
  ASSERT_GT(prose.size(), 10000u);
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

  // What a fresh start on the changed file shows at that place: blanks become underscores,
  // which keeps every line's length and so the place.
  std::string underscored = prose;
  for (char& c : underscored)
    if (c == ' ') c = '_';
  QImage expected;
  {
    files.Write("prose.txt", underscored);
    LumoraProcess lumora({file}, homePath);
    const QString window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    expected = SettledGrab(window);
    ExitByKeys(lumora, window);
  }

  // Back at that place in the old text, another program rewrites the file.
  files.Write("prose.txt", prose);
  LumoraProcess lumora({file}, homePath);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_NE(SettledGrab(window), expected);
  files.Write("prose.txt", underscored);
  EXPECT_TRUE(WaitFor([&] { return GrabWindow(window) == expected; }))
      << "the view does not show the changed file at the reading place";
  ExitByKeys(lumora, window);
  EXPECT_EQ(place, StoredPlace(home.Path()));
}

}  // namespace
}  // namespace lumora::e2e
