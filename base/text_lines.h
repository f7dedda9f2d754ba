// Splitting the text of a settings or history file into lines.
#pragma once
#include <string>
#include <vector>

namespace lumora {

// The lines of a text whose lines end in CR LF, LF or CR; a last line without an end counts.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace lumora
