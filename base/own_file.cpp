#include "base/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

bool Fail(int error) {
  errno = error;
  return false;
}

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool ReadOwnFile(const std::string& path, std::string& bytes, size_t limit) {
  bytes.clear();
  // Checked before the open too: opening some devices does something by itself.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) return Fail(ENOTSUP);
  // Without blocking: the name may have become a FIFO in between.
  const TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return false;
  if (fstat(file.Get(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) return Fail(ENOTSUP);
  if (info.st_size < 0 || size_t(info.st_size) > limit) return Fail(EFBIG);
  // Room for one byte past the size: a file that grows past the bound while it is read is refused.
  bytes.resize(size_t(info.st_size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > limit) {
        bytes.clear();
        return Fail(EFBIG);
      }
      bytes.resize(std::min(limit + 1, done + 65536));
    }
    const ssize_t read = ::read(file.Get(), &bytes[done], bytes.size() - done);
    if (read < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      bytes.clear();
      return Fail(error);
    }
    if (read == 0) break;
    done += size_t(read);
  }
  bytes.resize(done);
  return true;
}

std::string OwnFileProblem(int error) {
  if (error == ENOTSUP) return "not a regular file";
  if (error == EFBIG) return "too large";
  return std::strerror(error);
}

}  // namespace lumora
