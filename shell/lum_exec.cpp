/*
 * Decides which process is the running instance and carries paths from later starts to it. A start
 * calls Open first, which fills base_ and tries an exclusive flock on "<base>.lock" in a private
 * runtime folder. The holder writes its process id into that file, and Listen binds "<base>.sock"
 * beside it. A later start's HandOver connects to that socket and sends a 4-byte big-endian length
 * followed by the path bytes. It then waits for the single kAccepted byte. Close removes both
 * files while the lock is still held, so a start that opened the old lock file sees that it is
 * gone.
 */
#include "shell/lum_exec.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/read_number.h"
#include "engine/program_home.h"

namespace lumora {
namespace {

// lstat does not follow a symlink. The folder must be a directory owned by the effective user,
// with no group or other permission bits set.
bool IsPrivateFolder(const std::string& folder) {
  struct stat info {};
  return !folder.empty() && lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 077) == 0;
}

// ":0.0" and ":0" are the same X display.
std::string DisplayName(const char* variable) {
  // An unset variable gives "". ":0.0" becomes ":0" because the last dot comes after the last
  // colon and only digits follow it. "host.lan:0" is left as it is, since its dot comes before the
  // colon.
  const char* value = std::getenv(variable);
  std::string name = value ? value : "";
  const size_t colon = name.rfind(':');
  const size_t dot = name.rfind('.');
  if (colon != std::string::npos && dot != std::string::npos && dot > colon &&
      name.find_first_not_of("0123456789", dot + 1) == std::string::npos)
    name.erase(dot);
  return name;
}

// FNV-1a: stable across builds and processes, which std::hash need not be.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// Loops over partial sends and retries when interrupted by a signal (EINTR). MSG_NOSIGNAL makes a
// closed peer return an error instead of raising SIGPIPE. A send of zero bytes also counts as
// failure.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = send(fd, data, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= size_t(written);
  }
  return true;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating NUL, so a path exactly as long as sun_path is refused.
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

std::string PrivateRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && IsPrivateFolder(runtime)) return runtime;
  std::error_code error;
  const std::string folder =
      (std::filesystem::temp_directory_path(error) / ("lumora-" + std::to_string(geteuid()))).string();
  mkdir(folder.c_str(), 0700);  // a folder that someone else made there fails the test below
  return IsPrivateFolder(folder) ? folder : std::string();
}

std::string InstanceChannelBase(const std::string& name) {
  const std::string folder = PrivateRuntimeFolder();
  if (folder.empty()) return {};
  std::error_code error;
  // Canonicalising makes two spellings of the same home give the same digest; if it fails, the
  // path is used as written.
  std::string home = std::filesystem::weakly_canonical(ProgramHome(), error).string();
  if (error) home = ProgramHome();
  const std::string scope = DisplayName("DISPLAY") + '\n' + DisplayName("WAYLAND_DISPLAY") + '\n' + home;
  char digest[17];
  // Sixteen hex digits plus the NUL exactly fill the 17-byte buffer.
  std::snprintf(digest, sizeof(digest), "%016llx", static_cast<unsigned long long>(Digest(scope)));
  return folder + "/" + name + "-" + digest;
}

int OwnInstanceNumber() { return int(getpid()); }

bool PeerIsThisUser(int socketDescriptor) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

TLumExec::TLumExec(const std::string& name) : name_(name) {}

TLumExec::~TLumExec() { Close(); }

void TLumExec::Close() {
  peerNumber_ = 0;
  if (lockFd_ < 0) return;
  // Removed while the lock is still held: a start that opened the old file finds it gone
  // when it checks after locking, and tries again.
  unlink((base_ + ".sock").c_str());
  unlink((base_ + ".lock").c_str());
  close(lockFd_);
  lockFd_ = -1;
}

