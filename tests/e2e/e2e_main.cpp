// Test main for end-to-end tests: a QGuiApplication on the test's X display, used only to read
// pixels back from the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Without a display every test skips itself; the platform must still load.
  if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  else setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The program under test starts as a Korean user's first start would, and what it gives the
  // desktop (its list of recent files) stays in the test run.
  // LANGUAGE leads the choice and, unlike LANG, needs no installed locale.
  setenv("LANGUAGE", "ko", 1);
  QTemporaryDir desktopData;
  setenv("XDG_DATA_HOME", desktopData.path().toLocal8Bit().constData(), 1);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
