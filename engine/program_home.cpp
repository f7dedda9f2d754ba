#include "engine/program_home.h"

#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumora {
namespace {

std::string ExecutableFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

std::string ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/lumora";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/lumora";
}

// The spelling on disk of `name` in `folder`, as a full path, or "". The name may hold
// sub-folders ("help/LumHelp.txt"); each step is matched without regard to case.
std::string FoundIn(const std::string& folder, const std::string& name) {
  std::string path = folder;
  for (const fs::path& part : fs::path(name)) {
    std::string found = FindNameIgnoringCase(path, part.string());
    if (found.empty()) return found;
    path += "/" + found;
  }
  return path;
}

}  // namespace

std::string ProgramHome() {
  const char* home = std::getenv("LUMORA_HOME");
  if (home && *home) return home;
  std::string exeFolder = ExecutableFolder();
  if (!exeFolder.empty() && access(exeFolder.c_str(), W_OK) == 0) return exeFolder;
  std::string config = ConfigFolder();
  std::error_code error;
  fs::create_directories(config, error);
  return config;
}

std::string FindNameIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::path(folder) / name, error)) return name;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
  }
  return std::string();
}

std::string ExeDirPath(const std::string& name) {
  const std::string home = ProgramHome();
  std::string path = FoundIn(home, name);
  if (path.empty()) path = FoundIn(LUMORA_DATA_DIR, name);
  return path.empty() ? home + "/" + name : path;
}

}  // namespace lumora
