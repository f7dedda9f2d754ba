// The program's own files: read and written only as regular files of a bounded size, so that a
// FIFO, a device or a link to one at their name never blocks the program or reads without end.
#include "base/own_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Mode;
using test::Names;
using test::ReadBytes;
using test::TempFolder;
namespace fs = std::filesystem;

bool WriteOwn(const std::string& path, const std::string& text, mode_t mode = 0644) {
  return WriteOwnFile(path, text.data(), text.size(), mode);
}

TEST(OwnFile, OnlyARegularFileWithinTheBoundIsRead) {
  TempFolder folder;
  ASSERT_EQ(0, mkfifo(folder.File("fifo").c_str(), 0600));  // nobody ever writes to it
  fs::create_symlink("/dev/zero", folder.File("zero"));
  fs::create_directory(folder.File("folder"));
  folder.Write("four", "1234");
  fs::create_symlink("four", folder.File("link"));
  struct TCase {
    const char* Name;
    size_t Limit;
    int Error;  // 0: read
  };
  for (const TCase& c : std::vector<TCase>{{"four", 4, 0},
                                           {"link", 4, 0},
                                           {"four", 3, EFBIG},
                                           {"missing", 4, ENOENT},
                                           {"fifo", 4, ENOTSUP},
                                           {"zero", kOwnFileMaxBytes, ENOTSUP},
                                           {"folder", 4, ENOTSUP}}) {
    std::string bytes = "old";
    errno = 0;
    const bool read = ReadOwnFile(folder.File(c.Name), bytes, c.Limit);
    EXPECT_EQ(c.Error == 0, read) << c.Name;
    EXPECT_EQ(c.Error, read ? 0 : errno) << c.Name;
    EXPECT_EQ(read ? "1234" : "", bytes) << c.Name;
  }
  EXPECT_EQ("not a regular file", OwnFileProblem(ENOTSUP));
}

TEST(OwnFile, WritesReplaceRegularFilesOnlyAndKeepTooLargeOnes) {
  TempFolder folder;
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  // A FIFO is not opened at all (nobody reads it: an open would wait for good).
  EXPECT_FALSE(WriteOwn(fifo, "x"));
  EXPECT_EQ(ENOTSUP, errno);
  EXPECT_TRUE(S_ISFIFO(Mode(fifo)));
  fs::create_symlink("/dev/null", folder.File("null"));
  EXPECT_FALSE(WriteOwn(folder.File("null"), "x"));
  EXPECT_EQ(ENOTSUP, errno);
  EXPECT_FALSE(WriteOwn("/dev/stdout", "x"));
  EXPECT_EQ(ENOTSUP, errno);

  // A file too large to have been read is not replaced by what was made without it.
  const std::string large = folder.File("large");
  ASSERT_EQ(0, truncate(folder.Write("large", "").c_str(), off_t(kOwnFileMaxBytes) + 1));
  EXPECT_FALSE(WriteOwn(large, "small"));
  EXPECT_EQ(EFBIG, errno);
  EXPECT_EQ(off_t(kOwnFileMaxBytes) + 1, off_t(fs::file_size(large)));

  // A new file takes the mode asked for; an old one keeps its own.
  ASSERT_TRUE(WriteOwn(folder.File("private"), "mine", 0600));
  EXPECT_EQ(mode_t(0600), Mode(folder.File("private")) & 07777);
  chmod(folder.File("private").c_str(), 0640);
  ASSERT_TRUE(WriteOwn(folder.File("private"), "again", 0600));
  EXPECT_EQ(mode_t(0640), Mode(folder.File("private")) & 07777);
  EXPECT_EQ("again", ReadBytes(folder.File("private")));
  EXPECT_EQ(std::vector<std::string>({"fifo", "large", "null", "private"}), Names(folder.Path()));

  // No name is no file, and never one beside wherever the program runs.
  EXPECT_FALSE(WriteOwn("", "x"));
  EXPECT_EQ(ENOENT, errno);
}

// A write killed with SIGKILL leaves its temporary file; the next start sweeps what no live
// writer holds, and never the file of a write under way.
TEST(OwnFile, StaleTemporaryFilesAreSweptAndLiveOnesKept) {
  TempFolder folder;
  const std::string stale = folder.Write(".lumora-Ab3xYz", "half a file");
  const std::string held = folder.Write(".lumora-Held01", "being written");
  const std::string other = folder.Write(".lumora-notours", "another name");
  const std::string kept = folder.Write("Lumora.ini", "[Option]\r\n");
  fs::create_symlink("Lumora.ini", folder.File(".lumora-Link01"));
  const int writer = open(held.c_str(), O_RDONLY);
  ASSERT_EQ(0, flock(writer, LOCK_EX));
  EXPECT_EQ(1, RemoveStaleTempFiles(folder.Path()));
  EXPECT_EQ(std::vector<std::string>({".lumora-Held01", ".lumora-Link01", ".lumora-notours", "Lumora.ini"}),
            Names(folder.Path()));
  close(writer);
  EXPECT_EQ(1, RemoveStaleTempFiles(folder.Path()));
  EXPECT_FALSE(fs::exists(held));

  // A sweep while a write is under way leaves its temporary file, and the write lands.
  const std::string path = folder.File("FindWord.his");
  int sweptMidway = -1;
  std::vector<std::string> midway;
  const bool written = WriteFileAtomically(path, [&](const TWritePiece& write) {
    sweptMidway = RemoveStaleTempFiles(folder.Path());
    midway = Names(folder.Path());
    return write("word\r\n", 6);
  });
  EXPECT_TRUE(written);
  EXPECT_EQ(0, sweptMidway);
  EXPECT_EQ(4u, midway.size());  // the temporary file beside the three names
  EXPECT_EQ("word\r\n", ReadBytes(path));
}

}  // namespace
}  // namespace lumora
