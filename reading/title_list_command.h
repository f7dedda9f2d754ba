// `lumora --titles FILE`: the "All" tab of a document's title list, one line per entry:
// the tab (Board, Down or Mail), TAB, the show line counted from 1, TAB, the title in UTF-8.
#pragma once
#include <cstdio>
#include <string>

namespace lumora {

// 0 done; 1 the file cannot be opened ("Cannot open this file." on stderr); 2 a binary
// file ("This file type is Binary format."). Uses "ListType.Ini" of the program home.
int PrintTitleList(const std::string& fileName, std::FILE* out);

}  // namespace lumora
