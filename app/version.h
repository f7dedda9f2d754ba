// The program's version, as `lumora --version` prints it and the window's title shows it.
#pragma once

namespace lumora {

inline constexpr char kProgramVersion[] = "2.47 p2";

}  // namespace lumora
