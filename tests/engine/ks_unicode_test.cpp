#include "engine/ks_unicode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/unicode_text.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

using lumora_test::PairBytes;
using lumora_test::TIconv;
using lumora_test::Utf16UnitOf;

// Every double-byte code of code page 949 against glibc's CP949, and back.
TEST(KsUnicode, TableMatchesIconv) {
  TIconv toUnicode("UTF-16LE", "CP949");
  ASSERT_TRUE(toUnicode.ok());
  int mapped = 0;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
    for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
      const unsigned ks = lead << 8 | trail;
      const char16_t expected = Utf16UnitOf(toUnicode.Convert(PairBytes(ks)));
      ASSERT_EQ(KsToUnicode(ks), expected) << std::hex << ks;
      if (expected == 0) continue;
      ++mapped;
      EXPECT_EQ(UnicodeToKs(expected), ks) << std::hex << ks;
    }
  EXPECT_GT(mapped, 17000);
}

TEST(KsUnicode, OutsideTheTable) {
  EXPECT_EQ(KsToUnicode(0xB0A1), u'가');
  for (unsigned code : {0x0041u, 0x80A1u, 0xFF41u, 0xB0FFu, 0xB040u, 0x1B0A1u})
    EXPECT_EQ(KsToUnicode(code), 0) << std::hex << code;
  EXPECT_EQ(UnicodeToKs(u'A'), 0u);       // single bytes are not looked up
  EXPECT_EQ(UnicodeToKs(u'\u0E01'), 0u);  // Thai
  EXPECT_EQ(UnicodeToKs(u'\uFFFF'), 0u);
}

std::string Utf16ToKs(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) bytes += lumora_test::Utf16Le(unit);
  // Exactly the promised room, on the heap, so that a write past it is caught.
  std::unique_ptr<unsigned char[]> dest(new unsigned char[bytes.size() + 1]);
  int unkept = 0;
  const size_t written = UnicodeToKsText(teUtf16Le, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                         dest.get(), unkept);
  EXPECT_LE(written, bytes.size());
  return std::string(reinterpret_cast<char*>(dest.get()), written);
}

TEST(KsUnicode, Utf16ToKs) {
  EXPECT_EQ(Utf16ToKs(u"가\r\n"), "\xB0\xA1\r\n");
  EXPECT_EQ(Utf16ToKs(u"a괨€"), "a\x82\x52\xA2\xE6");
  // What code page 949 cannot hold becomes '?': one for a surrogate pair, one for a lone unit.
  EXPECT_EQ(Utf16ToKs(u"x\u0E01y"), "x?y");
  EXPECT_EQ(Utf16ToKs(u"\U0001F600z"), "?z");
  EXPECT_EQ(Utf16ToKs(std::u16string(1, char16_t(0xD800)) + u"z"), "?z");
  EXPECT_EQ(Utf16ToKs(std::u16string(1, char16_t(0xDC00))), "?");
  EXPECT_EQ(Utf16ToKs(std::u16string(1, char16_t(0xD800))), "?");
  EXPECT_EQ(Utf16ToKs(u""), "");
}

TEST(KsUnicode, WhatTheCodePageCannotHoldIsCounted) {
  // One character at a time, as a UTF-8 reader puts it.
  size_t lost = 0;
  unsigned char one[2];
  EXPECT_EQ(one + 2, PutKs(one, U'가', lost));
  EXPECT_EQ(one + 1, PutKs(one, U'\U0001F600', lost));
  EXPECT_EQ('?', one[0]);
  EXPECT_EQ(one + 1, PutKs(one, U'z', lost));
  EXPECT_EQ(1u, lost);
}

TEST(KsUnicode, Utf16OddLastByteIsDropped) {
  const unsigned char bytes[] = {0x00, 0xAC, 0x41};
  unsigned char dest[3] = {};
  int unkept = 0;
  ASSERT_EQ(UnicodeToKsText(teUtf16Le, bytes, 3, dest, unkept), 2u);
  EXPECT_EQ(dest[0], 0xB0);
  EXPECT_EQ(dest[1], 0xA1);
}

TEST(KsUnicode, AppendUtf8) {
  const struct {
    char32_t ch;
    const char* utf8;
  } cases[] = {
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {U'가', "\xEA\xB0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      // Not scalar values: the replacement character.
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string out = "<";
    AppendUtf8(out, c.ch);
    EXPECT_EQ(out, std::string("<") + c.utf8) << std::hex << unsigned(c.ch);
  }
}

}  // namespace
}  // namespace lumora
