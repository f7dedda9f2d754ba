/*
 * Decides whether a line heads an entry of the title list and, if it does, which tab it goes to
 * and where its title and show lines are. MatchTitleRules tries three groups in a fixed order:
 * download, mail, then board. Each group first tries the user's list types of its table and falls
 * back to its built-in rules only when no type claimed the line. Every test goes through
 * MatchPattern, which compares bytes at a fixed position or asks the line's shared anywhere
 * search, and fixes the line's code (KS or Johab) on the first form that matches.
 * AddAnywherePatterns must register the anywhere patterns in that search before any matching.
 */
#include "reading/title_rules.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace lumora {
namespace {

// gaUndecided lets a group fall through to its built-in rules; gaNoTitle skips those built-ins but
// lets the next group try; gaTitle ends the whole search.
enum TGroupAnswer { gaUndecided, gaTitle, gaNoTitle };

// A nonzero anywhere flag makes pos the point a search starts from rather than a fixed offset.
TListPattern BuiltIn(int pos, int anywhere, const char* ks) {
  TListPattern pattern;
  SetPatternText(pattern, pos, ks);
  pattern.Anywhere = anywhere;
  return pattern;
}

// The texts of the built-in rules in the KS code, with their Johab forms.
struct TBuiltInPatterns {
  TListPattern DownloadPoster = BuiltIn(0, 0, "\xB0\xD4 \xBD\xC3 \xC0\xDA         : ");  // 게 시 자         :
  TListPattern MailSender = BuiltIn(0, 0, "\xBA\xB8\xB3\xBD\xC0\xCC : ");                // 보낸이 :
  TListPattern MailRead = BuiltIn(0, 0, "\xC6\xED\xC1\xF6\xC0\xD0\xB1\xE2");             // 편지읽기
  TListPattern MailPage = BuiltIn(64, 1, "page:");
  TListPattern BoardPoster = BuiltIn(0, 0, "\xB0\xD4 \xBD\xC3 \xC0\xDA : ");    // 게 시 자 :
  TListPattern BoardSender = BuiltIn(0, 0, "\xBA\xB8\xB3\xBD\xC0\xCC:");        // 보낸이:
  TListPattern BoardViews = BuiltIn(42, 1, "\xC1\xB6\xC8\xB8:");                // 조회:
  TListPattern BoardRegistrant = BuiltIn(0, 0, "[\xB5\xEE\xB7\xCF\xC0\xDA] ");  // [등록자]
  TListPattern BoardCount = BuiltIn(33, 1, "\xB0\xC7");                         // 건
  TListPattern BoardUploader = BuiltIn(0, 0, "\xBF\xC3\xB8\xB0\xC0\xCC");       // 올린이
  // MatchBoard uses these in pairs (0 and 1, 2 and 3, 4 and 5). The first colon of a pair selects
  // that pair, and the second must then match too.
  TListPattern Colon[6] = {BuiltIn(37, 0, ":"), BuiltIn(46, 0, ":"), BuiltIn(40, 0, ":"),
                           BuiltIn(51, 0, ":"), BuiltIn(42, 0, ":"), BuiltIn(54, 0, ":")};
  TListPattern ListColon53 = BuiltIn(53, 0, ":");
  TListPattern ListLine61 = BuiltIn(61, 1, "lin");
  TListPattern ListColon58 = BuiltIn(58, 0, ":");
  TListPattern ListLine66 = BuiltIn(66, 1, "lin");
};

// Built once on first use, so its patterns keep one address for the whole run. AddAnywhere
// registers those addresses as keys, and MatchForm later looks patterns up by the same addresses.
const TBuiltInPatterns& Patterns() {
  static const TBuiltInPatterns patterns;
  return patterns;
}

// A fixed pattern must equal the line's bytes at pos; an anywhere pattern is asked of the line's
// search by the text's address, starting at pos. Example: pos 64 with length 5 needs a line of at
// least 69 bytes.
bool MatchForm(const TListPattern& pattern, const std::string& text, const TMatchedLine& line) {
  const int pos = pattern.Pos, length = pattern.Len;
  // Positions before the line and lengths the text does not hold cannot match.
  if (pos < 0 || length < 0 || length > int(text.size()) || pos > line.Length - length) return false;
  if (pattern.Anywhere == 0) return std::memcmp(line.Text + pos, text.data(), size_t(length)) == 0;
  return line.Search->OccursFrom(&text, pos);
}

// Both forms go in under their own addresses with the same length, since MatchForm may look up
// either one depending on the line's code.
void AddAnywhere(const TListPattern& pattern, TAnywhereSearch& search) {
  if (pattern.Anywhere == 0) return;
  search.Add(&pattern.Text, pattern.Text, pattern.Len);
  search.Add(&pattern.TextJohab, pattern.TextJohab, pattern.Len);
}

TGroupAnswer Result(int index, int title, int show, int cut, TRuleResult& result) {
  // Offsets from the file can be any int; a line before the start stays negative.
  auto line = [index](int offset) { return int(std::clamp<long long>(0LL + index + offset, -1, INT_MAX)); };
  result = {line(title), line(show), cut};
  return gaTitle;
}

// Cut of a word-mode type: `words` words and the blanks after them; -1 when no word follows.
int WordCut(const TMatchedLine& line, int words) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  int pos = 0;
  for (int w = 0; w < words && pos < line.Length; ++w) {
    while (pos < line.Length && blank(line.Text[pos])) ++pos;
    while (pos < line.Length && !blank(line.Text[pos])) ++pos;
  }
  while (pos < line.Length && blank(line.Text[pos])) ++pos;
  return pos < line.Length ? pos : -1;
}

