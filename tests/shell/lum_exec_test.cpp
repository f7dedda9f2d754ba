// The instance link: where it lives, who holds it, and hand-overs through its socket.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "support/files.h"

namespace lumora {
namespace {

// Sets environment variables for one test and puts the old values back.
class TEnvironment {
 public:
  // Every call records the value in place just before it, so a name set twice records the
  // intermediate value as well.
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? old : "", old != nullptr});
    setenv(name, value.c_str(), 1);
  }
  // The values are restored in reverse order, so for a name set several times the last restore
  // uses the first record, which holds the value from before the test.
  ~TEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) setenv(it->name, it->value.c_str(), 1);
      else unsetenv(it->name);
    }
  }

 private:
  struct TSaved {
    // The name is kept as a pointer, not copied; every call shown passes a string literal.
    const char* name;
    std::string value;
    // This separates an unset variable from one set to an empty value, so the destructor unsets
    // the variable instead of leaving it empty.
    bool had;
  };
  std::vector<TSaved> saved_;
};

class InstanceLink : public ::testing::Test {
 protected:
  // The runtime and home folders are members declared before `environment`. They exist before
  // these calls, and they are destroyed only after the old values are back.
  InstanceLink() {
    environment.Set("XDG_RUNTIME_DIR", runtime.Path());
    environment.Set("LUMORA_HOME", home.Path());
  }
  // The process id in the name keeps links of parallel test processes apart.
  std::string Name() const { return "LumoraTest-" + std::to_string(getpid()); }

  test::TempFolder runtime, home;
  TEnvironment environment;
};

TEST_F(InstanceLink, LivesInThePrivateRuntimeFolderScopedByDisplayAndHome) {
  environment.Set("DISPLAY", ":1");
  const std::string base = InstanceChannelBase("Lumora");
  // The base starts with the runtime folder and "/Lumora-"; the 8 extra characters are the length
  // of "/Lumora-".
  EXPECT_EQ(runtime.Path() + "/Lumora-", base.substr(0, runtime.Path().size() + 8));
  TLumExec link("Lumora");
  link.Open();
  EXPECT_EQ(base, link.ChannelBase());
  environment.Set("DISPLAY", ":1.0");  // the same display
  EXPECT_EQ(base, InstanceChannelBase("Lumora"));
  environment.Set("DISPLAY", ":2");
  EXPECT_NE(base, InstanceChannelBase("Lumora"));
  environment.Set("DISPLAY", ":1");
  test::TempFolder otherHome;
  environment.Set("LUMORA_HOME", otherHome.Path());
  EXPECT_NE(base, InstanceChannelBase("Lumora"));
}

TEST_F(InstanceLink, OnlyAFolderOfThisUserAloneIsUsed) {
  test::TempFolder temporary;
  environment.Set("TMPDIR", temporary.Path());
  // A private runtime folder is used as it is; TMPDIR matters only once that folder is rejected.
  EXPECT_EQ(runtime.Path(), PrivateRuntimeFolder());

  // A runtime folder others may enter is not private: the user's own folder in the
  // temporary folder is made instead.
  chmod(runtime.Path().c_str(), 0755);
  // The fallback is TMPDIR + "/lumora-" + the effective user id, created with mode 0700.
  const std::string own = temporary.Path() + "/lumora-" + std::to_string(geteuid());
  EXPECT_EQ(own, PrivateRuntimeFolder());
  struct stat info {};
  ASSERT_EQ(0, stat(own.c_str(), &info));
  EXPECT_EQ(0700u, info.st_mode & 0777);

  // That name taken by someone else: no link at all, and the start runs on its own.
  ASSERT_EQ(0, chown(own.c_str(), 12345, 12345));
  // When the fallback folder has another owner, the result is empty. Open then returns 0 without
  // taking ownership, so the start runs on its own.
  EXPECT_EQ("", PrivateRuntimeFolder());
  TLumExec link(Name());
  EXPECT_EQ(0, link.Open());
  EXPECT_FALSE(link.Owner());
  chown(own.c_str(), geteuid(), getegid());
}

