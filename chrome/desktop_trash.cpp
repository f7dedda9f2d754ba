#include "chrome/desktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace lumora {
namespace {

std::string HomeTrash() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/Trash";
}

std::string Parent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

bool MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  if (errno != ENOENT || path == "/") return false;
  return MakeFolder(Parent(path)) && MakeFolder(path);
}

// A real folder (no symlink) of the user's, made 0700 when missing; with privateMode its mode
// must be 0700 too. Whoever else owns or can be behind the name would receive the files.
bool OwnFolder(const std::string& path, bool privateMode) {
  if (mkdir(path.c_str(), 0700) == 0) chmod(path.c_str(), 0700);  // whatever the umask
  else if (errno != EEXIST) return false;
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (!privateMode || (info.st_mode & 07777) == 0700);
}

bool MakeTrash(const std::string& trash) {
  return OwnFolder(trash + "/files", false) && OwnFolder(trash + "/info", false);
}

bool SameDevice(const std::string& path, dev_t device) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && info.st_dev == device;
}

// The highest folder above `folder` on the same file system: where its own trash lies.
std::string TopFolder(std::string folder, dev_t device) {
  while (folder != "/" && SameDevice(Parent(folder), device)) folder = Parent(folder);
  return folder;
}

// A path as the trash records it: as a URL path, every byte outside the unreserved ones and
// "/" written as %XX.
std::string EncodePath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char byte : path) {
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
    if (plain) {
      encoded += char(byte);
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// The n-th name tried in the trash: the file's own, then with ".n" before its extension.
std::string TrashName(const std::string& name, int n) {
  if (n == 1) return name;
  const size_t dot = name.rfind('.');
  const size_t cut = dot == std::string::npos || dot == 0 ? name.size() : dot;
  return name.substr(0, cut) + "." + std::to_string(n) + name.substr(cut);
}

bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += size_t(written);
  }
  return true;
}

}  // namespace

std::string TopTrashFolder(const std::string& top) {
  const std::string base = top == "/" ? "" : top;
  const std::string uid = std::to_string(getuid());
  const std::string shared = base + "/.Trash";
  struct stat sharedInfo;
  if (lstat(shared.c_str(), &sharedInfo) == 0 && S_ISDIR(sharedInfo.st_mode) && (sharedInfo.st_mode & S_ISVTX) &&
      OwnFolder(shared + "/" + uid, false))
    return shared + "/" + uid;
  const std::string own = base + "/.Trash-" + uid;
  return OwnFolder(own, true) ? own : std::string();
}

bool MoveToTrash(const std::string& path) {
  struct stat file;
  if (path.empty() || path[0] != '/' || lstat(path.c_str(), &file) != 0) return false;
  const std::string folder = Parent(path);
  struct stat folderInfo;
  if (stat(folder.c_str(), &folderInfo) != 0) return false;
  std::string trash = HomeTrash();
  std::string recorded = path;  // the home trash records absolute paths
  if (!MakeFolder(trash) || !MakeTrash(trash) || !SameDevice(trash, folderInfo.st_dev)) {
    // The trash of the file's own file system; it records paths from its top folder.
    const std::string top = TopFolder(folder, folderInfo.st_dev);
    trash = TopTrashFolder(top);
    if (trash.empty() || !MakeTrash(trash) || !SameDevice(trash, folderInfo.st_dev)) return false;
    recorded = path.substr(top == "/" ? 1 : top.size() + 1);
  }
  const std::string name = path.substr(path.rfind('/') + 1);
  const std::string info = "[Trash Info]\nPath=" + EncodePath(recorded) + "\nDeletionDate=" + Now() + "\n";
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = TrashName(name, n);
    // The info file is made first and exclusively: it claims the name in the trash.
    const std::string infoPath = trash + "/info/" + candidate + ".trashinfo";
    const int fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = WriteAll(fd, info);
    const bool closed = close(fd) == 0;
    const std::string target = trash + "/files/" + candidate;
    struct stat taken;
    if (written && closed && lstat(target.c_str(), &taken) != 0 && rename(path.c_str(), target.c_str()) == 0)
      return true;
    unlink(infoPath.c_str());
    if (!written || !closed || lstat(target.c_str(), &taken) != 0) return false;
  }
  return false;
}

}  // namespace lumora
