// The windowless command `lumora --captions FILE`.
#pragma once
#include <cstdio>
#include <string>

namespace lumora {

// Writes the captions read from a caption file, one a line: the time, a TAB, the caption in
// UTF-8. 0 when done; 1 with "Cannot open this file. NAME: REASON" on stderr when the file
// is missing, looks binary or cannot be read (NAME is shownName, fileName quoted when empty), and
// 1 when the output cannot be written.
int PrintCaptions(const std::string& fileName, std::FILE* out, const std::string& shownName = "");

}  // namespace lumora
