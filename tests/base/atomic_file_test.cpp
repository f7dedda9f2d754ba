// The atomic writer: regular files replaced whole, links kept, devices, FIFOs and open
// descriptors written in place, failures that leave nothing behind, signals that clean up.
#include "base/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"

namespace lumora {
namespace {

using test::Mode;
using test::Names;
using test::ReadBytes;
using test::TempFolder;
namespace fs = std::filesystem;

bool Write(const std::string& path, const std::string& text) {
  return WriteFileAtomically(path, text.data(), text.size());
}

TEST(AtomicFile, ReplacesARegularFileAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.Write("a.txt", "old old old");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(Write(path, "new"));
  EXPECT_EQ("new", ReadBytes(path));
  EXPECT_EQ(mode_t(0640), Mode(path) & 07777);
  ASSERT_TRUE(Write(folder.File("b.txt"), "fresh"));
  EXPECT_EQ("fresh", ReadBytes(folder.File("b.txt")));
  EXPECT_EQ(std::vector<std::string>({"a.txt", "b.txt"}), Names(folder.Path()));
}

TEST(AtomicFile, ALinkStaysAndTheFileItLeadsToIsReplaced) {
  TempFolder folder;
  fs::create_directory(folder.File("real"));
  const std::string target = folder.Write("real/target.txt", "old");
  // A relative link to a relative link in another folder.
  fs::create_symlink("real/target.txt", folder.File("first"));
  fs::create_symlink("first", folder.File("second"));
  ASSERT_TRUE(Write(folder.File("second"), "through two links"));
  EXPECT_TRUE(S_ISLNK(Mode(folder.File("first"))));
  EXPECT_TRUE(S_ISLNK(Mode(folder.File("second"))));
  EXPECT_EQ("through two links", ReadBytes(target));
  // The temporary file was made beside the target, not beside the link.
  EXPECT_EQ(std::vector<std::string>({"target.txt"}), Names(folder.File("real")));

  // A dangling link gets its file; a loop of links is refused.
  fs::create_symlink("real/made.txt", folder.File("dangling"));
  ASSERT_TRUE(Write(folder.File("dangling"), "made"));
  EXPECT_EQ("made", ReadBytes(folder.File("real/made.txt")));
  EXPECT_TRUE(S_ISLNK(Mode(folder.File("dangling"))));
  fs::create_symlink("loop", folder.File("loop"));
  EXPECT_FALSE(Write(folder.File("loop"), "x"));
  EXPECT_EQ(ELOOP, errno);
}

TEST(AtomicFile, CharacterDevicesAndFifosAreWrittenInPlace) {
  ASSERT_TRUE(Write("/dev/null", "nothing"));
  EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));

  TempFolder folder;
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  std::string received;
  std::thread reader([&] { received = ReadBytes(fifo); });
  const bool written = Write(fifo, "through the fifo");
  reader.join();
  EXPECT_TRUE(written);
  EXPECT_EQ("through the fifo", received);
  EXPECT_TRUE(S_ISFIFO(Mode(fifo)));
  EXPECT_EQ(std::vector<std::string>({"fifo"}), Names(folder.Path()));

  // A full device fails with its reason.
  EXPECT_FALSE(Write("/dev/full", "x"));
  EXPECT_EQ(ENOSPC, errno);
  EXPECT_TRUE(S_ISCHR(Mode("/dev/full")));
}

TEST(AtomicFile, NamesOfOpenDescriptorsAreWrittenThroughThem) {
  int pipeEnds[2];
  ASSERT_EQ(0, pipe(pipeEnds));
  for (const std::string name : {"/dev/fd/", "/proc/self/fd/"}) {
    ASSERT_TRUE(Write(name + std::to_string(pipeEnds[1]), "piped"));
    char buffer[16] = {};
    ASSERT_EQ(5, read(pipeEnds[0], buffer, sizeof buffer));
    EXPECT_EQ("piped", std::string(buffer, 5));
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);

  // A file opened for appending keeps what it held (reopening it would truncate it).
  TempFolder folder;
  const std::string log = folder.Write("log.txt", "first\n");
  const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(Write("/dev/fd/" + std::to_string(fd), "second\n"));
  close(fd);
  EXPECT_EQ("first\nsecond\n", ReadBytes(log));
}

