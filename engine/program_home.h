// Where the program's files live.
//   Files the program writes (settings, bookmarks, histories, print settings, downloads) go to
//   the program home: $LUMORA_HOME when set, else the executable's folder when a portable
//   marker lies beside it (a build tree, a copy on a stick), else $XDG_CONFIG_HOME/lumora.
//   Read-only data (the kanji table, fonts, help) is looked up in the program home, beside the
//   executable, in ../share/lumora relative to it, then in the configured data folder, so an
//   installed copy finds its data wherever it was installed to.
// Names are matched without regard to letter case.
#pragma once
#include <string>

namespace lumora {

// The file beside the executable that marks a portable copy.
inline constexpr char kPortableMarker[] = "Lumora.portable";

// The user's home folder: $HOME, else the one the user database gives; "" when neither is a
// full path (a relative one would put files wherever the program was started).
std::string UserHome();

// Folder the program writes its files to (no trailing slash). Without $HOME the user database
// gives the home folder; "" when there is none to take (never a relative path). Not created
// here: the window makes it (MakeProgramHome), the windowless commands leave the disk alone.
std::string ProgramHome();

// Creates the program home when it is missing; false when there is none or it cannot be made.
bool MakeProgramHome();

// Path of a file the program writes and reads back: its spelling on disk in the program
// home, else the name in the program home (for a new file); "" without a program home.
std::string HomeFilePath(const std::string& name);

// Path of a read-only data file or folder: the spelling found in the first data folder that
// holds it, else the name in the program home (where a user may put it), else "".
std::string ExeDirPath(const std::string& name);

// The entry of `folder` whose name equals `name` without regard to case, or "" when none.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace lumora
