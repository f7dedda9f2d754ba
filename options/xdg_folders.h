// The user's freedesktop folders: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or their defaults under
// the home folder when unset or not absolute ("" without a home folder), and the system's
// data folders of $XDG_DATA_DIRS.
#pragma once
#include <string>
#include <vector>

namespace lumora {

std::string DataHome();
std::string ConfigHome();
// The data folders, the user's first, then those of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share).
std::vector<std::string> DataFolders();

}  // namespace lumora
