// The prose corpus saved in every code: each UTF-8 and UTF-16 file is recognised and shown
// exactly (what KS cannot hold as a counted '?'), and no KS, Johab or Shift-JIS file is
// taken for Unicode. Short files (the first two words of a file) too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/display_line.h"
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

struct TProse {
  std::string Name;
  std::string Utf8;
  bool Korean;
};

// A short file: the first two words of the text that are not ASCII, as one line.
std::string FirstTwoWords(const std::string& text) {
  std::string words;
  int count = 0;
  for (size_t start = 0; start < text.size() && count < 2;) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string word = text.substr(start, end - start);
    if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      words += (count++ ? " " : "") + word;
    }
    start = end + 1;
  }
  return words + "\n";
}

std::vector<TProse> Corpus() {
  std::vector<TProse> corpus;
  for (const auto& entry : std::filesystem::directory_iterator(LUMORA_TEST_DATA "/prose")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".txt") continue;
    const std::string text = ReadBytes(entry.path().string());
    const bool korean = name.rfind("ko-", 0) == 0;
    corpus.push_back({name, text, korean});
    corpus.push_back({name + " (two words)", FirstTwoWords(text), korean});
  }
  std::sort(corpus.begin(), corpus.end(), [](const TProse& a, const TProse& b) { return a.Name < b.Name; });
  return corpus;
}

size_t Utf8Length(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// What a viewer of code page 949 holds and shows for a UTF-8 text, by glibc: each character
// in the code page, '?' where it has none.
struct TExpected {
  std::string Ks;
  std::string Shown;  // UTF-8 of what is drawn
  int Unkept = 0;
};
TExpected ExpectedView(const std::string& utf8) {
  TIconv toKs("CP949", "UTF-8");
  TExpected expected;
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = Utf8Length(static_cast<unsigned char>(utf8[i]));
    const std::string ch = utf8.substr(i, length);
    const std::string ks = toKs.Convert(ch);
    if (ks.empty()) {
      expected.Ks += '?';
      expected.Shown += '?';
      ++expected.Unkept;
    } else {
      expected.Ks += ks;
      expected.Shown += ch;
    }
    i += length;
  }
  return expected;
}

// The document's own text drawn line by line with a window font, in UTF-8.
std::string Shown(const TLumDocument& document) {
  const char* text = reinterpret_cast<const char*>(document.Buffer());
  const int length = document.OwnTextLength();
  std::string shown;
  for (int start = 0; start < length;) {
    const char* lf = static_cast<const char*>(std::memchr(text + start, '\n', size_t(length - start)));
    const int end = lf ? int(lf - text) + 1 : length;
    std::string line(text + start, size_t(end - start));
    std::string out(3 * line.size(), '\0');
    out.resize(size_t(DisplayLineToUtf8(reinterpret_cast<unsigned char*>(line.data()), int(line.size()),
                                        document.HanCode, TDisplayOptions(), out.data()) -
                      out.data()));
    shown += out;
    start = end;
  }
  return shown;
}

TEST(ProseCorpus, UnicodeFilesAreRecognisedAndShownExactly) {
  const struct {
    const char* Iconv;
    std::string Bom;
    int Encoding;
  } forms[] = {
      {"UTF-8", "", teUtf8},       {"UTF-8", "\xEF\xBB\xBF", teUtf8},
      {"UTF-16LE", "", teUtf16Le}, {"UTF-16LE", "\xFF\xFE", teUtf16Le},
      {"UTF-16BE", "", teUtf16Be}, {"UTF-16BE", "\xFE\xFF", teUtf16Be},
  };
  TempFolder folder;
  const std::vector<TProse> corpus = Corpus();
  ASSERT_GE(corpus.size(), 40u);
  for (const TProse& prose : corpus) {
    const TExpected expected = ExpectedView(prose.Utf8);
    if (prose.Korean) EXPECT_EQ(0, expected.Unkept) << prose.Name;  // Korean prose fits KS whole
    for (const auto& form : forms) {
      SCOPED_TRACE(prose.Name + " in " + form.Iconv + (form.Bom.empty() ? "" : " with its mark"));
      TIconv encode(form.Iconv, "UTF-8");
      const std::string path = folder.Write("doc.txt", form.Bom + encode.Convert(prose.Utf8));
      TLumDocument document;
      ASSERT_EQ(1, document.LoadFromFile(path));
      EXPECT_EQ(form.Encoding, document.Encoding);
      EXPECT_EQ(int(form.Bom.size()), document.UnicodeBom);
      EXPECT_EQ(hcKS, document.HanCode);
      EXPECT_EQ(expected.Unkept, document.UnkeptChars);
      EXPECT_EQ(expected.Ks,
                std::string(reinterpret_cast<const char*>(document.Buffer()), size_t(document.OwnTextLength())));
      EXPECT_EQ(expected.Shown, Shown(document));
    }
  }
}

