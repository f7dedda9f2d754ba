#include "engine/kanji_table.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/han_convert.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

using lumora_test::PairBytes;
using lumora_test::PairCodeOf;
using lumora_test::TIconv;

struct TRow {
  unsigned code[3];  // Shift-JIS, KS, Johab
};
using TGroups = std::vector<TRow>[4];  // file order A, B, C, D

void AppendLe32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += char(value >> (8 * i) & 0xFF);
}

// The file bytes of a table: each block [s][c] lists the rows sorted by column s.
std::string TableBytes(const TGroups& groups) {
  std::string out;
  for (const std::vector<TRow>& rows : groups) AppendLe32(out, std::uint32_t(2 * rows.size()));
  for (int sort = 0; sort < 3; ++sort)
    for (int column = 0; column < 3; ++column)
      for (const std::vector<TRow>& group : groups) {
        std::vector<TRow> rows = group;
        std::stable_sort(rows.begin(), rows.end(),
                         [sort](const TRow& a, const TRow& b) { return a.code[sort] < b.code[sort]; });
        for (const TRow& row : rows) out += PairBytes(row.code[column]);
      }
  return out;
}

std::unique_ptr<TKanjiTable> Parse(const std::string& bytes) {
  return TKanjiTable::Parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// A small table whose columns sort differently, with one Shift-JIS code in two groups and
// one KS code in two groups.
const std::string& SampleTable() {
  static const std::string bytes = [] {
    TGroups groups;
    groups[0] = {{{0x889F, 0xF1A1, 0xF4A1}}, {{0x88A0, 0xCAA1, 0xE031}}, {{0x88A1, 0xCAA2, 0xE032}}};
    groups[1] = {{{0x989F, 0xCAA3, 0xE033}}};
    groups[2] = {{{0xFA40, 0xCAA1, 0xE031}}, {{0x8754, 0xA5B0, 0xDB91}}};
    groups[3] = {{{0x82A0, 0xAAA2, 0xDDA2}}, {{0x8341, 0xABA2, 0xDE32}}, {{0x88A1, 0xA1A1, 0xD931}}};
    return TableBytes(groups);
  }();
  return bytes;
}

std::string ShiftJisToHan(const TKanjiTable& table, int target, std::string text, int limit = -1) {
  table.ShiftJisToHan(target, reinterpret_cast<unsigned char*>(&text[0]), limit);
  return text;
}

std::string HanToShiftJis(const TKanjiTable& table, int source, std::string text, int limit = -1) {
  table.HanToShiftJis(source, reinterpret_cast<unsigned char*>(&text[0]), limit);
  return text;
}

TEST(KanjiTable, ConvertsThroughTheGroups) {
  const auto table = Parse(SampleTable());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(ShiftJisToHan(*table, 0, "a\x82\xA0\x83\x41 \x88\x9F\x98\x9F\x87\x54"),
            "a\xAA\xA2\xAB\xA2 \xF1\xA1\xCA\xA3\xA5\xB0");
  EXPECT_EQ(ShiftJisToHan(*table, 1, "\x82\xA0\x88\x9F\x87\x54"), "\xDD\xA2\xF4\xA1\xDB\x91");
  EXPECT_EQ(HanToShiftJis(*table, 0, "\xAA\xA2\xF1\xA1\xCA\xA3\xA5\xB0"), "\x82\xA0\x88\x9F\x98\x9F\x87\x54");
  EXPECT_EQ(HanToShiftJis(*table, 1, "\xDD\xA2\xF4\xA1\xE0\x33\xDB\x91"), "\x82\xA0\x88\x9F\x98\x9F\x87\x54");
  // Other sources are left alone.
  EXPECT_EQ(HanToShiftJis(*table, 4, "\xAA\xA2"), "\xAA\xA2");
  EXPECT_TRUE(table->HoldsShiftJis(0x8754));
  EXPECT_TRUE(table->HoldsShiftJis(0x989F));
  EXPECT_FALSE(table->HoldsShiftJis(0x82A1));
  EXPECT_FALSE(table->HoldsShiftJis(0xAAA2));  // a KS code, not a Shift-JIS one
}

TEST(KanjiTable, SearchesDThenABC) {
  const auto table = Parse(SampleTable());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(ShiftJisToHan(*table, 0, "\x88\xA1"), "\xA1\xA1");  // D before A
  EXPECT_EQ(HanToShiftJis(*table, 0, "\xCA\xA1"), "\x88\xA0");  // A before C
  EXPECT_EQ(ShiftJisToHan(*table, 0, "\xFA\x40"), "\xCA\xA1");  // only in C
}

TEST(KanjiTable, UnknownKeptAndSingleBytes) {
  const auto table = Parse(SampleTable());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(ShiftJisToHan(*table, 0, "x\x82\xA1y\x83\x41"), "x##y\xAB\xA2");
  EXPECT_EQ(HanToShiftJis(*table, 0, "\xB0\xA1\xAA\xA2"), "##\x82\xA0");
  // Kept kanji stay in both directions.
  EXPECT_EQ(ShiftJisToHan(*table, 0, "\x89\xB5\x98\x67\x82\xA0"), "\x89\xB5\x98\x67\xAA\xA2");
  EXPECT_EQ(HanToShiftJis(*table, 0, "\x89\xB5"), "\x89\xB5");
  // A lead byte before the NUL ends the walk.
  EXPECT_EQ(ShiftJisToHan(*table, 0, "\x82\xA0\x82"), "\xAA\xA2\x82");
  // Both count the pairs that became "##".
  std::string text = "x\x82\xA1y\x83\x41\x82\xA1";
  EXPECT_EQ(2, table->ShiftJisToHan(0, reinterpret_cast<unsigned char*>(&text[0]), -1));
  text = "\xB0\xA1\xAA\xA2\x89\xB5";
  EXPECT_EQ(1, table->HanToShiftJis(0, reinterpret_cast<unsigned char*>(&text[0]), -1));
}

TEST(KanjiTable, LengthLimit) {
  const auto table = Parse(SampleTable());
  ASSERT_NE(table, nullptr);
  const std::string line =
      "\x82\xA0"
      "a\x82\xA0\x82\xA0";
  const struct {
    int limit;
    std::string expected;
  } cases[] = {
      {-1,
       "\xAA\xA2"
       "a\xAA\xA2\xAA\xA2"},
      {0, line},
      {2,
       "\xAA\xA2"
       "a\x82\xA0\x82\xA0"},
      {4,
       "\xAA\xA2"
       "a\xAA\xA2\x82\xA0"},  // a pair begun before the limit is converted
      {100,
       "\xAA\xA2"
       "a\xAA\xA2\xAA\xA2"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShiftJisToHan(*table, 0, line, c.limit), c.expected) << c.limit;
  EXPECT_EQ(HanToShiftJis(*table, 0, "\xAA\xA2\xAA\xA2", 2), "\x82\xA0\xAA\xA2");
}

std::string WithHeader(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, size_t bodyBytes) {
  std::string out;
  for (std::uint32_t size : {a, b, c, d}) AppendLe32(out, size);
  return out + std::string(bodyBytes, '\x82');
}

TEST(KanjiTable, BrokenTablesAreRefused) {
  const std::string good = SampleTable();
  const struct {
    const char* what;
    std::string bytes;
  } broken[] = {
      {"empty", ""},
      {"short header", std::string(15, '\0')},
      {"truncated by one byte", good.substr(0, good.size() - 1)},
      {"truncated header and blocks", good.substr(0, 20)},
      {"odd block size", WithHeader(2, 3, 0, 0, 9 * 5 + 9)},
      {"blocks larger than the file", WithHeader(2, 2, 2, 4, 9 * 8)},
      {"huge block size", WithHeader(0xFFFFFFFE, 0, 0, 0, 64)},
      {"sizes overflowing 32 bits", WithHeader(0x80000000, 0x80000000, 0x80000000, 0x80000000, 64)},
  };
  for (const auto& c : broken) EXPECT_EQ(Parse(c.bytes), nullptr) << c.what;
  EXPECT_EQ(TKanjiTable::Parse(nullptr, 0), nullptr);

  // A header of empty groups is a table that knows nothing.
  const auto empty = Parse(WithHeader(0, 0, 0, 0, 0));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(ShiftJisToHan(*empty, 0, "\x82\xA0"), "##");
  // Bytes after the last block are not read.
  EXPECT_NE(Parse(good + "extra"), nullptr);
  EXPECT_EQ(TKanjiTable::Load("/nonexistent/Kanji.tbl"), nullptr);
}

std::unique_ptr<TKanjiTable> CommittedTable() { return TKanjiTable::Load(LUMORA_SOURCE_DATA "/Kanji.tbl"); }

TEST(KanjiTable, CommittedTableExamples) {
  const auto table = CommittedTable();
  ASSERT_NE(table, nullptr);
  // あ ア 亜 (no KS Hanja: its traditional form 亞) 漢 ①
  EXPECT_EQ(ShiftJisToHan(*table, 0, "\x82\xA0\x83\x41 \x88\x9F\x8A\xBF\x87\x40"),
            "\xAA\xA2\xAB\xA2 \xE4\xAC\xF9\xD3\xA8\xE7");
  EXPECT_EQ(HanToShiftJis(*table, 0, "\xAA\xA2\xB0\xA1\xA8\xE7"), "\x82\xA0##\x87\x40");
}

TEST(KanjiTable, KeptKanji) {
  const auto table = CommittedTable();
  ASSERT_NE(table, nullptr);
  const unsigned kept[] = {0x89B5, 0x8A64, 0x8B5D, 0x8D9E, 0x8DE7, 0x919B, 0x91EA, 0x9394, 0x93AD,
                           0x93EA, 0x93F3, 0x95BB, 0x95DC, 0x96B9, 0x96E6, 0x97C1, 0x9867};
  TIconv toUtf16("UTF-16LE", "CP932");
  ASSERT_TRUE(toUtf16.ok());
  for (unsigned code : kept) {
    EXPECT_TRUE(IsKeptKanji(code)) << std::hex << code;
    EXPECT_EQ(KeptKanjiUnicode(code), char32_t(lumora_test::Utf16UnitOf(toUtf16.Convert(PairBytes(code)))))
        << std::hex << code;
    EXPECT_EQ(ShiftJisToHan(*table, 0, PairBytes(code)), PairBytes(code));
  }
  for (unsigned code : {0x889Fu, 0x89B4u, 0x9868u, 0u, 0xFFFFu}) {
    EXPECT_FALSE(IsKeptKanji(code)) << std::hex << code;
    EXPECT_EQ(KeptKanjiUnicode(code), 0u) << std::hex << code;
  }
}

// Every Shift-JIS code of the committed table against glibc: a character gets its code
// page 949 code when it has one; otherwise a KS Hanja (its traditional form), the KS dash
// for the long-vowel mark, or "##"; Johab follows the KS code; the way back from a
// character's own KS code gives the same character.
TEST(KanjiTable, CommittedTableMatchesIconv) {
  const auto table = CommittedTable();
  ASSERT_NE(table, nullptr);
  TIconv jisToKs("CP949", "CP932"), ksToJis("CP932", "CP949");
  ASSERT_TRUE(jisToKs.ok() && ksToJis.ok());
  int converted = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const unsigned sjis = lead << 8 | trail;
      if (trail == 0x7F || IsKeptKanji(sjis)) continue;
      const unsigned expected = PairCodeOf(jisToKs.Convert(PairBytes(sjis)));
      const std::string ks = ShiftJisToHan(*table, 0, PairBytes(sjis));
      if (!expected) {
        const unsigned standIn = ks == "##" ? 0 : PairCodeOf(ks);
        EXPECT_EQ(table->HoldsShiftJis(sjis), standIn != 0) << std::hex << sjis;
        if (sjis == 0x815B) EXPECT_EQ(standIn, 0xA1AAu);
        else if (standIn) EXPECT_TRUE(standIn >> 8 >= 0xCA && standIn >> 8 <= 0xFD) << std::hex << sjis;
        continue;
      }
      ASSERT_EQ(ks, PairBytes(expected)) << std::hex << sjis;
      EXPECT_TRUE(table->HoldsShiftJis(sjis)) << std::hex << sjis;
      ++converted;
      const unsigned johab = KsToJohabCode(expected);
      EXPECT_EQ(ShiftJisToHan(*table, 1, PairBytes(sjis)), PairBytes(johab)) << std::hex << sjis;
      // A character with several Shift-JIS codes comes back as the one the code page prefers.
      const std::string back = HanToShiftJis(*table, 0, ks);
      EXPECT_EQ(back, ksToJis.Convert(ks)) << std::hex << sjis;
      EXPECT_EQ(HanToShiftJis(*table, 1, PairBytes(johab)), back) << std::hex << sjis;
    }
  }
  EXPECT_GT(converted, 4000);
}

