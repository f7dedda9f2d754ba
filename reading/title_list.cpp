/*
 * Builds a document's title list. TTitleListBuilder walks the display lines in order and matches
 * each one through MatchTitleRules, using its own copy of the list type tables and the shared
 * anywhere search. TitleOfLine turns a hit into a title. Step takes a byte budget so that a long
 * document can be done in slices, and BuildTitleList runs it to the end. TTitleList keeps its
 * entries as buffer offsets, and Offsets, Titles, SyncTitleIndex and PostRange map them to tab
 * items, where item 0 is the top offset at build time.
 */
#include "reading/title_list.h"

#include <algorithm>
#include <cstdint>

#include "base/text_util.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/lum_document.h"

namespace lumora {
namespace {

// Lines shorter than this are counted as done but never matched.
constexpr int kShortestLine = 5;

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int LeadingBlanks(const unsigned char* text, int length) {
  int count = 0;
  while (count < length && IsBlank(text[count])) ++count;
  return count;
}

void CollapseBlanks(std::string& title) {
  std::string out;
  out.reserve(title.size());
  for (char c : title) {
    if (c == '\t') c = ' ';
    // Tabs become spaces first, so space, tab, space collapses to a single space.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  title.swap(out);
}

// The title that line `index` yields with the rule's result, or false when the line is
// passed over. documentCode is -1 on documents that are neither KS nor Johab.
bool TitleOfLine(const TLumDocument& document, int index, int leadingBlanks, const TMatchedLine& line, TRuleResult rule,
                 int documentCode, std::string& title) {
  int cut = rule.Cut;
  // A cut at or beyond the matched line's length passes the line over.
  if (cut < 0 || cut >= line.LineLength) return false;
  const int titleLine = std::max(rule.TitleLine, 0), showLine = std::max(rule.ShowLine, 0);
  // A rule that points past the last line gives no entry.
  if (titleLine >= document.LineCount || showLine >= document.LineCount) return false;

  std::string copy(reinterpret_cast<const char*>(document.LinePtr(titleLine)), size_t(document.GetTextLen(titleLine)));
  copy.resize(size_t(TrimLineEnd(copy.data(), int(copy.size()))));
  const auto* bytes = reinterpret_cast<const unsigned char*>(copy.data());
  // Reuses the caller's blank count when the title line is the matched line itself.
  const int blanks = titleLine == index ? leadingBlanks : LeadingBlanks(bytes, int(copy.size()));
  const int rest = int(copy.size()) - blanks;
  // A cut of 21 never leaves the second byte of a pair at the start of the title.
  if (cut == 21 && CheckByteCode(bytes + std::min(blanks, int(copy.size())), 21, rest) == 2) cut = 20;
  // A title line with nothing after the cut gives no entry.
  if (rest <= cut) return false;

  // The title is everything after the blanks and the cut: with 2 blanks and cut 20, it starts at
  // byte 22.
  title.assign(copy, size_t(blanks + cut), std::string::npos);
  auto* text = reinterpret_cast<unsigned char*>(title.data());
  int code = line.Code;
  // When the matched line's code differs from the document's, the title's code is detected again;
  // a title in code 1 (Johab) is converted to KS in place.
  if (code != documentCode) code = DetectHanCode(text, int(title.size()), false, nullptr);
  if (code == 1) ConvertHanCode(1, 0, text);
  return true;
}

}  // namespace

std::vector<int> TTitleList::Offsets(int tab) const {
  // Item 0 is always present, so a tab without titles still has its goto entry.
  std::vector<int> offsets{TopOffset};
  for (const TTitleEntry& entry : Entries)
    if (tab == ttAll || entry.Tab == tab) offsets.push_back(entry.Offset);
  return offsets;
}

std::vector<std::string> TTitleList::Titles(int tab) const {
  std::vector<std::string> titles;
  for (const TTitleEntry& entry : Entries)
    if (tab == ttAll || entry.Tab == tab) titles.push_back(entry.Title);
  return titles;
}

TTitleListBuilder::TTitleListBuilder(const TLumDocument& document, const TListTables& tables, bool deleteBlanks)
    : document_(document), deleteBlanks_(deleteBlanks) {
  // The tables are copied, so changes to the program-wide tables during a build do not reach it.
  std::copy(tables, tables + kListTableCount, tables_);
  // An empty document is done at once, and its list has no entries.
  done_ = !document.Buffer() || document.LineCount == 0;
  if (done_) return;
  AddAnywherePatterns(tables_, search_);
  search_.Build();
  // Any HanCode other than 0 or 1 becomes -1, which makes TitleOfLine detect each title's code
  // afresh.
  documentCode_ = document.HanCode == 0 || document.HanCode == 1 ? document.HanCode : -1;
  list_.FileName = document.FileName;
  // TopLine is clamped into the document before it indexes LineStart.
  list_.TopOffset = document.LineStart[size_t(std::clamp(document.TopLine, 0, document.LineCount - 1))];
}

int64_t TTitleListBuilder::TextBytes() const { return document_.Buffer() ? document_.TextLength : 0; }

bool TTitleListBuilder::Step(int64_t bytes) {
  const int64_t start = bytesDone_;
  std::string title;
  // The budget is checked only between lines, so a slice may run past it by up to one line.
  while (!done_ && bytesDone_ - start < bytes) {
    const int i = line_++;
    done_ = line_ >= document_.LineCount;
    const int length = document_.GetTextLen(i);
    bytesDone_ += length;
    if (length < kShortestLine) continue;
    const unsigned char* text = document_.LinePtr(i);
    const int blanks = LeadingBlanks(text, length);
    TMatchedLine line;
    line.Text = text + blanks;
    line.Length = length - blanks;
    line.LineLength = length;
    line.Code = documentCode_;
    line.Search = &search_;
    search_.SetLine(line.Text, line.Length);
    TRuleResult rule;
    const int tab = MatchTitleRules(tables_, i, line, rule);
    // A result of ttAll, or a line that TitleOfLine passes over, gives no entry.
    if (tab == ttAll || !TitleOfLine(document_, i, blanks, line, rule, documentCode_, title)) continue;
    if (deleteBlanks_) CollapseBlanks(title);

    std::vector<TTitleEntry>& entries = list_.Entries;
    if (!entries.empty() && entries.back().Title == title) {
      // A title equal to the previous one is dropped for mail or for a repeat within the same tab;
      // a board repeat that follows another tab is added again.
      if (tab == ttMail || tab == lastTab_) continue;
      // A repeated heading of a download entry replaces the entry before it.
      if (tab == ttDown) entries.pop_back();
    }
    entries.push_back({title, document_.LineStart[size_t(std::max(rule.ShowLine, 0))], tab});
    lastTab_ = tab;
    // Reaching kMaxTitles ends the build even when lines are left.
    if (int(entries.size()) >= kMaxTitles) done_ = true;
  }
  // Once done, BytesDone equals TextBytes, even when the build stopped early.
  if (done_) bytesDone_ = TextBytes();
  return done_;
}

TTitleList BuildTitleList(const TLumDocument& document, const TListTables& tables, bool deleteBlanks) {
  TTitleListBuilder builder(document, tables, deleteBlanks);
  // With an INT64_MAX budget the first Step finishes the build.
  while (!builder.Step(INT64_MAX)) {}
  return builder.List();
}

TTitleList BuildTitleList(const TLumDocument& document, bool deleteBlanks) {
  LoadListTypes();
  return BuildTitleList(document, ListTypeTables(), deleteBlanks);
}

int SyncTitleIndex(const TLumDocument& document, const std::vector<int>& offsets, int topLine) {
  for (int i = int(offsets.size()) - 1; i >= 1; --i)
    if (document.GetCurLinePos(offsets[size_t(i)]) <= topLine) return i;
  return -1;
}

bool PostRange(const TLumDocument& document, const std::vector<int>& offsets, int index, int& start, int& end) {
  if (offsets.size() < 2 || index < 1 || index >= int(offsets.size())) return false;
  start = offsets[size_t(index)];
  // The post of the last item runs to TextLength.
  end = index + 1 < int(offsets.size()) ? offsets[size_t(index) + 1] : document.TextLength;
  return true;
}

std::string TitleListText(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& title : titles) text += title + "\r\n";
  return text;
}

}  // namespace lumora
