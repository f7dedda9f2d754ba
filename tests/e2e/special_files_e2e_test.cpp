// A FIFO handed to the running window: it says it cannot open the file, at once, and takes
// the next file handed over as ever.
#include <sys/stat.h>

#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

TEST(SpecialFilesEndToEnd, AFifoHandedOverIsRefusedAndTheNextFileOpens) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  const std::string first = folder.Write("first.txt", "first\r\n");
  const std::string second = folder.Write("second.txt", "second\r\n");
  const std::string fifo = folder.File("waiting.txt");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  LumoraProcess lumora({QString::fromStdString(first)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("first.txt"); }));

  // A second start hands the FIFO over; nobody ever writes to it.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LUMORA_HOME", lumora.Home());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  QProcess handOver;
  handOver.setProcessEnvironment(environment);
  handOver.start(LUMORA_BINARY, {QString::fromStdString(fifo)});
  ASSERT_TRUE(handOver.waitForFinished(20000));
  // The window answers with its message box, captioned with the path.
  QString box;
  ASSERT_TRUE(WaitFor([&] {
    box = RunTool("xdotool", {"search", "--onlyvisible", "--name", "waiting.txt"}).section('\n', 0, 0);
    return !box.isEmpty();
  }));
  Activate(box);
  PressKeys({"Return"});
  ASSERT_TRUE(WaitFor([&] {
    return RunTool("xdotool", {"search", "--onlyvisible", "--name", "waiting.txt"}).isEmpty();
  }));

  // The next hand-over is taken.
  QProcess next;
  next.setProcessEnvironment(environment);
  next.start(LUMORA_BINARY, {QString::fromStdString(second)});
  ASSERT_TRUE(next.waitForFinished(20000));
  EXPECT_TRUE(WaitFor([&] { return WindowName(window).contains("second.txt"); }));
}

}  // namespace
}  // namespace lumora::e2e
