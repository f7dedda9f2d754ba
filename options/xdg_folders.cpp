/*
 * Reads the XDG environment variables and falls back to the standard defaults under the home
 * folder or in the system share folders.
 */
#include "options/xdg_folders.h"

#include <cstdlib>
#include <utility>

#include "base/split.h"
#include "engine/program_home.h"

namespace lumora {
namespace {

// "" when there is no home folder to put it under.
std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // Only an absolute value counts; an unset, empty or relative value falls back to the default.
  if (value && value[0] == '/') return value;
  const std::string home = UserHome();
  return home.empty() ? home : home + fallback;
}

}  // namespace

std::string DataHome() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }
std::string ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::vector<std::string> DataFolders() {
  // The user's folder comes first, even when it is empty because there is no home folder.
  std::vector<std::string> folders = {DataHome()};
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  for (std::string& folder : SplitSkippingEmpty(dirs && *dirs ? dirs : "/usr/local/share:/usr/share", ':'))
    folders.push_back(std::move(folder));
  return folders;
}

}  // namespace lumora
