#include "engine/kanji_table.h"

#include <algorithm>
#include <cstring>

#include "base/own_file.h"
#include "engine/han_code.h"
#include "engine/program_home.h"

namespace lumora {
namespace {

// The kept kanji: Japanese forms that KS X 1001 lacks, drawn from built-in glyphs.
struct TKeptKanji {
  std::uint16_t shiftJis;
  char16_t unicode;
};
constexpr TKeptKanji kKeptKanji[] = {
    {0x89B5, u'\u5378'}, {0x8A64, u'\u5687'}, {0x8B5D, u'\u72A0'}, {0x8D9E, u'\u8FBC'}, {0x8DE7, u'\u54B2'},
    {0x919B, u'\u9A12'}, {0x91EA, u'\u6EDD'}, {0x9394, u'\u706F'}, {0x93AD, u'\u50CD'}, {0x93EA, u'\u7E04'},
    {0x93F3, u'\u5F10'}, {0x95BB, u'\u5840'}, {0x95DC, u'\u8217'}, {0x96B9, u'\u5A7F'}, {0x96E6, u'\u5301'},
    {0x97C1, u'\u6DBC'}, {0x9867, u'\u67A0'},
};

const TKeptKanji* FindKeptKanji(unsigned code) {
  const auto found = std::lower_bound(std::begin(kKeptKanji), std::end(kKeptKanji), code,
                                      [](const TKeptKanji& kept, unsigned c) { return kept.shiftJis < c; });
  return found != std::end(kKeptKanji) && found->shiftJis == code ? found : nullptr;
}

// Full-width Shift-JIS of the half-width katakana A1..DF (。「」、・ヲァ ... ン゛゜).
constexpr std::uint16_t kFullWidthKana[0xDF - 0xA1 + 1] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385,
    0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384,
    0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

// A Shift-JIS lead byte: it takes the byte after it (unless that is NUL or the end).
bool IsShiftJisLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Calls each(position, halfWidth) for every character of a Shift-JIS text that is not ASCII.
template <typename Each>
void ForEachShiftJisCharacter(const unsigned char* text, size_t length, Each each) {
  for (size_t i = 0; i < length; ++i) {
    if (text[i] < 0x80) continue;
    const bool pair = IsShiftJisLead(text[i]) && i + 1 < length && text[i + 1] != 0;
    each(i, IsHalfWidthKana(text[i]));
    if (pair) ++i;
  }
}

constexpr int kGroupCount = 4;  // A, B, C, D in the file
constexpr int kColumns = 3;     // Shift-JIS, KS, Johab; also the three sorts
constexpr size_t kHeaderSize = 4 * kGroupCount;
// Index in the search order D, A, B, C of each group in file order.
constexpr int kSearchIndex[kGroupCount] = {1, 2, 3, 0};

std::uint32_t ReadLe32(const unsigned char* p) {
  return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Walks a NUL-terminated text and replaces every pair but the kept kanji by translate(code),
// or by "##" when translate gives -1; returns how many became "##". A non-negative limit
// stops after that many bytes.
template <typename Translate>
int ConvertPairs(unsigned char* text, int limit, Translate translate) {
  int unkept = 0;
  for (size_t pos = 0; text[pos] != 0 && (limit < 0 || pos < size_t(limit)); ++pos) {
    if (text[pos] < 0x80) continue;
    if (text[pos + 1] == 0) break;
    const unsigned code = unsigned(text[pos]) << 8 | text[pos + 1];
    if (!IsKeptKanji(code)) {
      const long converted = translate(code);
      if (converted < 0) ++unkept;
      text[pos] = converted < 0 ? '#' : static_cast<unsigned char>(converted >> 8);
      text[pos + 1] = converted < 0 ? '#' : static_cast<unsigned char>(converted & 0xFF);
    }
    ++pos;
  }
  return unkept;
}

}  // namespace

struct TKanjiTable::Group {
  // blocks[sort][column]; a code as a number, first byte high, so that the numeric order
  // is the byte order of the file.
  std::vector<std::uint16_t> blocks[kColumns][kColumns];

  // The code in column `to` of the row whose column `from` holds `code`, or -1.
  long Translate(int from, int to, unsigned code) const {
    const std::vector<std::uint16_t>& keys = blocks[from][from];
    const auto found = std::lower_bound(keys.begin(), keys.end(), code);
    if (found == keys.end() || *found != code) return -1;
    return blocks[from][to][size_t(found - keys.begin())];
  }