// Japanese forms that KS lacks read as their traditional forms, the long-vowel mark as the
// KS dash; KS gives back the traditional forms' own Shift-JIS codes.
TEST(KanjiTable, CommittedTableShowsTraditionalForms) {
  const auto table = CommittedTable();
  ASSERT_NE(table, nullptr);
  const struct {
    unsigned sjis, ks, traditionalSjis;
  } cases[] = {
      {0x9094, 0xE2A6, 0x9DC9},  // 数 數
      {0x8CF8, 0xFCF9, 0x9DC1},  // 効 效
      {0x95CF, 0xDCA8, 0x9DCC},  // 変 變
      {0x8EC0, 0xE3F9, 0x9B89},  // 実 實
      {0x8AD6, 0xCEBC, 0xE890},  // 関 關
      {0x93C7, 0xD4C1, 0xE6A4},  // 読 讀
      {0x815B, 0xA1AA, 0x815C},  // ー ―
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShiftJisToHan(*table, 0, PairBytes(c.sjis)), PairBytes(c.ks)) << std::hex << c.sjis;
    EXPECT_EQ(HanToShiftJis(*table, 0, PairBytes(c.ks)), PairBytes(c.traditionalSjis)) << std::hex << c.sjis;
  }
}

TEST(KanjiTable, SharedTableIsFoundAndKept) {
  const char* previous = getenv("LUMORA_HOME");
  const std::string saved = previous ? previous : "";
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / ("lumora-kanji-" + std::to_string(getpid()));
  fs::create_directories(home);
  setenv("LUMORA_HOME", home.c_str(), 1);

  const TKanjiTable* before = SharedKanjiTable();  // loaded already when another test used it
  fs::copy_file(LUMORA_SOURCE_DATA "/Kanji.tbl", home / "kanji.tbl");
  const TKanjiTable* found = SharedKanjiTable();  // a missing file is tried again
  ASSERT_NE(found, nullptr);
  if (before) {
    EXPECT_EQ(found, before);
  }
  EXPECT_TRUE(found->HoldsShiftJis(0x82A0));
  fs::remove(home / "kanji.tbl");
  EXPECT_EQ(SharedKanjiTable(), found);  // kept for the run

  fs::remove_all(home);
  if (previous) setenv("LUMORA_HOME", saved.c_str(), 1);
  else unsetenv("LUMORA_HOME");
}

}  // namespace
}  // namespace lumora
