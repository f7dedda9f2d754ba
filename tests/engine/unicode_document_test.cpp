// Unicode files as documents: which form a file is taken for, the code it gets, and saving
// to UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/han_code.h"
#include "engine/lum_document.h"
#include "engine/unicode_text.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

using lumora_test::TIconv;
using test::ReadBytes;
using test::TempFolder;

std::string OwnText(const TLumDocument& document) {
  return std::string(reinterpret_cast<const char*>(document.Buffer()), size_t(document.OwnTextLength()));
}

TEST(UnicodeDocument, FormsAndCodes) {
  const std::string ga = "\xEA\xB0\x80";  // 가 in UTF-8
  const struct {
    const char* name;
    std::string bytes;
    int code;  // the argument
    int encoding, bom, hanCode;
    std::string text;
  } cases[] = {
      {"a.txt", ga + "\r\n", -1, teUtf8, 0, hcKS, "\xB0\xA1\r\n"},
      {"a.txt", "\xEF\xBB\xBF" + ga, -1, teUtf8, 3, hcKS, "\xB0\xA1"},
      {"a.txt",
       "\xEF\xBB\xBF"
       "abc",
       -1, teUtf8, 3, hcKS, "abc"},  // the mark decides, even for ASCII
      {"a.txt", "plain", -1, teLegacy, 0, hcKS, "plain"},
      {"a.txt", std::string("\xFE\xFF\xAC\x00\x00\r", 6), -1, teUtf16Be, 2, hcKS, "\xB0\xA1\r"},
      {"a.txt", std::string("\x00\xAC \x00\r\x00\n\x00", 8), -1, teUtf16Le, 0, hcKS, "\xB0\xA1 \r\n"},
      {"a.txt", std::string("\xAC\x00\x00 \x00\r\x00\n", 8), -1, teUtf16Be, 0, hcKS, "\xB0\xA1 \r\n"},
      // A given code still applies to a Unicode file, as it did to UTF-16 with its mark.
      {"a.txt", ga, 1, teUtf8, 0, hcJohab, "\xB0\xA1"},
      // A description file is single-byte by rule: its bytes are not read as UTF-8.
      {"a.nfo", ga, -1, teLegacy, 0, hcAscii, ga},
      // A page's own charset decides; a mark before it.
      {"a.html", "<meta charset=utf-8>" + ga, -1, teUtf8, 0, hcKS, "\xB0\xA1\n"},
      {"a.html", "<meta charset=shift_jis>\x88\x61", -1, teLegacy, 0, hcShiftJis, "\x88\x61\n"},
      {"a.html", "<meta charset=euc-kr>\x88\x61", -1, teLegacy, 0, hcKS, "\x88\x61\n"},
      {"a.html", "\xEF\xBB\xBF<meta charset=euc-kr>" + ga, -1, teUtf8, 3, hcKS, "\xB0\xA1\n"},
      {"a.html", "<p>" + ga, -1, teUtf8, 0, hcKS, "\n\xB0\xA1\n"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.bytes);
    TLumDocument document;
    ASSERT_EQ(1, document.LoadFromFile(folder.Write(c.name, c.bytes), c.code));
    EXPECT_EQ(c.encoding, document.Encoding);
    EXPECT_EQ(c.bom, document.UnicodeBom);
    EXPECT_EQ(c.hanCode, document.HanCode);
    EXPECT_EQ(c.text, OwnText(document));
    EXPECT_FALSE(document.CharsetOverruled);
  }
}

TEST(UnicodeDocument, APageIsReadByItsBytesWhereTheyPlainlyContradictItsCharset) {
  const struct {
    std::string bytes;
    int encoding;
    std::string text;
    bool overruled;
  } cases[] = {
      {"<meta charset=utf-8>\xB0\xA1\xB3\xAA", teLegacy, "\xB0\xA1\xB3\xAA\n", true},  // KS 가나
      {"<meta charset=\"euc-kr\">\xEA\xB0\x80\xEB\x82\x98", teUtf8, "\xB0\xA1\xB3\xAA\n", true},
      // Bytes that are neither prove nothing: the name stands.
      {"<meta charset=utf-8>\xB0\xA1\xFF\xFF", teUtf8, "????\n", false},
      {"<meta charset=euc-kr>\xC3\xA9", teLegacy, "\xC3\xA9\n", false},  // é, no Hangul
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    TLumDocument document;
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.html", c.bytes)));
    EXPECT_EQ(c.encoding, document.Encoding);
    EXPECT_EQ(hcKS, document.HanCode);
    EXPECT_EQ(c.text, OwnText(document));
    EXPECT_EQ(c.overruled, document.CharsetOverruled);
  }
}

