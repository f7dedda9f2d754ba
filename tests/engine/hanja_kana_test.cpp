/*
 * Checks the conversions in engine/hanja_kana.h, which rewrite a NUL-terminated byte line in
 * place. HanjaToHangul replaces each Hanja with its Hangul reading, and KanaToHangul transcribes
 * kana; for the other codes tested, both leave the line as it is. HanjaIndex turns a Johab Hanja
 * code into a position, and HanjaReading turns that position into a Johab syllable. Line builds
 * the input bytes, and Hanja and Kana run a conversion on a copy, so each expectation compares
 * whole lines, terminator included.
 */
#include "engine/hanja_kana.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/han_code.h"

namespace lumora {
namespace {

// A NUL-terminated line from characters: a value below 0x100 is one byte, others two.
std::vector<unsigned char> Line(std::initializer_list<unsigned> chars) {
  std::vector<unsigned char> bytes;
  for (const unsigned c : chars) {
    // A value above 0xFF becomes its lead byte and then its trail byte, so 0xB0A1 yields 0xB0,
    // 0xA1. Anything up to 0xFF, including a lone lead such as 0xCA, stays one byte.
    if (c > 0xFF) bytes.push_back(static_cast<unsigned char>(c >> 8));
    bytes.push_back(static_cast<unsigned char>(c));
  }
  // The closing 0 is the terminator that the conversions stop at, so Line({}) is just this byte.
  bytes.push_back(0);
  return bytes;
}

// The line is taken by value, so the converted copy can be compared with an expected line that was
// never touched.
std::vector<unsigned char> Hanja(std::vector<unsigned char> line, int code) {
  HanjaToHangul(line.data(), code);
  return line;
}

std::vector<unsigned char> Kana(std::vector<unsigned char> line, int code) {
  KanaToHangul(line.data(), code);
  return line;
}

// Each lead holds two trail runs: 0x31..0x7E (78 codes, indexes 0..77) and 0x91..0xFE (110 codes,
// indexes 78..187). The next lead therefore starts at 188. Codes between or outside the runs, and
// values above 16 bits, give -1.
TEST(HanjaIndexTest, FollowsTheTwoTrailRangesOfEachLead) {
  EXPECT_EQ(HanjaIndex(0xE031), 0);
  EXPECT_EQ(HanjaIndex(0xE07E), 77);
  EXPECT_EQ(HanjaIndex(0xE091), 78);
  EXPECT_EQ(HanjaIndex(0xE0FE), 187);
  EXPECT_EQ(HanjaIndex(0xE131), 188);
  EXPECT_EQ(HanjaIndex(0xF9FE), kHanjaCount - 1);
  for (const unsigned notHanja : {0xE030u, 0xE07Fu, 0xE090u, 0xDFFEu, 0xFA31u, 0x8861u, 0u, 0x1E031u})
    EXPECT_EQ(HanjaIndex(notHanja), -1) << std::hex << notHanja;
}

// HanjaReading maps an index to a Johab syllable through runs of indexes that share one reading;
// for example, indexes 0..28 all read 0x8861. Indexes below 0, or at kHanjaCount and beyond, give
// 0.
TEST(HanjaReadingTest, RunsCoverTheirIndexesAndNothingOutside) {
  EXPECT_EQ(HanjaReading(0), 0x8861u);     // 가
  EXPECT_EQ(HanjaReading(28), 0x8861u);    // 가, the last of its run
  EXPECT_EQ(HanjaReading(29), 0x8862u);    // 각
  EXPECT_EQ(HanjaReading(4886), 0xD381u);  // 희, the run before the last
  EXPECT_EQ(HanjaReading(4887), 0xD3A9u);  // 힐
  EXPECT_EQ(HanjaReading(-1), 0u);
  EXPECT_EQ(HanjaReading(kHanjaCount), 0u);
}

// Hanja codes and readings from the published KS X 1001 and Johab mappings, not from our table.
struct KnownReading {
  unsigned ksHanja, ksReading, johabHanja, johabReading;
  const char* what;
};
constexpr KnownReading kKnownReadings[] = {
    {0xCAA1, 0xB0A1, 0xE031, 0x8861, "first Hanja -> 가"},
    {0xFDFE, 0xC8FA, 0xF9FE, 0xD3A9, "last Hanja -> 힐"},
    {0xECE9, 0xC0CF, 0xF179, 0xB7A9, "一 일"},
    {0xECD1, 0xC0CE, 0xF161, 0xB7A5, "人 인"},
    {0xD3DE, 0xB4EB, 0xE4DE, 0x9481, "大 대"},
    {0xF9CA, 0xC7D0, 0xF7CA, 0xD062, "學 학"},
    {0xF9DB, 0xC7D1, 0xF7DB, 0xD065, "韓 한"},
    {0xCFD0, 0xB1B9, 0xE2D0, 0x8A82, "國 국"},
    {0xF1E9, 0xC1DF, 0xF3E9, 0xBA97, "中 중"},
    {0xDFA3, 0xBBEA, 0xEAA3, 0xAC65, "山 산"},
    {0xE2A9, 0xBCF6, 0xEC39, 0xAE81, "水 수"},
    {0xECED, 0xC0CF, 0xF17D, 0xB7A9, "日 일"},
    {0xEAC5, 0xBFF9, 0xF055, 0xB6A9, "月 월"},
    {0xFBFD, 0xC8AD, 0xF8FD, 0xD1C1, "火 화"},
    {0xD9CA, 0xB8F1, 0xE7CA, 0xA1A2, "木 목"},
    {0xF4B8, 0xC3B5, 0xF548, 0xC0E5, "天 천"},
    {0xF2A2, 0xC1F6, 0xF432, 0xBBA1, "地 지"},
    {0xD7A3, 0xB7E6, 0xE6A3, 0x9E77, "龍 룡"},
    {0xDFF6, 0xBCAD, 0xEAF6, 0xACE1, "書 서"},
    {0xD2B3, 0xB3E0, 0xE443, 0x9161, "女 녀"},
    {0xD7DD, 0xB8AE, 0xE6DD, 0x9FA1, "李 리"},
    {0xDDC1, 0xBACF, 0xE9C1, 0xA682, "北 북"},
    {0xF9D3, 0xC7D1, 0xF7D3, 0xD065, "漢 한"},
    {0xEDAE, 0xC0DA, 0xF1AE, 0xB861, "字 자"},
};

TEST(HanjaToHangulTest, ReplacesHanjaByTheirReadingsInBothCodes) {
  for (const KnownReading& k : kKnownReadings) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Hanja(Line({'a', k.ksHanja, 'b'}), hcKS), Line({'a', k.ksReading, 'b'}));
    EXPECT_EQ(Hanja(Line({'a', k.johabHanja, 'b'}), hcJohab), Line({'a', k.johabReading, 'b'}));
  }
}

