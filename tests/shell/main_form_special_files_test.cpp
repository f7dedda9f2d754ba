// Files that are no documents: the window refuses a FIFO or a device with its message, at
// once, and goes on taking files.
#include <sys/stat.h>
#include <unistd.h>

#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;

class MainFormSpecialFiles : public MainFormFixture {};

TEST_F(MainFormSpecialFiles, AFifoOrADeviceIsRefusedWithoutWaiting) {
  const std::string fifo = files.File("fifo.txt"), package = files.File("list.lumo");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  ASSERT_EQ(0, mkfifo(package.c_str(), 0600));
  const std::string text = files.Write("a.txt", Lines(3));
  TMainForm& main = Start();
  alarm(60);  // a reader waiting on the FIFO would hang: the alarm ends the test then
  for (const std::string& path : {fifo, package, std::string("/dev/zero")}) {
    boxes.clear();
    EXPECT_FALSE(main.OpenFile(Q(path), -1, -1)) << path;
    ASSERT_EQ(1u, boxes.size()) << path;  // no package question for a FIFO
    EXPECT_EQ(QString::fromUtf8("파일을 열 수 없습니다."), boxes[0].Text) << path;
    EXPECT_EQ(Q(path), boxes[0].Caption);
    EXPECT_FALSE(main.HasDocument());
  }
  alarm(0);
  // The next file opens as ever.
  EXPECT_TRUE(main.OpenFile(Q(text), -1, -1));
  EXPECT_EQ(text, Opened());
}

}  // namespace
}  // namespace lumora