// The first enabled type whose first pattern matches decides the answer. If any later pattern, up
// to the first empty one, fails, the answer is gaNoTitle and no further type is tried. gaUndecided
// comes back only when no type's first pattern matched.
TGroupAnswer MatchListTypes(const TListTable& table, int index, TMatchedLine& line, TRuleResult& result) {
  for (int i = 0; i < table.Count; ++i) {
    const TListType& type = table.Types[i];
    if (type.UseList == 0 || type.Patterns[0].Len == 0) continue;
    if (!MatchPattern(type.Patterns[0], line)) continue;
    for (int p = 1; p < kListPatternCount && type.Patterns[p].Len != 0; ++p)
      if (!MatchPattern(type.Patterns[p], line)) return gaNoTitle;
    // DelLen is a byte count, or a word count when DelLenWord is 1. A word-mode line with nothing
    // after those words is not a heading.
    int cut = type.DelLen;
    if (type.DelLenWord == 1) {
      cut = WordCut(line, type.DelLen);
      if (cut < 0) return gaNoTitle;
    }
    return Result(index, type.TitleLine, type.ShowLine, cut, result);
  }
  return gaUndecided;
}

// A poster line has its title and show line two lines above it and a cut of 21 bytes.
TGroupAnswer MatchDownload(int index, TMatchedLine& line, TRuleResult& result) {
  if (MatchPattern(Patterns().DownloadPoster, line)) return Result(index, -2, -2, 21, result);
  return gaNoTitle;
}

// A sender line takes the line above it. A read line is a heading only when page: also occurs, and
// its title is the line itself.
TGroupAnswer MatchMail(int index, TMatchedLine& line, TRuleResult& result) {
  const TBuiltInPatterns& p = Patterns();
  if (MatchPattern(p.MailSender, line)) return Result(index, -1, -1, 9, result);
  if (MatchPattern(p.MailRead, line))
    return MatchPattern(p.MailPage, line) ? Result(index, 0, 0, 21, result) : gaNoTitle;
  return gaNoTitle;
}