  // Translate in the first group, in search order, that holds the code.
  static long Search(const std::vector<Group>& groups, int from, int to, unsigned code) {
    for (const Group& group : groups) {
      const long found = group.Translate(from, to, code);
      if (found >= 0) return found;
    }
    return -1;
  }
};

TKanjiTable::~TKanjiTable() = default;

size_t HalfWidthKanaCount(const unsigned char* text, size_t length) {
  size_t count = 0;
  ForEachShiftJisCharacter(text, length, [&](size_t, bool halfWidth) { count += halfWidth; });
  return count;
}

void WidenHalfWidthKana(const unsigned char* text, size_t length, unsigned char* dest) {
  size_t from = 0;
  ForEachShiftJisCharacter(text, length, [&](size_t at, bool halfWidth) {
    if (!halfWidth) return;
    std::memcpy(dest, text + from, at - from);
    dest += at - from;
    const unsigned wide = kFullWidthKana[text[at] - 0xA1];
    *dest++ = static_cast<unsigned char>(wide >> 8);
    *dest++ = static_cast<unsigned char>(wide & 0xFF);
    from = at + 1;
  });
  std::memcpy(dest, text + from, length - from);
}

bool IsKeptKanji(unsigned code) { return FindKeptKanji(code) != nullptr; }

char32_t KeptKanjiUnicode(unsigned code) {
  const TKeptKanji* kept = FindKeptKanji(code);
  return kept ? kept->unicode : 0;
}

int KeptKanjiPosition(unsigned code) {
  const TKeptKanji* kept = FindKeptKanji(code);
  return kept ? int(kept - std::begin(kKeptKanji)) : -1;
}

std::unique_ptr<TKanjiTable> TKanjiTable::Parse(const unsigned char* data, size_t size) {
  if (data == nullptr || size < kHeaderSize) return nullptr;
  std::uint32_t blockSize[kGroupCount];
  std::uint64_t needed = kHeaderSize;
  for (int g = 0; g < kGroupCount; ++g) {
    blockSize[g] = ReadLe32(data + 4 * g);
    if (blockSize[g] % 2 != 0) return nullptr;
    needed += std::uint64_t(kColumns) * kColumns * blockSize[g];
  }
  if (needed > size) return nullptr;

  std::unique_ptr<TKanjiTable> table(new TKanjiTable);
  table->groups_.resize(kGroupCount);
  const unsigned char* p = data + kHeaderSize;
  for (int sort = 0; sort < kColumns; ++sort)
    for (int column = 0; column < kColumns; ++column)
      for (int g = 0; g < kGroupCount; ++g) {
        std::vector<std::uint16_t>& block = table->groups_[kSearchIndex[g]].blocks[sort][column];
        block.resize(blockSize[g] / 2);
        for (std::uint16_t& code : block) {
          code = std::uint16_t(p[0] << 8 | p[1]);
          p += 2;
        }
      }
  return table;
}

std::unique_ptr<TKanjiTable> TKanjiTable::Load(const std::string& path) {
  std::string bytes;
  if (!ReadOwnFile(path, bytes)) return nullptr;
  return Parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool TKanjiTable::HoldsShiftJis(unsigned code) const { return Group::Search(groups_, 0, 0, code) >= 0; }

int TKanjiTable::ShiftJisToHan(int target, unsigned char* text, int limit) const {
  const int column = target == 1 ? 2 : 1;
  return ConvertPairs(text, limit, [this, column](unsigned code) { return Group::Search(groups_, 0, column, code); });
}

int TKanjiTable::HanToShiftJis(int source, unsigned char* text, int limit) const {
  if (source != 0 && source != 1) return 0;
  const int column = source + 1;  // KS or Johab
  return ConvertPairs(text, limit, [this, column](unsigned code) { return Group::Search(groups_, column, 0, code); });
}

const TKanjiTable* SharedKanjiTable() {
  static std::unique_ptr<TKanjiTable> table;
  if (!table) table = TKanjiTable::Load(ExeDirPath("Kanji.tbl"));
  return table.get();
}

bool KanjiTableMissingFor(int hanCode) { return hanCode == hcShiftJis && !SharedKanjiTable(); }

}  // namespace lumora
