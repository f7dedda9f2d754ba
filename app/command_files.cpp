/*
 * Opens a command's input and guards its standard output. TCommandInput::Open reads a regular file
 * where it is and sends anything else through Copy. Copy, with TSignalsHeld in scope and
 * TSignalCleanup entries for the folder and the file, streams the input into a file in a new
 * temporary folder. It stops at the document size limit or once the first bytes decide the file is
 * binary. The destructor removes the copy, then the folder. TStandardOutput notes where a
 * regular-file standard output stood at construction, and Finish cuts it back there when flushing
 * fails.
 */
#include "app/command_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/command_line.h"
#include "base/quoted_name.h"
#include "engine/document_form.h"
#include "engine/file_type.h"
#include "engine/lum_document.h"

namespace lumora {
namespace {

// The bytes whose NULs make a file binary (or UTF-16).
constexpr size_t kBinaryProbeBytes = 1024;

// Reads what there is; waits for a descriptor inherited in non-blocking mode. 0 at the end,
// -1 with errno on an error.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    // EAGAIN means the descriptor is non-blocking: poll waits with no timeout until it is
    // readable, then the read is retried; a poll interrupted by a signal also retries.
    pollfd ready = {fd, POLLIN, 0};
    if (poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
  }
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // Short writes advance through the data; EINTR retries, and any other error returns false with
    // errno left for the caller.
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

// The copy's name: the input's last component, so that its extension counts.
std::string CopyName(const std::string& name) {
  if (name == "-") return "stdin";
  // "dir/notes.txt" gives "notes.txt"; "dir/", "." and ".." give "input", and "-" gives "stdin".
  std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  return base.empty() || base == "." || base == ".." ? std::string("input") : base;
}

}  // namespace

void ReportFileError(const TTextPair& message, const std::string& name, const std::string& reason) {
  if (reason.empty()) std::fprintf(stderr, "%s %s\n", CommandText(message), name.c_str());
  else std::fprintf(stderr, "%s %s: %s\n", CommandText(message), name.c_str(), reason.c_str());
}

std::string ShownInputName(const std::string& name) { return name == "-" ? CommandText(kStandardInput) : QuotedName(name); }
std::string ShownOutputName(const std::string& name) {
  return name == "-" ? CommandText(kStandardOutput) : QuotedName(name);
}
std::string OutputPath(const std::string& name) { return name == "-" ? "/dev/stdout" : name; }

TCommandInput::~TCommandInput() {
  // The copy is unlinked before the folder, since rmdir removes only an empty directory.
  if (!copy_.empty()) unlink(copy_.c_str());
  if (!folder_.empty()) rmdir(folder_.c_str());
}

bool TCommandInput::Open(const std::string& name) {
  shown_ = ShownInputName(name);
  const bool standardInput = name == "-";
  const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  struct stat info {};
  // A directory is rejected after fstat because open succeeds on it; the reason is then EISDIR,
  // otherwise errno from the failed open or fstat.
  if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ReportFileError(kCannotOpenMessage, shown_, std::strerror(fd >= 0 && S_ISDIR(info.st_mode) ? EISDIR : errno));
    // Standard input is never closed.
    if (fd >= 0 && !standardInput) close(fd);
    return false;
  }
  bool ok = true;
  // A regular file on standard input is read through /dev/stdin; everything else goes to Copy.
  if (S_ISREG(info.st_mode)) path_ = standardInput ? "/dev/stdin" : name;
  else ok = Copy(fd, name);
  if (!standardInput) close(fd);
  return ok;
}

bool TCommandInput::Copy(int fd, const std::string& name) {
  int out = -1;
  {
    TSignalsHeld held;  // made and registered before any signal can come in between
    std::string folder = (std::filesystem::temp_directory_path() / "lumora-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string's own buffer is passed; O_EXCL and mode
    // 0600 create a new file that only the owner can read.
    if (mkdtemp(folder.data())) {
      folder_ = folder;
      folderCleanup_ = std::make_unique<TSignalCleanup>(folder_, true);
      const std::string copy = folder_ + "/" + CopyName(name);
      out = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (out >= 0) {
        copy_ = copy;
        copyCleanup_ = std::make_unique<TSignalCleanup>(copy_);
      }
    }
  }
  // errno here comes from the failed mkdtemp or open.
  if (out < 0) {
    ReportFileError(kCannotOpenMessage, shown_, std::strerror(errno));
    return false;
  }

  std::vector<char> chunk(size_t(1) << 16);
  std::vector<unsigned char> head;
  long long total = 0;
  int error = 0;
  for (;;) {
    const ssize_t got = ReadSome(fd, chunk.data(), chunk.size());
    if (got < 0) {
      error = errno;
      break;
    }
    // The limit is checked before writing, so the copy never grows past kMaxTextBytes; too long an
    // input fails with EFBIG rather than being cut short.
    if (got > 0 && total + got > TLumDocument::kMaxTextBytes) {
      error = EFBIG;
      break;
    }
    if (got > 0 && !WriteAll(out, chunk.data(), size_t(got))) {
      error = errno;
      break;
    }
    total += got;
    // An endless binary stream (/dev/zero) ends where its first bytes make it binary: the
    // loader decides on them alone. Files of a converted format keep their bytes.
    if (head.size() < kBinaryProbeBytes) {
      // head keeps at most the first kBinaryProbeBytes bytes across reads.
      head.insert(head.end(), chunk.data(), chunk.data() + std::min(size_t(got), kBinaryProbeBytes - head.size()));
      // The probe runs once head is full, or at the end when the input is shorter, and only when
      // SignatureKind gives 0. Otherwise the input is copied whole. When it stops early, the copy
      // succeeds with the bytes so far, and loading reports the file as binary.
      if ((head.size() == kBinaryProbeBytes || got == 0) && !head.empty() &&
          SignatureKind(head.data(), head.size()) == 0 &&
          DecideDocumentForm(head.data(), head.size(), got != 0, FileKindOfName(name), false).Binary)
        break;
    }
    if (got == 0) break;
  }
  // A failed close is reported only when nothing failed before, so the first reason is the one
  // shown.
  if (close(out) != 0 && error == 0) error = errno;
  if (error != 0) {
    ReportFileError(kCannotOpenMessage, shown_, std::strerror(error));
    return false;
  }
  path_ = copy_;
  return true;
}

TStandardOutput::TStandardOutput() {
  struct stat info {};
  if (fstat(STDOUT_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    // With O_APPEND every write goes to the end, so the starting point is the file's size;
    // otherwise it is the current offset.
    start_ = flags != -1 && (flags & O_APPEND) ? info.st_size : lseek(STDOUT_FILENO, 0, SEEK_CUR);
  }
  errno = 0;
}

int TStandardOutput::Finish(int status) {
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  // A failure that left errno at 0 is reported as EIO.
  const int error = errno != 0 ? errno : EIO;
  // The truncation is followed by a seek, so any later write starts at the restored end; the
  // status is 1 whatever the command returned.
  if (start_ >= 0 && ftruncate(STDOUT_FILENO, off_t(start_)) == 0) lseek(STDOUT_FILENO, off_t(start_), SEEK_SET);
  ReportFileError(kCannotWriteMessage, ShownOutputName("-"), std::strerror(error));
  return kExitCannotOpen;
}

}  // namespace lumora
