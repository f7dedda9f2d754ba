// The program's version, as `lumora --version` prints it, the window's title shows it and the
// update check compares it. The one place it is set: the build reads it from here for the
// package, the man page and the metainfo.
#pragma once

// A literal, so that titles can be joined from it at compile time.
#define LUMORA_VERSION "2.47 p2"

namespace lumora {

inline constexpr char kProgramVersion[] = LUMORA_VERSION;

}  // namespace lumora
