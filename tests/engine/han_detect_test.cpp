#include "engine/han_detect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/kanji_table.h"

namespace lumora {
namespace {

// `count` copies of a two-byte code.
std::string Pairs(unsigned code, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += char(code >> 8);
    text += char(code & 0xFF);
  }
  return text;
}

int Detect(const std::string& text, bool whole, const TKanjiTable* check = nullptr) {
  // The last byte is never examined: a closing blank keeps the last pair in the count.
  const std::string padded = text + " ";
  return DetectHanCode(reinterpret_cast<const unsigned char*>(padded.c_str()), int(padded.size()), whole, check);
}

TEST(DetectHanCode, MarkersDecideAWholeDocument) {
  const unsigned ksMarker = 0xB0A1, johabMarker = 0x8861, otherJohab = 0x8841;
  EXPECT_EQ(0, Detect(Pairs(otherJohab, 500) + Pairs(ksMarker, 1), true));
  EXPECT_EQ(1, Detect(Pairs(johabMarker, 1), true));
  EXPECT_EQ(3, Detect(Pairs(ksMarker, 1) + "x" + Pairs(johabMarker, 1), true));
  EXPECT_EQ(0, Detect("plain ASCII only", true));
  // Only the first 100 KB are read.
  EXPECT_EQ(0, Detect(std::string(102400, 'a') + Pairs(johabMarker, 1), true));
}

TEST(DetectHanCode, ThresholdMakesMixedDocuments) {
  const unsigned ks = 0xB0A2, johab = 0x8841, ambiguous = 0xA1A1;
  // 1,000 pairs: 700 KS and 249 Johab stay KS; 250 Johab (a quarter) make Mix.
  EXPECT_EQ(0, Detect(Pairs(ks, 700) + Pairs(johab, 249) + Pairs(ambiguous, 51), true));
  EXPECT_EQ(3, Detect(Pairs(ks, 700) + Pairs(johab, 250) + Pairs(ambiguous, 50), true));
  // Under 200 pairs the threshold is 50.
  EXPECT_EQ(0, Detect(Pairs(ks, 51) + Pairs(johab, 49), true));
  EXPECT_EQ(3, Detect(Pairs(ks, 50) + Pairs(johab, 50), true));
  EXPECT_EQ(1, Detect(Pairs(ks, 10) + Pairs(johab, 90), true));
  // Line mode: ties are KS, and there is never a Mix.
  EXPECT_EQ(0, Detect(Pairs(ks, 50) + Pairs(johab, 50), false));
  EXPECT_EQ(1, Detect(Pairs(ks, 49) + Pairs(johab, 50), false));
}

TEST(DetectHanCode, JohabTypicalAndSequenceRules) {
  // Johab-typical codes count as Johab although they lie in the KS area.
  EXPECT_EQ(1, Detect(Pairs(0xB4A1, 3) + Pairs(0xB0A2, 2), false));
  // Ambiguous codes count for nothing.
  EXPECT_EQ(0, Detect(Pairs(0xB500, 10), false));
  // BBA1 right after B7A1 is Johab evidence; a line end in between breaks the sequence.
  EXPECT_EQ(1, Detect(Pairs(0xB7A1, 1) + Pairs(0xBBA1, 1), false));
  EXPECT_EQ(0, Detect(Pairs(0xB7A1, 1) + "\n" + Pairs(0xBBA1, 1), false));
}

TEST(DetectHanCode, ShiftJisNeedsTheKanjiTable) {
  const std::unique_ptr<TKanjiTable> table = TKanjiTable::Load(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl");
  ASSERT_TRUE(table);
  // Kanji and kana of Shift-JIS (leads 81..97), none of them a marker code.
  const std::string japanese = Pairs(0x93FA, 30) + Pairs(0x967B, 30) + Pairs(0x82A0, 20) + Pairs(0x8341, 20);
  EXPECT_EQ(4, Detect(japanese, true, table.get()));
  EXPECT_EQ(4, Detect(japanese, false, table.get()));
  const int withoutTable = Detect(japanese, true);
  EXPECT_TRUE(withoutTable == 0 || withoutTable == 1 || withoutTable == 3);
  EXPECT_NE(4, Detect(japanese, false));  // line mode with the check off, as the title list runs it
}

TEST(CheckByteCode, ClassifiesEveryByte) {
  const unsigned char text[] = {0x61, 0xB0, 0xA1, 0x62, 0};
  const int expected[] = {0, 1, 2, 0, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(expected[i], CheckByteCode(text, i, -1)) << i;
  EXPECT_EQ(-1, CheckByteCode(text, -1, 4));
}

}  // namespace
}  // namespace lumora