// The KS Hanja area is 52 leads (0xCA..0xFD) times 94 trails (0xA1..0xFE), which makes 4888 codes
// and must equal kHanjaCount. That is the same count as 26 Johab leads of 188 codes each.
TEST(HanjaToHangulTest, EveryKsHanjaBecomesAKsSyllableInReadingOrder) {
  std::vector<unsigned> all;
  for (unsigned lead = 0xCA; lead <= 0xFD; ++lead)
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) all.push_back(lead << 8 | trail);
  ASSERT_EQ(all.size(), size_t(kHanjaCount));
  // Each code takes two bytes, plus the zero left at the end, which terminates the line for the
  // single conversion call.
  std::vector<unsigned char> line(all.size() * 2 + 1, 0);
  for (size_t i = 0; i < all.size(); ++i) {
    line[2 * i] = static_cast<unsigned char>(all[i] >> 8);
    line[2 * i + 1] = static_cast<unsigned char>(all[i]);
  }
  HanjaToHangul(line.data(), hcKS);
  // KS X 1001 syllables (B0A1..C8FE) are in syllable order, like the Hanja's readings.
  unsigned previous = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const unsigned reading = unsigned(line[2 * i]) << 8 | line[2 * i + 1];
    ASSERT_TRUE(line[2 * i] >= 0xB0 && line[2 * i] <= 0xC8) << "Hanja " << std::hex << all[i];
    // Readings must never decrease along the code order, so each result is compared with the one
    // before it.
    ASSERT_GE(reading, previous) << "Hanja " << std::hex << all[i];
    previous = reading;
  }
}

