// The desktop's trash, by the freedesktop.org trash rules, on a file name's own bytes: a name
// in a legacy code (CP949 in old archives) is moved and recorded as it is on disk.
#pragma once
#include <string>

namespace lumora {

// Moves the file (an absolute path) into the trash of its file system: the user's home trash
// ($XDG_DATA_HOME/Trash) when it lies on the same one, else TopTrashFolder of the file
// system's top folder. Its ".trashinfo" records the path percent-encoded byte by byte. False
// when it cannot be moved; the file is then where it was.
bool MoveToTrash(const std::string& path);

// The user's trash in a top folder, made when missing: "<top>/.Trash/<uid>" when ".Trash" is
// a real folder (no symlink) with the sticky bit and "<uid>" in it a real folder of the
// user's; else "<top>/.Trash-<uid>" when it is a real folder of the user's, mode 0700. Empty
// when neither may be used: a trash folder others can reach would receive the user's files.
std::string TopTrashFolder(const std::string& top);

}  // namespace lumora