int TLumExec::Open() {
  Close();
  base_ = InstanceChannelBase(name_);
  if (base_.empty()) return 0;
  const std::string lockPath = base_ + ".lock";
  // Another attempt happens only when the file that was locked is no longer the one at lockPath;
  // every other outcome returns.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return 0;
    struct stat opened {
    }, named{};
    // O_NOFOLLOW refuses a symlink, and fstat refuses anything that is not a regular file owned by
    // this user.
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != geteuid()) {
      close(fd);
      return 0;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Only EWOULDBLOCK means another process holds the lock. Any other flock error returns 0, so
      // the start runs on its own.
      const bool held = errno == EWOULDBLOCK;
      close(fd);
      if (!held) return 0;
      const int number = ReadNumber();
      peerNumber_ = number > 0 ? number : -1;
      return peerNumber_;
    }
    // The file may have been removed by an instance that was ending: lock the one that is there.
    if (stat(lockPath.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev) {
      lockFd_ = fd;
      WriteNumber(OwnInstanceNumber());
      return 0;
    }
    close(fd);
  }
  return 0;
}

int TLumExec::ReadNumber() const {
  if (base_.empty()) return 0;
  const int fd = open((base_ + ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return 0;
  char text[256] = {};
  // Reads at most 255 bytes from offset 0 so the text can always be NUL-terminated.
  const ssize_t got = pread(fd, text, sizeof(text) - 1, 0);
  close(fd);
  if (got <= 0) return 0;
  text[got] = '\0';
  return lumora::ReadNumber(text);
}

bool TLumExec::WriteNumber(int number) {
  if (lockFd_ < 0) return false;
  const std::string text = std::to_string(number);
  // Truncating first matters: writing "99" over "12345" without it would leave "99345".
  return ftruncate(lockFd_, 0) == 0 && pwrite(lockFd_, text.data(), text.size(), 0) == ssize_t(text.size());
}

int TLumExec::Listen() {
  sockaddr_un address;
  const std::string path = base_ + ".sock";
  if (lockFd_ < 0 || !FillAddress(path, address)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Holding the lock means any socket file already at this path is stale, and bind would fail
  // while it exists.
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || chmod(path.c_str(), 0600) != 0 ||
      listen(fd, SOMAXCONN) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

TLumExec::THandOverResult TLumExec::HandOver(const std::string& path, int timeoutMs) const {
  sockaddr_un address;
  const std::string socketPath = base_ + ".sock";
  struct stat info {};
  // Connects only to a socket file owned by this user; the peer's user is checked again after
  // connecting.
  if (path.size() > kMaxPath || !FillAddress(socketPath, address) || lstat(socketPath.c_str(), &info) != 0 ||
      !S_ISSOCK(info.st_mode) || info.st_uid != geteuid())
    return hoNoInstance;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return hoNoInstance;
  THandOverResult result = hoNoInstance;
  const std::uint32_t size = std::uint32_t(path.size());
  // The length is sent big-endian: a 300-byte path gives the header bytes 00 00 01 2C.
  const char header[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && PeerIsThisUser(fd) &&
      WriteAll(fd, header, sizeof(header)) && WriteAll(fd, path.data(), path.size())) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    result = hoNoAnswer;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd wait{fd, POLLIN, 0};
      // The time left is recomputed after each EINTR; a deadline already passed gives poll a
      // timeout of 0.
      const int ready = poll(&wait, 1, int(std::max<long long>(0, left.count())));
      if (ready < 0 && errno == EINTR) continue;
      // A timeout or a poll error leaves the result at hoNoAnswer.
      if (ready <= 0) break;
      char answer = 0;
      const ssize_t got = recv(fd, &answer, 1, 0);
      if (got < 0 && errno == EINTR) continue;
      // The connection closed without an answer: the instance ended meanwhile.
      result = got == 1 && answer == kAccepted ? hoAccepted : hoNoInstance;
      break;
    }
  }
  close(fd);
  return result;
}

}  // namespace lumora
