/*
 * Finds the program's per-user home folder and its data files. ProgramHome prefers LUMORA_HOME,
 * then the executable's folder when it holds the portable marker, then the XDG config folder.
 * HomeFilePath resolves a name in that home, while ExeDirPath searches the data folders in turn
 * before falling back to the home. Names are matched step by step without regard to case, so a
 * file keeps its spelling on disk.
 */
#include "engine/program_home.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace lumora {
namespace {

std::string ExecutableFolder() {
  std::error_code error;
  // Empty when the link cannot be read; callers then skip the executable's folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string UserHome() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  // Without an absolute HOME the password entry of the real user is used; an entry that does not
  // fit this buffer gives an empty result.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return std::string();
}

namespace {

std::string ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid for desktops and must be ignored.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/lumora";
  const std::string home = UserHome();
  return home.empty() ? home : home + "/.config/lumora";
}

// The spelling on disk of `name` in `folder`, as a full path, or "". The name may hold
// sub-folders ("help/LumHelp.txt"); each step is matched without regard to case.
std::string FoundIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return std::string();
  std::string path = folder;
  // Each path component in turn, "help" then "LumHelp.txt"; a missing step ends the walk with "".
  for (const fs::path& part : fs::path(name)) {
    std::string found = FindNameIgnoringCase(path, part.string());
    if (found.empty()) return found;
    path += "/" + found;
  }
  return path;
}

// The folders read-only data is looked up in, in order.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders = {ProgramHome()};
  const std::string exeFolder = ExecutableFolder();
  if (!exeFolder.empty()) {
    folders.push_back(exeFolder);
    folders.push_back((fs::path(exeFolder).parent_path() / "share/lumora").string());  // ../share/lumora
  }
  folders.push_back(LUMORA_DATA_DIR);
  return folders;
}

}  // namespace

std::string ProgramHome() {
  const char* home = std::getenv("LUMORA_HOME");
  // An empty LUMORA_HOME is ignored.
  if (home && *home) return home;
  const std::string exeFolder = ExecutableFolder();
  if (!exeFolder.empty() && !FindNameIgnoringCase(exeFolder, kPortableMarker).empty()) return exeFolder;
  return ConfigFolder();
}

bool MakeProgramHome() {
  const std::string home = ProgramHome();
  if (home.empty()) return false;
  std::error_code error;
  fs::create_directories(home, error);
  // Creation errors are ignored: the answer is whether the folder exists afterwards.
  return fs::is_directory(home, error);
}

std::string FindNameIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::path(folder) / name, error)) return name;
  // The folder is scanned only when the exact name is absent; among entries differing only in
  // case, the first one listed wins, and an unreadable folder gives "".
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
  }
  return std::string();
}

std::string HomeFilePath(const std::string& name) {
  const std::string home = ProgramHome();
  if (home.empty()) return home;
  const std::string path = FoundIn(home, name);
  // A missing file gets the path it would have, so it can be created with the given spelling.
  return path.empty() ? home + "/" + name : path;
}

std::string ExeDirPath(const std::string& name) {
  for (const std::string& folder : DataFolders()) {
    const std::string path = FoundIn(folder, name);
    if (!path.empty()) return path;
  }
  const std::string home = ProgramHome();
  return home.empty() ? home : home + "/" + name;
}

}  // namespace lumora
