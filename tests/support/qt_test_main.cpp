// Test main for widget tests: one QApplication on the offscreen platform for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/hook_reset.h"

namespace {

// After every test, before the next one starts.
class THookResetListener : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { lumora::test::RunResetsAfterTest(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A first start follows the user's locale: the tests are a Korean user's first start.
  // LANGUAGE leads the choice and, unlike LANG, needs no installed locale.
  setenv("LANGUAGE", "ko", 1);
  // What the program gives the desktop (its list of recent files) stays in the test run.
  QTemporaryDir desktopData;
  setenv("XDG_DATA_HOME", desktopData.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new THookResetListener);
  return RUN_ALL_TESTS();
}