TEST(AtomicFile, FailuresLeaveTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  fs::create_directory(folder.File("dir"));
  EXPECT_FALSE(Write(folder.File("dir"), "x"));
  EXPECT_EQ(EISDIR, errno);
  EXPECT_FALSE(Write(folder.File("missing/x.txt"), "x"));
  EXPECT_EQ(ENOENT, errno);

  const std::string readOnly = folder.Write("ro.txt", "keep");
  chmod(readOnly.c_str(), 0444);
  EXPECT_FALSE(Write(readOnly, "x"));
  EXPECT_EQ(EACCES, errno);
  EXPECT_EQ("keep", ReadBytes(readOnly));
  EXPECT_EQ(std::vector<std::string>({"dir", "ro.txt"}), Names(folder.Path()));
}

// Content made while it is written: every piece arrives, and content that fails half-way
// (its own failure or a failed write) leaves the old file whole and no temporary file.
TEST(AtomicFile, StreamedContentIsWrittenWholeOrNotAtAll) {
  TempFolder folder;
  const std::string path = folder.Write("out.txt", "old");
  const auto pieces = [](bool failAfterTwo) {
    return [failAfterTwo](const TWritePiece& write) {
      for (int i = 0; i < 3; ++i) {
        if (failAfterTwo && i == 2) return false;
        if (!write(i == 0 ? "one " : i == 1 ? "two " : "three", i == 2 ? 5 : 4)) return false;
      }
      return true;
    };
  };
  EXPECT_FALSE(WriteFileAtomically(path, pieces(true)));
  EXPECT_EQ("old", ReadBytes(path));
  EXPECT_EQ(std::vector<std::string>({"out.txt"}), Names(folder.Path()));
  ASSERT_TRUE(WriteFileAtomically(path, pieces(false)));
  EXPECT_EQ("one two three", ReadBytes(path));

  // A device that takes nothing: the write fails with its reason.
  EXPECT_FALSE(WriteFileAtomically("/dev/full", pieces(false)));
  EXPECT_EQ(ENOSPC, errno);
}

TEST(AtomicFile, ALongNameLeavesRoomForTheTemporaryName) {
  TempFolder folder;
  const std::string name(250, 'n');
  ASSERT_TRUE(Write(folder.File(name), "long"));
  EXPECT_EQ("long", ReadBytes(folder.File(name)));
  EXPECT_EQ(folder.Path() + "/.lumora-XXXXXX", TempNameBeside(folder.File(name)));
  EXPECT_EQ(".lumora-XXXXXX", TempNameBeside("relative"));
}

TEST(AtomicFile, SignalsRemoveTheRegisteredTemporaryFiles) {
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    TempFolder folder;
    const std::string file = folder.Write("temp", "partial");
    fs::create_directory(folder.File("spool"));
    const std::string inner = folder.Write("spool/copy", "copy");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveTempFilesOnSignals();
      TSignalCleanup fileCleanup(file);
      TSignalCleanup folderCleanup(folder.File("spool"), true);
      TSignalCleanup innerCleanup(inner);
      raise(signalNumber);
      _exit(0);  // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << signalNumber;
    EXPECT_EQ(signalNumber, WTERMSIG(status));
    EXPECT_EQ(std::vector<std::string>(), Names(folder.Path())) << signalNumber;
  }
  // A file no longer registered stays.
  TempFolder folder;
  const std::string kept = folder.Write("kept", "x");
  const pid_t child = fork();
  if (child == 0) {
    RemoveTempFilesOnSignals();
    { TSignalCleanup cleanup(kept); }
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(std::vector<std::string>({"kept"}), Names(folder.Path()));
}

}  // namespace
}  // namespace lumora
