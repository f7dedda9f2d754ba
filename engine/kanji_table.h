// The kanji table file "Kanji.tbl": Shift-JIS <-> KS <-> Johab in four groups.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text_pair.h"

namespace lumora {

// One of the 17 Shift-JIS kanji that are never converted.
bool IsKeptKanji(unsigned code);
// The Unicode character of a kept kanji, or 0 when the code is not one of them.
char32_t KeptKanjiUnicode(unsigned code);
// Position 0..16 of a kept kanji in code order (the order of their built-in glyphs), or -1.
int KeptKanjiPosition(unsigned code);

// Shift-JIS text with every half-width katakana (a single byte A1..DF) as its full-width
// pair, which the kanji table knows, into dest (room for length + HalfWidthKanaCount bytes).
// Pairs and single bytes are told apart as Shift-JIS has them, so that no walker of the
// text pairs a half-width kana with the byte after it.
size_t HalfWidthKanaCount(const unsigned char* text, size_t length);
void WidenHalfWidthKana(const unsigned char* text, size_t length, unsigned char* dest);

class TKanjiTable {
 public:
  // Null when the bytes are not a whole table (a broken table counts as missing).
  static std::unique_ptr<TKanjiTable> Parse(const unsigned char* data, size_t size);
  static std::unique_ptr<TKanjiTable> Load(const std::string& path);
  ~TKanjiTable();  // out of line: Group is complete only there

  // The Shift-JIS code is held by group D, A, B or C (column 0, sort 0).
  bool HoldsShiftJis(unsigned code) const;

  // Shift-JIS to KS (target 0) or Johab (target 1) in place; unknown pairs become "##",
  // kept kanji stay. A non-negative limit stops the walk after that many bytes. Both
  // directions return how many pairs became "##".
  int ShiftJisToHan(int target, unsigned char* text, int limit) const;
  // KS (source 0) or Johab (source 1) to Shift-JIS in place; other sources are left alone.
  int HanToShiftJis(int source, unsigned char* text, int limit) const;

 private:
  TKanjiTable() = default;
  struct Group;
  std::vector<Group> groups_;  // in search order D, A, B, C
};

// The table of the program's data folders, read at the first use and kept for the run; a
// missing or broken file is tried again at the next use. Null while there is none.
const TKanjiTable* SharedKanjiTable();

// A document of code `hanCode` is Shift-JIS and there is no table to show it with: its text
// would show as KS garbage, which the program says rather than show silently.
bool KanjiTableMissingFor(int hanCode);
inline constexpr char kKanjiTableMissing[] =
    "Shift-JIS text, but no kanji table (Kanji.tbl): its Japanese cannot be shown.";
inline constexpr char kKanjiTableMissingKorean[] =
    "Shift-JIS 문서인데 한자 변환표(Kanji.tbl)가 없어 일본어를 보일 수 없습니다.";
inline constexpr TTextPair kKanjiTableMissingMessage = {kKanjiTableMissingKorean, kKanjiTableMissing};

}  // namespace lumora
