// Where the program's files live: $LUMORA_HOME, else the executable's folder when it is
// writable, else $XDG_CONFIG_HOME/lumora. Read-only data is also looked up in the installed
// data folder. Names are matched without regard to letter case.
#pragma once
#include <string>

namespace lumora {

// Folder the program writes its files to (no trailing slash).
std::string ProgramHome();

// Path of a named file of the program: the spelling found on disk in the program home,
// else in the installed data folder, else the name in the program home (for a new file).
std::string ExeDirPath(const std::string& name);

// The entry of `folder` whose name equals `name` without regard to case, or "" when none.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace lumora