// The rules are tried in order, and the first whose leading text matches decides. Its companion
// pattern must also match, or the answer is gaNoTitle.
TGroupAnswer MatchBoard(int index, TMatchedLine& line, TRuleResult& result) {
  const TBuiltInPatterns& p = Patterns();
  if (MatchPattern(p.BoardPoster, line)) return Result(index, -2, -2, 21, result);
  if (MatchPattern(p.BoardSender, line))
    return MatchPattern(p.BoardViews, line) ? Result(index, -1, -1, 7, result) : gaNoTitle;
  if (MatchPattern(p.BoardRegistrant, line))
    return MatchPattern(p.BoardCount, line) ? Result(index, 1, 0, 9, result) : gaNoTitle;
  if (MatchPattern(p.BoardUploader, line)) {
    // cuts[pair] is the cut for Colon pair `pair`; only the first pair whose first colon matches
    // is tested.
    static const int cuts[3] = {7, 7, 9};
    for (int pair = 0; pair < 3; ++pair) {
      if (!MatchPattern(p.Colon[2 * pair], line)) continue;
      return MatchPattern(p.Colon[2 * pair + 1], line) ? Result(index, -1, -1, cuts[pair], result) : gaNoTitle;
    }
    return gaNoTitle;
  }
  // LineLength includes CR and LF. The two list layouts below show their title on this line and
  // their show line one line above.
  if (line.LineLength < 65) return gaNoTitle;
  if (MatchPattern(p.ListColon53, line))
    return MatchPattern(p.ListLine61, line) ? Result(index, 0, -1, 0, result) : gaNoTitle;
  if (MatchPattern(p.ListColon58, line))
    return MatchPattern(p.ListLine66, line) ? Result(index, 0, -1, 0, result) : gaNoTitle;
  return gaNoTitle;
}

}  // namespace

// Fixed patterns are skipped inside AddAnywhere, so every pattern of every type can be passed.
// Only five built-in patterns are anywhere ones.
void AddAnywherePatterns(const TListTables& tables, TAnywhereSearch& search) {
  for (int table = 0; table < kListTableCount; ++table)
    for (int i = 0; i < tables[table].Count; ++i)
      for (const TListPattern& pattern : tables[table].Types[i].Patterns) AddAnywhere(pattern, search);
  const TBuiltInPatterns& p = Patterns();
  for (const TListPattern* pattern : {&p.MailPage, &p.BoardViews, &p.BoardCount, &p.ListLine61, &p.ListLine66})
    AddAnywhere(*pattern, search);
}

// An empty pattern always matches, so unused slots pass. With the code unknown, KS is tried before
// Johab, and the first form that matches fixes the code for every later test on this line. A
// failed test leaves the code unknown.
bool MatchPattern(const TListPattern& pattern, TMatchedLine& line) {
  if (pattern.Len == 0) return true;
  if (line.Code == 0) return MatchForm(pattern, pattern.Text, line);
  if (line.Code == 1) return MatchForm(pattern, pattern.TextJohab, line);
  if (MatchForm(pattern, pattern.Text, line)) {
    line.Code = 0;
    return true;
  }
  if (MatchForm(pattern, pattern.TextJohab, line)) {
    line.Code = 1;
    return true;
  }
  return false;
}

// The line's code, once fixed, carries over to later groups. Tab and Table are separate
// numberings, paired here group by group.
int MatchTitleRules(const TListTables& tables, int index, TMatchedLine& line, TRuleResult& result) {
  struct TGroup {
    int Tab;
    int Table;
    TGroupAnswer (*BuiltInRules)(int, TMatchedLine&, TRuleResult&);
  };
  static const TGroup groups[3] = {
      {ttDown, ltDownload, MatchDownload}, {ttMail, ltMail, MatchMail}, {ttBoard, ltBoard, MatchBoard}};
  for (const TGroup& group : groups) {
    TGroupAnswer answer = MatchListTypes(tables[group.Table], index, line, result);
    if (answer == gaUndecided) answer = group.BuiltInRules(index, line, result);
    if (answer == gaTitle) return group.Tab;
  }
  return ttAll;
}

}  // namespace lumora
