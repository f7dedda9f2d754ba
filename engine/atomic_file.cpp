/*
 * Writes new content into a temporary file made beside the target with mkstemp. It gives that file
 * the old file's mode bits (else 0644), syncs it to disk, and renames it over the target only if
 * every step succeeded. On any failure the temporary file is unlinked. Appending reads the whole
 * old file and rewrites it the same way.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace lumora {
namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      // An interrupted write is retried, and a partial write moves on past the bytes already
      // written.
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const char* data, size_t size) {
  // A read-only file stays read-only: the rename must not step around its protection
  // (not even for root, whom access() lets write anything).
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  // The write is refused when the existing file has no write bit at all, or when access() denies
  // writing.
  if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0))
    return false;
  std::string temp = path + ".XXXXXX";
  // mkstemp fills in the XXXXXX in place, so temp holds the real name afterwards. The file is
  // created in the same directory as the target.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // The 07777 mask keeps the setuid, setgid and sticky bits together with the permission bits.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, data, size) && fsync(fd) == 0;
  // close runs even after an earlier failure, and its result is ANDed in.
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

bool AppendFileAtomically(const std::string& path, const char* data, size_t size) {
  std::string content;
  struct stat info {};
  // An existing path that is not a regular file is refused; a missing path appends to empty
  // content.
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
  {
    std::ifstream old(path, std::ios::binary);
    if (old) content.assign(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
    // A missing file leaves the stream false and the content empty, but a read error stops the
    // append.
    if (old.bad()) return false;
  }
  content.append(data, size);
  return WriteFileAtomically(path, content.data(), content.size());
}

}  // namespace lumora
