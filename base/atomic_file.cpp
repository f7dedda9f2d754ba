#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "base/own_file.h"

namespace lumora {
namespace {

constexpr int kMaxLinks = 40;

// Restores errno when it goes out of scope: the clean-up after a failure keeps its reason.
class TKeepErrno {
 public:
  TKeepErrno() : saved_(errno) {}
  ~TKeepErrno() { errno = saved_; }

 private:
  int saved_;
};

bool Fail(int error) {
  errno = error;
  return false;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      // A descriptor inherited in non-blocking mode: wait until it takes more.
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd ready = {fd, POLLOUT, 0};
        if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

// What the content hands over, written to fd; false (errno set) at the first failed write or
// when the content fails without one (EIO then).
bool WriteContent(int fd, const TFileContent& content) {
  bool writeFailed = false;
  errno = 0;
  const bool ok = content([fd, &writeFailed](const char* data, size_t size) {
    writeFailed = !WriteAll(fd, data, size);
    return !writeFailed;
  });
  if (!ok && !writeFailed && errno == 0) errno = EIO;
  return ok && !writeFailed;
}

// The descriptor a name stands for: /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N
// of an open descriptor; else -1. Reopening such a name would lose what the descriptor is (a
// pipe has no path, a file opened for appending would be truncated).
int DescriptorOfName(const std::string& path) {
  if (path == "/dev/stdout") return fcntl(STDOUT_FILENO, F_GETFD) == -1 ? -1 : STDOUT_FILENO;
  if (path == "/dev/stderr") return fcntl(STDERR_FILENO, F_GETFD) == -1 ? -1 : STDERR_FILENO;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    const size_t length = std::strlen(prefix);
    if (path.compare(0, length, prefix) != 0 || path.size() == length || path.size() > length + 9) continue;
    int fd = 0;
    for (size_t i = length; i < path.size(); ++i) {
      if (path[i] < '0' || path[i] > '9') return -1;
      fd = fd * 10 + (path[i] - '0');
    }
    return fcntl(fd, F_GETFD) == -1 ? -1 : fd;
  }
  return -1;
}

// Writes to an open descriptor where it stands. A regular file is synced, and cut back to
// where the writing began when anything fails.
bool WriteToDescriptor(int fd, const TFileContent& content) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  off_t start = -1;
  if (S_ISREG(info.st_mode)) {
    const int flags = fcntl(fd, F_GETFL);
    start = flags != -1 && (flags & O_APPEND) ? info.st_size : lseek(fd, 0, SEEK_CUR);
  }
  const bool ok = WriteContent(fd, content) && (start < 0 || fsync(fd) == 0);
  if (!ok && start >= 0) {
    TKeepErrno keep;
    if (ftruncate(fd, start) == 0) lseek(fd, start, SEEK_SET);
  }
  return ok;
}

// Root keeps the owner of a file it writes for someone else; a file system without owners
// keeps root's, which is no reason to fail.
void KeepOwner(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) return;
}

bool WriteInPlace(const std::string& path, const TFileContent& content) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteToDescriptor(fd, content);
  if (close(fd) != 0 && ok) ok = false;
  return ok;
}

// Follows symbolic links of the last component (a relative target counts from the link's
// folder). Stops early at the name of an open descriptor, which `fd` then gets.
bool ResolveLinks(std::string& path, int& fd) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    fd = DescriptorOfName(path);
    if (fd >= 0) return true;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length < 0) return false;
    if (size_t(length) >= sizeof target) return Fail(ENAMETOOLONG);
    std::string next(target, size_t(length));
    const size_t slash = path.rfind('/');
    if (next.empty() || next[0] != '/') next = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + next;
    path = next;
  }
  return Fail(ELOOP);
}

// ---- Temporary files removed on signals ----

constexpr int kCleanupSlots = 16;
enum TSlotState : int { slotFree, slotFile, slotFolder, slotTaken };

struct TCleanupSlot {
  std::atomic<int> State{slotFree};
  char Path[PATH_MAX];
};
TCleanupSlot cleanupSlots[kCleanupSlots];

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

sigset_t CleanupSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : kCleanupSignals) sigaddset(&set, signalNumber);
  return set;
}

// Only async-signal-safe calls: unlink, rmdir, signal, raise.
void RemoveTempFilesAndDie(int signalNumber) {
  const int saved = errno;
  for (TCleanupSlot& slot : cleanupSlots)
    if (slot.State.load() == slotFile) unlink(slot.Path);
  for (TCleanupSlot& slot : cleanupSlots)
    if (slot.State.load() == slotFolder) rmdir(slot.Path);
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
  errno = saved;
}

// How a write treats what stands at the name: a device, a FIFO or a descriptor's name is
// written in place only when `inPlace` allows it (else ENOTSUP); a new file gets `newMode`.
struct TWriteRules {
  bool inPlace;
  mode_t newMode;
};

