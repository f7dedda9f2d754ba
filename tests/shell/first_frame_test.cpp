// Start-up work that the first frame does not need: the desktop's entry for the file of the
// command line and the tray icon wait until the window has been painted, and still happen.
#include <QTest>
#include <filesystem>

#include "chrome/my_tray_icon.h"
#include "main_form_fixture.h"
#include "support/scoped_env.h"

namespace lumora::test {
namespace {

class FirstFrame : public MainFormFixture {
 protected:
  void StartWith(const std::string& path) { form = std::make_unique<TMainForm>(link, TRawCommandLine{true, path}); }
  bool DesktopListNames(const std::string& path) const {
    return ReadBytes(desktop.File("recently-used.xbel")).find("file://" + path) != std::string::npos;
  }

  TempFolder desktop;
  TScopedEnv dataHome{"XDG_DATA_HOME", desktop.Path()};
};

TEST_F(FirstFrame, TheStartFilesDesktopEntryAndTheTrayFollowTheFirstFrame) {
  WriteIni("[Option]\r\nTray=1\r\n");
  const std::string path = files.Write("start.txt", "first line\r\n");
  StartWith(path);
  ASSERT_EQ(path, Opened());
  ASSERT_TRUE(form->isVisible());
  EXPECT_FALSE(DesktopListNames(path));
  EXPECT_FALSE(form->TrayIcon->Active());
  // Sooner than the time a window that is never painted waits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return DesktopListNames(path); }, TMainForm::kFirstFrameWaitMs / 2));
  EXPECT_TRUE(form->TrayIcon->Active());
}

TEST_F(FirstFrame, AWindowClosedBeforeItsFirstFrameStillDoesThatWork) {
  const std::string path = files.Write("start.txt", "first line\r\n");
  StartWith(path);
  form->close();
  EXPECT_TRUE(DesktopListNames(path));
}

}  // namespace
}  // namespace lumora::test
