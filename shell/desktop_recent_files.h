// The desktop's list of recently used files ($XDG_DATA_HOME/recently-used.xbel), which file
// dialogs and launchers of every desktop program read and write.
#pragma once
#include <string>

namespace lumora {

// Path of the list: $XDG_DATA_HOME/recently-used.xbel, else ~/.local/share/recently-used.xbel.
std::string DesktopRecentFilesPath();

// Adds an opened file (an absolute path, bytes as the file system has them) with its MIME type,
// as opened by this program: the entry's visit and modification times are now and the
// program's count grows by one. Entries of other programs and files are kept; the list is
// replaced in one step. A list that exists but cannot be read is left alone (false).
bool AddDesktopRecentFile(const std::string& path, const std::string& mimeType);

}  // namespace lumora
