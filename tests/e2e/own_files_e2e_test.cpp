// The program's own files as FIFOs that nobody writes: the window still comes up and answers
// (Alt+Z says the bookmark file cannot be written, Ctrl+F opens the find window), a logout's
// SIGTERM ends it at once, and a settings file that is a FIFO is named at the exit.
#include <sys/stat.h>
#include <unistd.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

QString VisibleWindowNamed(const QString& title) {
  return RunTool("xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
}

bool MakeFifo(const QString& path) { return mkfifo(path.toLocal8Bit().constData(), 0600) == 0; }

TEST(OwnFilesEndToEnd, FifosInTheProgramHomeHoldNothingUp) {
  LUMORA_REQUIRE_DISPLAY();
  QTemporaryDir home, data;
  for (const char* name : {"BookMark.bmk", "FindWord.his", "ListType.Ini"}) ASSERT_TRUE(MakeFifo(home.filePath(name)));
  ASSERT_TRUE(MakeFifo(data.filePath("recently-used.xbel")));
  QProcessEnvironment extra;
  extra.insert("XDG_DATA_HOME", data.path());
  LumoraProcess lumora({QString(LUMORA_TEST_DATA) + "/prose/ko-apt.txt"}, home.path(), extra);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  Activate(window);

  PressKeys({"alt+z"});
  QString box;
  ASSERT_TRUE(WaitFor([&] { return !(box = VisibleWindowNamed("^(주의|Caution)$")).isEmpty(); }))
      << "a message says the bookmark was not added";
  Activate(box);
  PressKeys({"Return"});
  ASSERT_TRUE(WaitFor([&] { return VisibleWindowNamed("^(주의|Caution)$").isEmpty(); }));

  Activate(window);
  PressKeys({"ctrl+f"});
  EXPECT_TRUE(WaitFor([] { return FocusedWindowName().startsWith("Find"); }));

  lumora.Process().terminate();
  EXPECT_TRUE(lumora.Process().waitForFinished(10000)) << "SIGTERM ends the window";
  for (const char* name : {"BookMark.bmk", "FindWord.his", "ListType.Ini"}) {
    struct stat info {};
    EXPECT_EQ(0, lstat(home.filePath(name).toLocal8Bit().constData(), &info));
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name;
  }
}

TEST(OwnFilesEndToEnd, ASettingsFileThatIsAFifoIsNamedAtTheExit) {
  LUMORA_REQUIRE_DISPLAY();
  QTemporaryDir home;
  ASSERT_TRUE(MakeFifo(home.filePath("Lumora.ini")));
  LumoraProcess lumora({QString(LUMORA_TEST_DATA) + "/prose/ko-apt.txt"}, home.path());
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  Activate(window);
  PressKeys({"ctrl+f"});
  ASSERT_TRUE(WaitFor([] { return FocusedWindowName().startsWith("Find"); }));
  PressKeys({"Escape"});
  Activate(window);
  PressKeys({"alt+x"});
  QString box;
  ASSERT_TRUE(WaitFor([&] { return !(box = VisibleWindowNamed("^(에러|Error)$")).isEmpty(); }))
      << "the exit says the settings could not be written";
  Activate(box);
  PressKeys({"Return"});
  EXPECT_TRUE(lumora.Process().waitForFinished(15000));
  struct stat info {};
  EXPECT_EQ(0, lstat(home.filePath("Lumora.ini").toLocal8Bit().constData(), &info));
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// At a logout the same settings file holds nothing up: the failure goes to standard error.
TEST(OwnFilesEndToEnd, ASettingsFileThatIsAFifoHoldsNoLogoutUp) {
  LUMORA_REQUIRE_DISPLAY();
  QTemporaryDir home;
  ASSERT_TRUE(MakeFifo(home.filePath("Lumora.ini")));
  LumoraProcess lumora({QString(LUMORA_TEST_DATA) + "/prose/ko-apt.txt"}, home.path());
  ASSERT_FALSE(lumora.WaitForWindow().isEmpty());
  lumora.Process().terminate();
  EXPECT_TRUE(lumora.Process().waitForFinished(10000)) << "SIGTERM ends the window";
  struct stat info {};
  EXPECT_EQ(0, lstat(home.filePath("Lumora.ini").toLocal8Bit().constData(), &info));
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
}  // namespace lumora::e2e