TEST_F(InstanceLink, FilesOthersLeftInSharedFoldersChangeNothing) {
  // What another local user could create where earlier versions looked.
  const std::string uid = std::to_string(geteuid());
  // Mode "wx" fails when the file exists, so a file already there is kept; each file is then given
  // to another owner.
  const std::vector<std::string> traps = {"/dev/shm/Lumora-" + uid, "/tmp/Lumora-" + uid};
  for (const std::string& trap : traps) {
    FILE* file = std::fopen(trap.c_str(), "wx");
    if (file) std::fclose(file);
    chown(trap.c_str(), 12345, 12345);
  }
  TLumExec first(Name()), second(Name());
  EXPECT_EQ(0, first.Open());
  EXPECT_TRUE(first.Owner());
  // Open returns 0 when this link becomes the holder, and otherwise the holder's process number.
  // Both links are in this process, so that number is getpid().
  EXPECT_EQ(getpid(), second.Open());
  for (const std::string& trap : traps) unlink(trap.c_str());
}

TEST_F(InstanceLink, OneHolderAtATimeWithItsNumberInAPrivateFile) {
  TLumExec first(Name()), second(Name());
  EXPECT_EQ(0, first.Open());
  EXPECT_TRUE(first.Owner());
  struct stat info {};
  // The lock file is the channel base plus ".lock", mode 0600, and holds the holder's process id
  // as decimal text.
  const std::string lockFile = first.ChannelBase() + ".lock";
  ASSERT_EQ(0, stat(lockFile.c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
  EXPECT_EQ(std::to_string(getpid()), test::ReadBytes(lockFile));

  EXPECT_EQ(getpid(), second.Open());
  EXPECT_FALSE(second.Owner());
  EXPECT_EQ(getpid(), second.PeerNumber());
  EXPECT_FALSE(second.WriteNumber(5));  // only the holder writes

  // After Close the second link can take the lock, and the first then sees that link's holder,
  // again this process.
  first.Close();
  EXPECT_NE(0, stat(lockFile.c_str(), &info));  // nothing is left behind
  EXPECT_EQ(0, second.Open());
  EXPECT_TRUE(second.Owner());
  EXPECT_EQ(getpid(), first.Open());
}

TEST_F(InstanceLink, NumbersFollowTheAtolRuleOverTheFirst255Characters) {
  TLumExec link(Name());
  ASSERT_EQ(0, link.Open());
  const struct {
    std::string text;
    int number;
  } cases[] = {
      {"12345", 12345},
      {"  -42abc", -42},
      {"+7", 7},
      {"abc12", 0},
      {"", 0},
      {std::string(254, '0') + "789", 7},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  // Each case overwrites the lock file directly. Leading blanks and a sign are read, trailing junk
  // is ignored, and text with no leading digit gives 0. Only 255 characters count: 254 zeros and
  // "789" become 254 zeros and "7", so 7. Values out of range clamp to INT_MAX or INT_MIN.
  for (const auto& c : cases) {
    std::FILE* file = std::fopen((link.ChannelBase() + ".lock").c_str(), "wb");
    std::fwrite(c.text.data(), 1, c.text.size(), file);
    std::fclose(file);
    EXPECT_EQ(c.number, link.ReadNumber()) << c.text;
  }
  // The holder's write reads back unchanged, negative numbers included.
  EXPECT_TRUE(link.WriteNumber(-17));
  EXPECT_EQ(-17, link.ReadNumber());
}

class HandOverChannel : public InstanceLink {
 protected:
  // `owner` opens first and holds the lock, so `start` finds it held, as a second start would.
  HandOverChannel() : owner(Name()), start(Name()) {
    owner.Open();
    start.Open();
  }
  // A start as the program makes it: it finds the lock held, then hands over.
  static TLumExec::THandOverResult Start(const std::string& name, const std::string& path) {
    // A fresh link for each call, so each thread has its own.
    TLumExec link(name);
    link.Open();
    return link.HandOver(path, 20000);
  }
  TLumExec owner, start;
};

TEST_F(HandOverChannel, NobodyListensBeforeTheInstanceDoes) {
  // Before Listen there is no socket, so the start finds no instance at once.
  EXPECT_EQ(TLumExec::hoNoInstance, start.HandOver("/a.txt", 1000));
  // Bound but not answering (the instance is still starting): the start waits, then says so.
  const int listening = owner.Listen();
  ASSERT_GE(listening, 0);
  struct stat info {};
  ASSERT_EQ(0, stat((owner.ChannelBase() + ".sock").c_str(), &info));
  EXPECT_EQ(0u, info.st_mode & 077);
  EXPECT_EQ(TLumExec::hoNoAnswer, start.HandOver("/a.txt", 300));
  close(listening);
}

TEST_F(HandOverChannel, EveryStartAtOnceIsAnsweredAndNoPathIsLost) {
  TInstanceListener listener;
  ASSERT_TRUE(listener.Listen(owner.Listen()));
  QSignalSpy paths(&listener, &TInstanceListener::HandOver);
  constexpr int kStarts = 20;
  std::vector<TLumExec::THandOverResult> results(kStarts, TLumExec::hoNoAnswer);
  std::set<QByteArray> sent;
  std::vector<std::thread> starts;
  for (int i = 0; i < kStarts; ++i) {
    // Names in the legacy code arrive byte for byte.
    const std::string path = "/docs/\xC7\xD1\xB1\xDB " + std::to_string(i) + ".txt";
    sent.insert(QByteArray::fromStdString(path));
    // The path is captured by value because the loop variable ends; each thread writes only its
    // own result slot.
    starts.emplace_back([&, i, path] { results[size_t(i)] = Start(Name(), path); });
  }
  // QTRY_COMPARE_WITH_TIMEOUT processes events while it waits, and the threads are joined only
  // after every path is counted.
  QTRY_COMPARE_WITH_TIMEOUT(paths.count(), kStarts, 20000);
  for (std::thread& thread : starts) thread.join();
  for (int i = 0; i < kStarts; ++i) EXPECT_EQ(TLumExec::hoAccepted, results[size_t(i)]) << i;
  std::set<QByteArray> received;
  // The first signal argument is the path as bytes; the sets compare them regardless of arrival
  // order.
  for (const QList<QVariant>& arguments : paths) received.insert(arguments[0].toByteArray());
  EXPECT_EQ(sent, received);

  // The empty path (a start without a file) is a message too.
  std::thread bare([&] { results[0] = Start(Name(), ""); });
  QTRY_COMPARE_WITH_TIMEOUT(paths.count(), kStarts + 1, 20000);
  bare.join();
  EXPECT_EQ(TLumExec::hoAccepted, results[0]);
  EXPECT_EQ(QByteArray(), paths.last()[0].toByteArray());
}

TEST_F(HandOverChannel, AMessageLongerThanAnyPathIsDropped) {
  TInstanceListener listener;
  ASSERT_TRUE(listener.Listen(owner.Listen()));
  QSignalSpy paths(&listener, &TInstanceListener::HandOver);
  // A path longer than kMaxPath ends in hoNoInstance and emits no signal.
  EXPECT_EQ(TLumExec::hoNoInstance, start.HandOver(std::string(TLumExec::kMaxPath + 1, 'x'), 1000));

  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, (owner.ChannelBase() + ".sock").c_str());
  ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
  // A raw client sends only the 4-byte length header, for more bytes than any path may have.
  const char header[4] = {0, 1, 0, 0};  // 65536 bytes announced
  ASSERT_EQ(4, write(fd, header, 4));
  char answer = 0;
  // A read of 0 bytes means the other end closed; 'E' marks that no answer byte came.
  std::thread reader([&] { answer = read(fd, &answer, 1) == 0 ? 'E' : answer; });
  QTRY_COMPARE_WITH_TIMEOUT(answer, 'E', 5000);  // closed without an answer
  reader.join();
  close(fd);
  EXPECT_EQ(0, paths.count());
}

}  // namespace
}  // namespace lumora
