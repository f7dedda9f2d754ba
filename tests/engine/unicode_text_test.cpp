#include "engine/unicode_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/han_code.h"
#include "engine/html_charset.h"

namespace lumora {
namespace {

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

TEST(UnicodeText, ByteOrderMarks) {
  const struct {
    std::string head;
    int encoding, bom;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "a",
       teUtf8, 3},
      {"\xFF\xFE"
       "a",
       teUtf16Le, 2},
      {"\xFE\xFF", teUtf16Be, 2},
      {"\xEF\xBB", teLegacy, 0},
      {"\xFF", teLegacy, 0},
      {"\xFE\xFE", teLegacy, 0},
      {"", teLegacy, 0},
  };
  for (const auto& c : cases) {
    const TUnicodeForm form = UnicodeFormByBom(Bytes(c.head), c.head.size());
    EXPECT_EQ(c.encoding, form.Encoding) << c.head;
    EXPECT_EQ(c.bom, form.BomBytes) << c.head;
  }
}

TEST(UnicodeText, Utf16WithoutMarkOnlyWhenTheNulsLeaveNoDoubt) {
  std::string zeroAt1023(1024, 'a');  // one NUL in a kilobyte is a binary file
  zeroAt1023[1023] = 0;
  const struct {
    std::string sample;
    int encoding;
  } cases[] = {
      {std::string("a\0b\0\x00\xAC\n\0", 8), teUtf16Le},
      {std::string("\0a\0b\xAC\x00\0\n", 8), teUtf16Be},
      {std::string("\x00\xAC\x44\xC5\x20\x00\n\x00", 8), teUtf16Le},  // 가 나, a blank, LF
      {std::string("\x00\xAC\x44\xC5\x20\x00", 6), teUtf16Le},        // two words and a blank
      {std::string("a\0b\0\x3D\xD8\x00\xDE", 8), teUtf16Le},          // a surrogate pair
      {std::string("a\0b\0\x3D\xD8", 6), teUtf16Le},                  // cut by the sample's end
      {std::string("a\0b\0\x00\xDE\x41\x00", 8), teLegacy},           // a lone low surrogate
      {std::string("a\0b\0\x3D\xD8\x41\x00", 8), teLegacy},           // a high one without its low
      {std::string("a\0\0b", 4), teLegacy},                           // NULs on both sides
      // 一 U+4E00 has its NUL on the other side; the ASCII characters decide.
      {std::string("\x00\x4E"
                   "a\0b\0c\0d\0e\0f\0g\0h\0i\0",
                   20),
       teUtf16Le},
      {std::string("a\0\0\0", 4), teLegacy},                                              // a NUL character
      {std::string("\x07\0a\0b\0", 6), teUtf16Le},                                        // a bell in a message
      {std::string(32, '\x01').replace(1, 1, 1, '\0').replace(5, 1, 1, '\0'), teLegacy},  // controls, no text
      {zeroAt1023, teLegacy},
      {std::string("MZ\0\0", 4), teLegacy},
      {std::string("\0", 1), teLegacy},
  };
  for (const auto& c : cases) EXPECT_EQ(c.encoding, Utf16ByNulPattern(Bytes(c.sample), c.sample.size())) << c.sample;
}

TEST(UnicodeText, Utf8Samples) {
  const struct {
    std::string sample;
    bool cut, utf8;
  } cases[] = {
      {"plain ascii", false, false},  // nothing to convert: left to the detector
      {"\xEA\xB0\x80 a", false, true},
      {"\xF0\x9F\x98\x80", false, true},
      {"\xB0\xA1\xB3\xAA", false, false},      // KS 가나
      {"\x88\x61\x93\x65", false, false},      // Johab 가는
      {"\x82\xA0\x93\xFA", false, false},      // Shift-JIS あ日
      {"\xC0\x80", false, false},              // overlong
      {"\xED\xA0\x80", false, false},          // a surrogate
      {"\xF4\x90\x80\x80", false, false},      // past U+10FFFF
      {"a\xEA\xB0", false, false},             // cut at the end of the file
      {"a\xEA\xB0", true, true},               // cut at the end of the sample
      {"\xEA\xB0 \xEA\xB0\x80", true, false},  // broken before the end
  };
  for (const auto& c : cases) EXPECT_EQ(c.utf8, LooksLikeUtf8(Bytes(c.sample), c.sample.size(), c.cut)) << c.sample;
}

std::string ToKs(int encoding, const std::string& bytes, int& unkept) {
  // Exactly the promised room, on the heap, so that a write past it is caught.
  std::unique_ptr<unsigned char[]> dest(new unsigned char[bytes.size() + 1]);
  unkept = 0;
  const size_t written = UnicodeToKsText(encoding, Bytes(bytes), bytes.size(), dest.get(), unkept);
  EXPECT_LE(written, bytes.size());
  return std::string(reinterpret_cast<char*>(dest.get()), written);
}

TEST(UnicodeText, ConvertsToKsAndCountsWhatItCannotKeep) {
  const struct {
    int encoding;
    std::string bytes, ks;
    int unkept;
  } cases[] = {
      {teUtf8,
       "\xEA\xB0\x80"
       "a\r\n",
       "\xB0\xA1"
       "a\r\n",
       0},
      {teUtf8, "\xEA\xB4\xA8", "\x82\x52", 0},               // 괨, an extension syllable
      {teUtf8, "\xE6\x95\xB0\xE6\x95\xB8", "?\xE2\xA6", 1},  // 数 has no KS form, 數 has
      {teUtf8, "\xF0\x9F\x98\x80z", "?z", 1},                // outside the basic plane
      {teUtf8,
       "\xE3\x81"
       "a",
       "?a", 1},  // a broken sequence, one '?'
      {teUtf8, "\xFF\xC0\x80", "???", 3},
      {teUtf8, "?", "?", 0},  // a real '?' is no loss
      {teUtf16Be, std::string("\xAC\x00\x00\x61", 4),
       "\xB0\xA1"
       "a",
       0},
      {teUtf16Be, std::string("\xD8\x3D\xDE\x00\x00z", 6), "?z", 1},
      {teUtf16Be, std::string("\xDC\x00", 2), "?", 1},
      {teUtf16Le, std::string("\x00\xAC\x41", 3), "\xB0\xA1", 0},  // an odd last byte is dropped
  };
  for (const auto& c : cases) {
    int unkept = 0;
    EXPECT_EQ(c.ks, ToKs(c.encoding, c.bytes, unkept)) << c.bytes;
    EXPECT_EQ(c.unkept, unkept) << c.bytes;
  }
}

TEST(UnicodeText, ConvertsInPlace) {
  std::string text = "\xEF\xBB\xBF\xEA\xB0\x80\xE6\x95\xB0 \xF0\x9F\x98\x80\xEB\x8B\xA4";
  unsigned char* bytes = reinterpret_cast<unsigned char*>(text.data());
  int unkept = 0;
  text.resize(UnicodeToKsText(teUtf8, bytes + 3, text.size() - 3, bytes, unkept));
  EXPECT_EQ("\xB0\xA1? ?\xB4\xD9", text);
  EXPECT_EQ(2, unkept);
}

TEST(HtmlCharset, ThePageNamesItsCode) {
  const struct {
    std::string head;
    bool known;
    int encoding, code;
  } cases[] = {
      {"<html><meta charset=\"utf-8\">", true, teUtf8, -1},
      {"<META CHARSET=UTF8>", true, teUtf8, -1},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">", true, teLegacy, hcKS},
      {"<meta content='text/html; charset = ks_c_5601-1987' http-equiv='content-type'>", true, teLegacy, hcKS},
      {"<meta charset=Shift_JIS>", true, teLegacy, hcShiftJis},
      {"<meta charset=\"x-johab\">", true, teLegacy, hcJohab},
      {"<meta charset=\"iso-8859-1\">", false, teLegacy, -1},  // a set the viewer does not read
      {"<p>charset=utf-8</p>", false, teLegacy, -1},           // not in a meta tag
      {"<meta name=\"charset\">", false, teLegacy, -1},
      {"<meta", false, teLegacy, -1},
      {std::string(1100, ' ') + "<meta charset=utf-8>", false, teLegacy, -1},  // past the first kilobyte
  };
  for (const auto& c : cases) {
    const TDeclaredCharset declared = DeclaredHtmlCharset(Bytes(c.head), c.head.size());
    EXPECT_EQ(c.known, declared.Known) << c.head;
    EXPECT_EQ(c.encoding, declared.Encoding) << c.head;
    EXPECT_EQ(c.code, declared.Code) << c.head;
  }
}

}  // namespace
}  // namespace lumora