// A temporary file beside `target`, made and locked for as long as it is open: a sweep at a
// later start removes only temporary files whose lock it can take, so never one being written.
// A file swept between its making and its lock has no name any more: another is made.
int MakeLockedTemp(const std::string& target, std::string& temp, std::unique_ptr<TSignalCleanup>& cleanup) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = TempNameBeside(target);
    int fd;
    {
      TSignalsHeld held;
      fd = mkstemp(temp.data());
      if (fd < 0) return -1;
      cleanup = std::make_unique<TSignalCleanup>(temp);
    }
    struct stat info {};
    // A file system without locks keeps its temporary files unlocked; none is swept there.
    if (flock(fd, LOCK_EX) != 0 || (fstat(fd, &info) == 0 && info.st_nlink > 0)) return fd;
    close(fd);
    cleanup.reset();
  }
  errno = EAGAIN;
  return -1;
}

bool WriteReplacing(const std::string& path, const TFileContent& content, const TWriteRules& rules) {
  // No name is no file: never one beside wherever the program was started.
  if (path.empty()) return Fail(ENOENT);
  std::string target = path;
  int fd = -1;
  if (!ResolveLinks(target, fd)) return false;
  if (fd >= 0) return rules.inPlace ? WriteToDescriptor(fd, content) : Fail(ENOTSUP);

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode))
      return rules.inPlace ? WriteInPlace(target, content) : Fail(ENOTSUP);
    if (S_ISDIR(old.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(old.st_mode)) return Fail(ENOTSUP);
    // An own file too large to have been read is not replaced by what was made without it.
    if (!rules.inPlace && size_t(old.st_size) > kOwnFileMaxBytes) return Fail(EFBIG);
    // A read-only file stays read-only: the rename must not step around its protection
    // (not even for root, whom access() lets write anything).
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(EACCES);
    if (access(target.c_str(), W_OK) != 0) return false;
  }
  std::string temp;
  std::unique_ptr<TSignalCleanup> cleanup;
  const int tempFd = MakeLockedTemp(target, temp, cleanup);
  if (tempFd < 0) return false;
  const mode_t mode = exists ? (old.st_mode & 07777) : rules.newMode;
  bool ok = fchmod(tempFd, mode) == 0;
  if (ok && exists && geteuid() == 0) KeepOwner(tempFd, old);
  ok = ok && WriteContent(tempFd, content) && fsync(tempFd) == 0;
  // Renamed while still open and locked: a sweep never sees the name unlocked before.
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    TKeepErrno keep;
    unlink(temp.c_str());
  }
  close(tempFd);  // synced above: nothing is left for close to report
  return ok;
}

}  // namespace

std::string TempNameBeside(const std::string& path) {
  const size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".lumora-XXXXXX";
}

bool WriteFileAtomically(const std::string& path, const char* data, size_t size) {
  return WriteFileAtomically(path, [data, size](const TWritePiece& write) { return write(data, size); });
}

bool WriteFileAtomically(const std::string& path, const TFileContent& content) {
  return WriteReplacing(path, content, {true, 0644});
}

bool WriteOwnFile(const std::string& path, const char* data, size_t size, mode_t newMode) {
  return WriteReplacing(path, [data, size](const TWritePiece& write) { return write(data, size); }, {false, newMode});
}

bool AppendFileAtomically(const std::string& path, const char* data, size_t size) {
  std::string content;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return Fail(S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP);
  {
    std::ifstream old(path, std::ios::binary);
    if (old) content.assign(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
    if (old.bad()) return Fail(EIO);
  }
  content.append(data, size);
  return WriteFileAtomically(path, content.data(), content.size());
}

int RemoveStaleTempFiles(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
  if (!entries) return 0;
  const std::string prefix = ".lumora-";
  const size_t nameLength = prefix.size() + 6;  // mkstemp's six characters
  int removed = 0;
  while (const dirent* entry = readdir(entries.get())) {
    const std::string name = entry->d_name;
    if (name.size() != nameLength || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + name;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = open(path.c_str(), O_RDONLY | flags);
    if (fd < 0) fd = open(path.c_str(), O_WRONLY | flags);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Only the user's own regular file, whose lock no live writer holds, still under its name.
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino && unlink(path.c_str()) == 0)
      ++removed;
    close(fd);
  }
  return removed;
}

void RemoveTempFilesOnSignals() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_handler = RemoveTempFilesAndDie;
    action.sa_mask = CleanupSignals();
    for (int signalNumber : kCleanupSignals) {
      struct sigaction old {};
      if (sigaction(signalNumber, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
      sigaction(signalNumber, &action, nullptr);
    }
  });
}

TSignalsHeld::TSignalsHeld() {
  static_assert(sizeof(sigset_t) <= sizeof(saved_), "room for a signal mask");
  const sigset_t held = CleanupSignals();
  pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(saved_));
}

TSignalsHeld::~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr); }

TSignalCleanup::TSignalCleanup(const std::string& path, bool folder) {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < kCleanupSlots; ++i) {
    int expected = slotFree;
    if (!cleanupSlots[i].State.compare_exchange_strong(expected, slotTaken)) continue;
    std::memcpy(cleanupSlots[i].Path, path.c_str(), path.size() + 1);
    cleanupSlots[i].State.store(folder ? slotFolder : slotFile);
    slot_ = i;
    return;
  }
}

TSignalCleanup::~TSignalCleanup() {
  if (slot_ >= 0) cleanupSlots[slot_].State.store(slotFree);
}

}  // namespace lumora
