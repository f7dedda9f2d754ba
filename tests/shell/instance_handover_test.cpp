// Two real lumora processes: the second start hands its file to the first and ends.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "shell/lum_exec.h"
#include "support/files.h"

extern char** environ;

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for the process to end, at most `limit` (then it is killed); its exit status, or -1.
int WaitForExit(pid_t pid, std::chrono::seconds limit) {
  if (pid <= 0) return -1;  // never wait for, or signal, a whole process group
  const auto deadline = Clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HandOver : public ::testing::Test {
 protected:
  ~HandOver() override {
    for (pid_t pid : running) {
      kill(pid, SIGTERM);
      WaitForExit(pid, std::chrono::seconds(10));  // kills it when SIGTERM was not enough
    }
  }

  // Starts lumora with the arguments in a home and runtime folder of the test.
  pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> settings = {"LUMORA_HOME=" + home.Path(), "XDG_RUNTIME_DIR=" + runtime.Path(),
                                         "QT_QPA_PLATFORM=offscreen", "LUMORA_TEST_REPORT=" + Report()};
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      const std::string name = text.substr(0, text.find('='));
      if (name != "LUMORA_HOME" && name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM" &&
          name != "LUMORA_TEST_REPORT")
        environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    std::vector<std::string> words = {LUMORA_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, LUMORA_BINARY, nullptr, nullptr, argv.data(), environment.data());
    EXPECT_EQ(0, error);
    return error == 0 ? pid : -1;
  }

  std::string Report() const { return home.File("opened.log"); }

  // Waits (bounded) until the report holds `expected`; returns what it holds.
  std::string WaitForReport(const std::string& expected) const {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (test::ReadBytes(Report()) != expected && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return test::ReadBytes(Report());
  }

  test::TempFolder home, runtime, files;
  std::vector<pid_t> running;
};

TEST_F(HandOver, SecondStartOpensItsFileInTheFirstAndEnds) {
  const std::string first = files.Write("first.txt", "first\r\n");
  const std::string second = files.Write("Second File.txt", "second\r\n");
  const pid_t instance = Start({first});
  ASSERT_GT(instance, 0);
  running.push_back(instance);
  ASSERT_EQ(first + "\n", WaitForReport(first + "\n"));

  // Unquoted, with its blank, in another letter case: the file as spelled on disk.
  EXPECT_EQ(0, WaitForExit(Start({files.Path() + "/second", "FILE.TXT"}), std::chrono::seconds(60)));
  EXPECT_EQ(first + "\n" + second + "\n", WaitForReport(first + "\n" + second + "\n"));

  // Without a file the running window only comes forward.
  EXPECT_EQ(0, WaitForExit(Start({}), std::chrono::seconds(60)));
  EXPECT_EQ(0, WaitForExit(Start({first}), std::chrono::seconds(60)));
  EXPECT_EQ(first + "\n" + second + "\n" + first + "\n", WaitForReport(first + "\n" + second + "\n" + first + "\n"));

  // The instance holds the link of its display and program home.
  setenv("LUMORA_HOME", home.Path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  TLumExec link("Lumora");
  EXPECT_EQ(instance, link.Open());
  unsetenv("LUMORA_HOME");
  unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(HandOver, WithOneExecuteOffEveryStartHasItsOwnWindow) {
  home.Write("Lumora.ini", "[Option]\r\nOneExecute=0\r\n");
  const std::string first = files.Write("first.txt", "first\r\n");
  const std::string second = files.Write("second.txt", "second\r\n");
  running.push_back(Start({first}));
  ASSERT_EQ(first + "\n", WaitForReport(first + "\n"));
  running.push_back(Start({second}));
  EXPECT_EQ(first + "\n" + second + "\n", WaitForReport(first + "\n" + second + "\n"));
  for (pid_t pid : running) EXPECT_EQ(0, waitpid(pid, nullptr, WNOHANG)) << "still running";
}

TEST_F(HandOver, AStartAfterTheInstanceDiedIsTheNewInstance) {
  const std::string first = files.Write("first.txt", "first\r\n");
  const pid_t dead = Start({first});
  ASSERT_GT(dead, 0);
  running.push_back(dead);
  ASSERT_EQ(first + "\n", WaitForReport(first + "\n"));
  kill(dead, SIGKILL);  // it leaves its number in the block and its socket file behind
  waitpid(dead, nullptr, 0);
  running.pop_back();

  const pid_t instance = Start({first});
  ASSERT_GT(instance, 0);
  running.push_back(instance);
  EXPECT_EQ(first + "\n" + first + "\n", WaitForReport(first + "\n" + first + "\n"));
  EXPECT_EQ(0, waitpid(instance, nullptr, WNOHANG));  // still running: it is the instance now
}

}  // namespace
}  // namespace lumora
