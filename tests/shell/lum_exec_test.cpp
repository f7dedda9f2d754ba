// The instance link and its wake-up socket, on blocks and sockets of their own names.
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <climits>
#include <cstring>
#include <string>

#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "test_support.h"

namespace lumora {
namespace {

class InstanceLink : public ::testing::Test {
 protected:
  InstanceLink() : name("LumoraTest-" + std::to_string(getpid()) + "-" + std::to_string(++counter)) {}
  ~InstanceLink() override { shm_unlink(SharedBlockName(name).c_str()); }

  std::string ReadText(const TLumExec& link) {
    char text[TLumExec::kBlockSize];
    link.ReadText(text);
    return text;
  }

  static inline int counter = 0;
  std::string name;
};

TEST_F(InstanceLink, ClosedLinkReadsEmptyAndWritesNothing) {
  TLumExec link(name);
  char text[TLumExec::kBlockSize] = "old";
  EXPECT_FALSE(link.ReadText(text));
  EXPECT_STREQ("", text);
  EXPECT_FALSE(link.WriteText("/a.txt"));
  EXPECT_FALSE(link.WriteNumber(5));
  EXPECT_EQ(0, link.ReadNumber());
}

TEST_F(InstanceLink, NewBlockIsEmptyPrivateAndSharedBetweenLinks) {
  TLumExec first(name), second(name);
  EXPECT_EQ(0, first.Open());
  EXPECT_EQ("", ReadText(first));
  struct stat info {};
  ASSERT_EQ(0, stat(("/dev/shm" + SharedBlockName(name)).c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
  EXPECT_EQ(TLumExec::kBlockSize, info.st_size);

  EXPECT_EQ(0, second.Open());
  EXPECT_TRUE(first.WriteText("/home/u/a b.txt"));
  EXPECT_EQ("/home/u/a b.txt", ReadText(second));
  EXPECT_TRUE(second.WriteNumber(-17));
  EXPECT_EQ("-17", ReadText(first));
  EXPECT_TRUE(first.WriteText(std::string(2000, 'x')));
  EXPECT_EQ(std::string(1023, 'x'), ReadText(second));
  first.Close();
  EXPECT_EQ("", ReadText(first));
}

TEST_F(InstanceLink, NumbersFollowTheAtolRuleOverTheFirst255Characters) {
  TLumExec link(name);
  link.Open();
  const struct {
    std::string text;
    int number;
  } cases[] = {
      {"12345", 12345},           {"  -42abc", -42},        {"+7", 7},
      {"abc12", 0},               {"/home/u/12.txt", 0},    {"", 0},
      {std::string(254, '0') + "789", 7},                   {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    link.WriteText(c.text);
    EXPECT_EQ(c.number, link.ReadNumber()) << c.text;
  }
}

TEST_F(InstanceLink, OpenReturnsOnlyTheNumberOfAnotherRunningProcess) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const pid_t alive = fork();
  if (alive == 0) {
    pause();
    _exit(0);
  }
  TLumExec writer(name), reader(name);
  writer.Open();
  const struct {
    std::string text;
    int peer;
  } cases[] = {
      {std::to_string(alive), alive},
      {std::to_string(dead), 0},  // left by a dead instance: nobody's
      {std::to_string(getpid()), 0},
      {"0", 0},
      {"-1", 0},  // never a process group
      {"/home/u/a.txt", 0},
  };
  for (const auto& c : cases) {
    writer.WriteText(c.text);
    EXPECT_EQ(c.peer, reader.Open()) << c.text;
    EXPECT_EQ(c.peer, reader.PeerNumber()) << c.text;
  }
  kill(alive, SIGKILL);
  waitpid(alive, nullptr, 0);
}

class WakeupSocket : public ::testing::Test {
 protected:
  std::string Path() const { return folder.File("Lumora-test"); }
  test::TempFolder folder;
};

TEST_F(WakeupSocket, EachConnectionWakesTheListenerOnce) {
  TInstanceListener listener;
  ASSERT_TRUE(listener.Listen(Path()));
  struct stat info {};
  ASSERT_EQ(0, stat(Path().c_str(), &info));
  EXPECT_EQ(0u, info.st_mode & 077);  // this user's alone

  QSignalSpy wakeups(&listener, &TInstanceListener::Wakeup);
  EXPECT_TRUE(NotifyInstance(Path()));
  EXPECT_TRUE(NotifyInstance(Path()));
  EXPECT_TRUE(wakeups.wait(5000));
  if (wakeups.count() < 2) wakeups.wait(5000);
  EXPECT_EQ(2, wakeups.count());

  listener.Close();
  EXPECT_FALSE(NotifyInstance(Path()));
}

TEST_F(WakeupSocket, NobodyListensAtAMissingOrStaleSocket) {
  EXPECT_FALSE(NotifyInstance(Path()));
  EXPECT_FALSE(NotifyInstance(folder.Write("plain", "x")));
  // A socket file left by a dead instance: bound, never listened on.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, Path().c_str());
  ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
  close(fd);
  EXPECT_FALSE(NotifyInstance(Path()));

  TInstanceListener listener;
  ASSERT_TRUE(listener.Listen(Path()));
  EXPECT_TRUE(NotifyInstance(Path()));
}

TEST(InstanceSocketPath, LivesInTheRuntimeFolderPerUser) {
  test::TempFolder runtime;
  const char* old = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = old ? old : "";
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  EXPECT_EQ(runtime.Path() + "/Lumora-" + std::to_string(geteuid()), InstanceSocketPath("Lumora"));
  if (old)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace lumora