TEST(HanjaToHangulTest, LeavesEverythingElseAlone) {
  // KS: 가, ㄱ, ★ and an extension syllable; Johab: 가, ㄱ, ★ and a code just outside the Hanja area.
  const auto ks = Line({'x', 0xB0A1, ' ', 0xA4A1, 0xA1DA, 0x8252, '1'});
  EXPECT_EQ(Hanja(ks, hcKS), ks);
  const auto johab = Line({'x', 0x8861, ' ', 0x8841, 0xD96A, 0xE030, 0xE0FF, '1'});
  EXPECT_EQ(Hanja(johab, hcJohab), johab);
  const auto hanja = Line({0xCAA1});
  // hcAscii, hcMix, hcShiftJis and hcDetect each leave a Hanja untouched.
  for (const int code : {hcAscii, hcMix, hcShiftJis, hcDetect}) EXPECT_EQ(Hanja(hanja, code), hanja) << code;
}

TEST(HanjaToHangulTest, ALeadByteBeforeTheNulEndsTheWalk) {
  // A lead byte with only the NUL after it is not read as half a pair: the walk stops and leaves
  // it, after converting what came before.
  EXPECT_EQ(Hanja(Line({0xCAA1, 0xCA}), hcKS), Line({0xB0A1, 0xCA}));
  EXPECT_EQ(Hanja(Line({0xE0}), hcJohab), Line({0xE0}));
  EXPECT_EQ(Hanja(Line({}), hcKS), Line({}));
}

TEST(KanaToHangulTest, TranscribesHiraganaAndKatakana) {
  struct Case {
    unsigned kana, hangul;
    const char* what;
  };
  // In KS, the hiragana and katakana forms of one sound give the same syllable.
  const Case ks[] = {
      {0xAAAB, 0xC4AB, "か -> 카"},
      {0xABAB, 0xC4AB, "カ -> 카"},
      {0xAAB5, 0xBBE7, "さ -> 사 (listed twice)"},
      {0xAAD5, 0xC8C4, "ふ -> 후, the first of its two places"},
      {0xAAC4, 0xC2EA, "つ -> 쯔"},
      {0xABC4, 0xC2EA, "ツ -> 쯔"},
  };
  for (const Case& c : ks) EXPECT_EQ(Kana(Line({'a', c.kana, 'b'}), hcKS), Line({'a', c.hangul, 'b'})) << c.what;
  const Case johab[] = {
      {0xDDAB, 0xC461, "か -> 카"}, {0xDE3B, 0xC461, "カ -> 카"},          {0xDDB5, 0xAC61, "さ -> 사"},
      {0xDDD5, 0xD281, "ふ -> 후"}, {0xDDC4, 0xC361, "つ -> 츠 in Johab"}, {0xDE54, 0xC361, "ツ -> 츠 in Johab"},
  };
  for (const Case& c : johab) EXPECT_EQ(Kana(Line({'a', c.kana, 'b'}), hcJohab), Line({'a', c.hangul, 'b'})) << c.what;
}

TEST(KanaToHangulTest, LeavesOtherCharactersAndCodesAlone) {
  // ゑ and ヶ are kana outside the table; then Hangul and a Hanja.
  const auto ks = Line({0xAAF1, 0xABF6, 0xB0A1, 0xCAA1, 'k'});
  EXPECT_EQ(Kana(ks, hcKS), ks);
  const auto johab = Line({0xDDF1, 0xDE98, 0x8861, 0xE031, 'k'});
  EXPECT_EQ(Kana(johab, hcJohab), johab);
  const auto kana = Line({0xAAAB});
  for (const int code : {hcAscii, hcMix, hcShiftJis}) EXPECT_EQ(Kana(kana, code), kana) << code;
  // A lone lead byte before the terminator is kept, just as in the Hanja walk.
  EXPECT_EQ(Kana(Line({0xAAAB, 0xAA}), hcKS), Line({0xC4AB, 0xAA}));
}

}  // namespace
}  // namespace lumora