// The lines of a text that a code can hold (Johab lacks a few symbols of code page 949).
std::string EncodableLines(const char* code, const std::string& utf8) {
  TIconv encode(code, "UTF-8");
  std::string bytes;
  for (size_t start = 0; start < utf8.size();) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size() - 1) + 1;
    bytes += encode.Convert(utf8.substr(start, end - start));
    start = end;
  }
  return bytes;
}

TEST(ProseCorpus, NoLegacyFileIsTakenForUnicode) {
  TempFolder folder;
  for (const TProse& prose : Corpus()) {
    for (const char* code :
         prose.Korean ? std::vector<const char*>{"CP949", "JOHAB"} : std::vector<const char*>{"CP932"}) {
      SCOPED_TRACE(prose.Name + " in " + code);
      const std::string bytes = EncodableLines(code, prose.Utf8);
      ASSERT_FALSE(bytes.empty());
      TLumDocument document;
      ASSERT_EQ(1, document.LoadFromFile(folder.Write("doc.txt", bytes)));
      EXPECT_FALSE(document.IsUnicode());
      EXPECT_EQ(0, document.UnicodeBom);
      EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(document.Buffer()), size_t(document.OwnTextLength())));
    }
  }
}

// Texts UTF-16 without a mark has to be read from: pairs of words with one blank between
// them and no line end (10 to 20 bytes for Korean), and Japanese with 一 (U+4E00, one byte
// of it NUL) heading every line.
std::vector<TProse> Utf16EdgeTexts() {
  std::vector<TProse> texts;
  for (const TProse& prose : Corpus()) {
    if (prose.Name.find("(two words)") != std::string::npos) continue;
    std::string words = FirstTwoWords(prose.Utf8);
    words.pop_back();
    texts.push_back({prose.Name + " (two words, no line end)", words, prose.Korean});
    if (prose.Korean) continue;
    std::string headed = "\xE4\xB8\x80";
    for (const char c : prose.Utf8) headed += c == '\n' ? std::string("\n\xE4\xB8\x80") : std::string(1, c);
    texts.push_back({prose.Name + " (one a line)", headed, false});
  }
  return texts;
}

TEST(ProseCorpus, Utf16WithoutMarkIsReadFromShortTextsAndFromLinesWithNulOnBothSides) {
  TempFolder folder;
  for (const TProse& prose : Utf16EdgeTexts()) {
    const TExpected expected = ExpectedView(prose.Utf8);
    for (const auto& form : {std::make_pair("UTF-16LE", teUtf16Le), std::make_pair("UTF-16BE", teUtf16Be)}) {
      SCOPED_TRACE(prose.Name + " in " + form.first);
      TIconv encode(form.first, "UTF-8");
      TLumDocument document;
      ASSERT_EQ(1, document.LoadFromFile(folder.Write("doc.txt", encode.Convert(prose.Utf8))));
      EXPECT_EQ(form.second, document.Encoding);
      EXPECT_EQ(expected.Ks,
                std::string(reinterpret_cast<const char*>(document.Buffer()), size_t(document.OwnTextLength())));
    }
  }
}

TEST(ProseCorpus, AnAsciiPrefaceLongerThanTheSampleLeavesTheCodeToTheTextAfterIt) {
  std::string preface;
  while (preface.size() <= 150000) preface += "An English preface that says nothing of the code of the text.\n";
  TempFolder folder;
  for (const TProse& prose : Corpus()) {
    if (!prose.Korean || prose.Name.find("(two words)") != std::string::npos) continue;
    SCOPED_TRACE(prose.Name);
    TLumDocument document;
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("doc.txt", preface + prose.Utf8)));
    EXPECT_EQ(teUtf8, document.Encoding);
    EXPECT_EQ(preface + ExpectedView(prose.Utf8).Ks,
              std::string(reinterpret_cast<const char*>(document.Buffer()), size_t(document.OwnTextLength())));
    // Johab after the same preface is told by its own pairs, not taken for KS.
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("johab.txt", preface + EncodableLines("JOHAB", prose.Utf8))));
    EXPECT_EQ(hcJohab, document.HanCode);
  }
}

}  // namespace
}  // namespace lumora
