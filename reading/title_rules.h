// The rules that recognise a heading line: the user's list types of each table, then the
// built-in rules of the board, download and mail captures.
#pragma once
#include "reading/anywhere_search.h"
#include "reading/list_types.h"

namespace lumora {

// Tabs of the title list; a line's type is the tab its entry goes to.
enum TTitleTab : int { ttAll = 0, ttBoard = 1, ttDown = 2, ttMail = 3 };
constexpr int kTitleTabCount = 4;

// A line as the rules see it: the text from its first byte that is not a blank.
struct TMatchedLine {
  const unsigned char* Text = nullptr;  // the matched text
  int Length = 0;                       // its bytes (m)
  int LineLength = 0;                   // the whole line's bytes with CR and LF (n)
  int Code = -1;                        // match code: -1 not known yet, 0 KS, 1 Johab
  TAnywhereSearch* Search = nullptr;    // set to this line; holds every "anywhere" pattern
};

// What a rule says about line i: the title line, the show line and the cut (bytes removed
// from the title line after its leading blanks).
struct TRuleResult {
  int TitleLine = 0;
  int ShowLine = 0;
  int Cut = 0;
};

// Registers the "anywhere" patterns of the tables and of the built-in rules, in both codes.
void AddAnywherePatterns(const TListTables& tables, TAnywhereSearch& search);

// Tests one pattern; with an unknown match code, the form that matches sets it.
bool MatchPattern(const TListPattern& pattern, TMatchedLine& line);

// Tries the download, mail and board groups in that order on line `index`. Returns the tab
// of the first group that gives a title (result set), or ttAll when none does.
int MatchTitleRules(const TListTables& tables, int index, TMatchedLine& line, TRuleResult& result);

}  // namespace lumora
