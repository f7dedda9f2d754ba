// The desktop's trash, by the freedesktop.org trash rules, on a file name's own bytes: a name
// in a legacy code (CP949 in old archives) is moved and recorded as it is on disk.
#pragma once
#include <string>

namespace lumora {

// Moves the file (an absolute path) into the trash of its file system: the user's home trash
// ($XDG_DATA_HOME/Trash) when it lies on the same one, else the top folder's ".Trash/<uid>"
// or ".Trash-<uid>". Its ".trashinfo" records the path percent-encoded byte by byte. False
// when it cannot be moved; the file is then where it was.
bool MoveToTrash(const std::string& path);

}  // namespace lumora
