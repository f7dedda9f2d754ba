#include "engine/han_convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/iconv_check.h"

namespace lumora {
namespace {

using lumora_test::PairBytes;
using lumora_test::PairCodeOf;
using lumora_test::TIconv;
using lumora_test::Utf16Le;

struct TCodePair {
  unsigned from, to;
};

TEST(HanConvert, KsToJohabCodes) {
  const TCodePair cases[] = {
      {0xB0A1, 0x8861},  // 가
      {0xB1A8, 0x89F3},  // 괩
      {0x8252, 0x89F1},  // 괨, extension
      {0xC652, 0xD3BD},  // last extension syllable
      {0xA1A1, 0xD931},  // first symbol: even row, trail moves down
      {0xA1EE, 0xD97E},
      {0xA1EF, 0xD991},
      {0xA1FE, 0xD9A0},
      {0xA2E6, 0xD9E6},  // odd row: trail stays
      {0xA4A1, 0xDAA1},  // jamo go through the symbol formula
      {0xACFE, 0xDEFE},
      {0xADA1, 0xD480},  // private rows of the special area
      {0xADFE, 0xD4DD},
      {0xAEA1, 0xD4DE},
      {0xAEC1, 0xD4FE},
      {0xAEC2, 0xD4FF},
      {0xCAA1, 0xE031},  // first Hanja
      {0xFDFE, 0xF9FE},  // last Hanja
      // No counterpart.
      {0xAEC3, 0},
      {0xC9A1, 0},
      {0xFEA1, 0},
      {0xC653, 0},
      {0xC6A0, 0},
      {0xC741, 0},
      {0xA15B, 0},
      {0x80A1, 0},
      {0xB0FF, 0},
      {0x1B0A1, 0},
  };
  for (const TCodePair& c : cases) EXPECT_EQ(KsToJohabCode(c.from), c.to) << std::hex << c.from;
}

TEST(HanConvert, JohabToKsCodes) {
  const TCodePair cases[] = {
      {0x8861, 0xB0A1},
      {0x89F3, 0xB1A8},
      {0x89F1, 0x8252},
      {0xD9E6, 0xA8CF},  // not A2E6
      {0xD480, 0xA1D8},  // not ADA1
      {0xD4A0, 0xECED},
      {0xD4DD, 0xA2CA},
      {0xD4FE, 0},
      {0xD4FF, 0xAEC2},
      {0xD931, 0xA1A1},
      {0xD97E, 0xA1EE},
      {0xD991, 0xA1EF},
      {0xD9A0, 0xA1FE},
      {0xD9A1, 0xA2A1},
      {0xDEFE, 0xACFE},
      {0xE031, 0xCAA1},
      {0xF9FE, 0xFDFE},
      {0x8841, 0xA4A1},  // ㄱ, the Johab jamo form
      {0x8444, 0xA4A3},  // ㄳ
      {0xDAA1, 0xA4A1},  // ㄱ, the symbol form
      // No counterpart.
      {0xD47F, 0},
      {0xD841, 0},
      {0xD990, 0},
      {0xD9FF, 0},
      {0xDF31, 0},
      {0xFA31, 0},
      {0x8441, 0},
      {0x8861 + 0x10000, 0},
  };
  for (const TCodePair& c : cases) EXPECT_EQ(JohabToKsCode(c.from), c.to) << std::hex << c.from;
}

// Every syllable and the 51 jamo against glibc's CP949 and JOHAB.
TEST(HanConvert, HangulMatchesIconv) {
  TIconv toKs("CP949", "UTF-16LE"), toJohab("JOHAB", "UTF-16LE");
  ASSERT_TRUE(toKs.ok() && toJohab.ok());
  for (char16_t ch = 0xAC00; ch <= 0xD7A3; ++ch) {
    const unsigned ks = PairCodeOf(toKs.Convert(Utf16Le(ch)));
    const unsigned johab = PairCodeOf(toJohab.Convert(Utf16Le(ch)));
    ASSERT_NE(ks, 0u);
    ASSERT_NE(johab, 0u);
    EXPECT_EQ(KsToJohabCode(ks), johab) << std::hex << unsigned(ch);
    EXPECT_EQ(JohabToKsCode(johab), ks) << std::hex << unsigned(ch);
  }
  for (char16_t n = 0; n < 51; ++n) {
    const unsigned johab = PairCodeOf(toJohab.Convert(Utf16Le(char16_t(0x3131 + n))));
    EXPECT_EQ(JohabToKsCode(johab), 0xA4A1u + n) << n;
  }
}

// Every symbol and Hanja of KS X 1001 against glibc, both ways.
TEST(HanConvert, SymbolsAndHanjaMatchIconv) {
  TIconv ksToJohab("JOHAB", "CP949");
  ASSERT_TRUE(ksToJohab.ok());
  int compared = 0;
  for (unsigned lead = 0xA1; lead <= 0xFD; ++lead) {
    if (lead >= 0xAD && lead <= 0xC9) continue;  // private rows, Hangul, user area
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
      const unsigned ks = lead << 8 | trail;
      const unsigned johab = PairCodeOf(ksToJohab.Convert(PairBytes(ks)));
      if (johab == 0 || (ks >= 0xA4A1 && ks <= 0xA4D3)) continue;  // jamo: see above
      ++compared;
      EXPECT_EQ(KsToJohabCode(ks), johab) << std::hex << ks;
      EXPECT_EQ(JohabToKsCode(johab), johab == 0xD9E6 ? 0xA8CF : ks) << std::hex << ks;
    }
  }
  EXPECT_GT(compared, 5000);  // 4,888 Hanja and the symbols: iconv did take part
}

std::string Converted(int source, int target, std::string text, bool shiftJisLine = false) {
  ConvertHanCode(source, target, reinterpret_cast<unsigned char*>(&text[0]), shiftJisLine);
  return text;
}

TEST(HanConvert, ConvertHanCodeWalksPairs) {
  // 가 a 괩 괨 ㄱ, KS and Johab.
  const std::string ks =
      "\xB0\xA1"
      "a \xB1\xA8\x82\x52\xA4\xA1";
  const std::string johab =
      "\x88\x61"
      "a \x89\xF3\x89\xF1\xDA\xA1";
  EXPECT_EQ(Converted(0, 1, ks), johab);
  EXPECT_EQ(Converted(1, 0, johab), ks);
  EXPECT_EQ(Converted(0, 0, ks), ks);
  EXPECT_EQ(Converted(1, 1, johab), johab);
  // Any source other than KS reads Johab.
  EXPECT_EQ(Converted(3, 0, johab), ks);
}

TEST(HanConvert, ConvertHanCodeEdges) {
  // No counterpart: two spaces, the length stays.
  EXPECT_EQ(Converted(1, 0, "x\xD4\xFEy"), "x  y");
  EXPECT_EQ(Converted(0, 1, "\xC9\xA1\xB0\xA1"), "  \x88\x61");
  // A lead byte before the NUL is left alone and ends the walk.
  std::string text = "\xB0\xA1\xB0";
  EXPECT_EQ(Converted(0, 1, text), "\x88\x61\xB0");
  // The walk stops at the NUL.
  char buffer[] = "\xB0\xA1\0\xB0\xA1";
  ConvertHanCode(0, 1, reinterpret_cast<unsigned char*>(buffer));
  EXPECT_EQ(std::memcmp(buffer, "\x88\x61\0\xB0\xA1", 6), 0);
}

TEST(HanConvert, ConvertHanCodeCountsWhatBecameBlanks) {
  std::string text = "x\xD4\xFEy\xD4\xFE\x88\x61";  // two codes without counterpart and 가
  EXPECT_EQ(2, ConvertHanCode(1, 0, reinterpret_cast<unsigned char*>(&text[0])));
  EXPECT_EQ("x  y  \xB0\xA1", text);
  EXPECT_EQ(0, ConvertHanCode(0, 1, reinterpret_cast<unsigned char*>(&text[0])));
  EXPECT_EQ(0, ConvertHanCode(1, 1, reinterpret_cast<unsigned char*>(&text[0])));
}

TEST(HanConvert, ShiftJisLineKeepsTheKeptKanji) {
  // 89B5 is a kept kanji in Shift-JIS and an extension syllable in KS.
  const std::string line = "\x89\xB5\xB0\xA1";
  EXPECT_EQ(Converted(0, 1, line, true), "\x89\xB5\x88\x61");
  EXPECT_NE(Converted(0, 1, line, false).substr(0, 2), "\x89\xB5");
}

}  // namespace
}  // namespace lumora