// Characters written as references, as pages do for those outside EUC-KR: the words of
// Korean prose with every character above ASCII written so, half in decimal, half in hex.
TEST(UnicodeDocument, NumericCharacterReferencesBecomeTheirCharacters) {
  const std::string prose = ReadBytes(LUMORA_TEST_DATA "/prose/ko-sed.txt");
  std::string words;
  for (size_t start = 0; start < prose.size();) {
    const size_t end = std::min(prose.find_first_of(" \n", start), prose.size());
    const std::string word = prose.substr(start, end - start);
    if (!word.empty() && word.find_first_of("<&") == std::string::npos) words += (words.empty() ? "" : " ") + word;
    start = end + 1;
  }
  std::string page = "<meta charset=euc-kr>";
  size_t written = 0;
  for (size_t i = 0; i < words.size();) {
    const unsigned char lead = static_cast<unsigned char>(words[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    unsigned ch = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (size_t k = 1; k < length; ++k) ch = ch << 6 | (static_cast<unsigned char>(words[i + k]) & 0x3F);
    char reference[16];
    std::snprintf(reference, sizeof reference, written++ % 2 ? "&#x%X;" : "&#%u;", ch);
    page += length == 1 ? std::string(1, char(ch)) : std::string(reference);
    i += length;
  }
  TIconv toKs("CP949", "UTF-8");
  const std::string expected = toKs.Convert(words);
  ASSERT_FALSE(expected.empty());
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.html", page)));
  EXPECT_EQ(expected + "\n", OwnText(document));

  // Where the document's code has no place for one: '?'. In a Johab page, Johab.
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"<meta charset=euc-kr>&#46624;&#x1F600;&#0;&#xD800;&#12354", "\x8C\x63???&#12354\n"},
      {"<meta charset=johab>&#44032;&#X20AC;&#x4E02;", "\x88\x61\xD9\xE6?\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("b.html", c.bytes)));
    EXPECT_EQ(c.text, OwnText(document));
  }
}

TEST(UnicodeDocument, UnkeptCharactersAreMarkedAndCounted) {
  TempFolder folder;
  TLumDocument document;
  // 数 and an emoji have no place in KS; 數 has.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", "\xE6\x95\xB0\xE6\x95\xB8\xF0\x9F\x98\x80")));
  EXPECT_EQ("?\xE2\xA6?", OwnText(document));
  EXPECT_EQ(2, document.UnkeptChars);
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("b.txt", "\xEA\xB0\x80")));
  EXPECT_EQ(0, document.UnkeptChars);
}

TEST(UnicodeDocument, BinaryFilesAreStillRefused) {
  TempFolder folder;
  TLumDocument document;
  EXPECT_EQ(-1, document.LoadFromFile(folder.Write("a.dat", std::string("MZ\x90\0\x03\0\0\0", 8))));
  EXPECT_EQ(-1, document.LoadFromFile(folder.Write("b.dat", std::string("a\0\0b", 4))));
  EXPECT_EQ(nullptr, document.Buffer());
}

TEST(UnicodeDocument, SavesAsUtf8AndShowsWhatWasWritten) {
  TempFolder folder;
  TLumDocument document;
  // KS 가, a private code without any character, and the Hanja 伽.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("ks.txt", "\xB0\xA1\xAD\xA1\xCA\xA1\r\n")));
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  long long unkept = 0;
  const std::string utf8 = document.GetBlockBuffer(kTargetUtf8, &unkept);
  EXPECT_EQ("가\xEF\xBF\xBD伽\r\n", utf8);
  EXPECT_EQ(1, unkept);

  document.ReplaceText(utf8, folder.File("u.txt"), kTargetUtf8);
  EXPECT_TRUE(document.IsUnicode());
  EXPECT_EQ(teUtf8, document.Encoding);
  EXPECT_EQ(hcKS, document.HanCode);
  EXPECT_EQ("\xB0\xA1?\xCA\xA1\r\n", OwnText(document));
  EXPECT_EQ(1, document.UnkeptChars);

  // Saved in a legacy code, it is no Unicode document any more.
  document.ReplaceText("\xB0\xA1", folder.File("k.txt"), hcKS);
  EXPECT_FALSE(document.IsUnicode());
}

TEST(UnicodeDocument, Utf8OfAMixDocumentFollowsEachLine) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("mix.txt", "\xB0\xA1\r\n\x88\x61\x88\x61\r\n"), hcMix));
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  EXPECT_EQ("가\r\n가가\r\n", document.GetBlockBuffer(kTargetUtf8));
}

TEST(UnicodeDocument, ConversionsCountWhatTheTargetCannotKeep) {
  TempFolder folder;
  TLumDocument document;
  // KS 가 and the private code AD A1: both have a Johab code.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("ks.txt", "\xB0\xA1\xAD\xA1"), hcKS));
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  long long unkept = 0;
  EXPECT_EQ("\x88\x61\xD4\x80", document.GetBlockBuffer(hcJohab, &unkept));
  EXPECT_EQ(0, unkept);
  // Johab D4 FE has no KS counterpart: two blanks.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("j.txt", "\x88\x61\xD4\xFE"), hcJohab));
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  EXPECT_EQ("\xB0\xA1  ", document.GetBlockBuffer(hcKS, &unkept));
  EXPECT_EQ(1, unkept);
}

}  // namespace
}  // namespace lumora
