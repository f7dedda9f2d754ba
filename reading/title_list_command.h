// `lumora --titles FILE`: the "All" tab of a document's title list, one line per entry:
// the tab (Board, Down or Mail), TAB, the show line counted from 1, TAB, the title in UTF-8.
#pragma once
#include <cstdio>
#include <string>

namespace lumora {

// 0 done; 1 the file cannot be opened ("Cannot open this file. NAME: REASON" on stderr) or
// the output not written; 2 a binary file ("This file type is Binary format. NAME").
// Messages name the file shownName (fileName quoted when empty). Uses "ListType.Ini" of the
// program home.
int PrintTitleList(const std::string& fileName, std::FILE* out, const std::string& shownName = "");

}  // namespace lumora
