#include "reading/anywhere_search.h"

#include <gtest/gtest.h>

#include <random>

#include "base/ascii_fold.h"
#include "base/ini_file.h"
#include "engine/lum_document.h"
#include "reading/title_list.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

// The rule the search must give: the word at some position from pos on, compared as
// EqualFoldingAscii compares.
bool OccursByRule(const std::string& line, const std::string& word, int pos) {
  const auto* text = reinterpret_cast<const unsigned char*>(line.data());
  for (int q = pos; q + int(word.size()) <= int(line.size()); ++q)
    if (EqualFoldingAscii(text + q, reinterpret_cast<const unsigned char*>(word.data()), int(word.size()))) return true;
  return false;
}

// Asks the search about every word at every position of the line and compares with the rule.
void ExpectSameAsRule(TAnywhereSearch& search, const std::vector<std::string>& words, const std::string& line) {
  search.SetLine(reinterpret_cast<const unsigned char*>(line.data()), int(line.size()));
  for (const std::string& word : words)
    for (int pos = 0; pos <= int(line.size()); ++pos)
      ASSERT_EQ(OccursByRule(line, word, pos), search.OccursFrom(&word, pos))
          << "word " << testing::PrintToString(word) << " line " << testing::PrintToString(line) << " pos " << pos;
}

TAnywhereSearch SearchFor(const std::vector<std::string>& words) {
  TAnywhereSearch search;
  for (const std::string& word : words) search.Add(&word, word, int(word.size()));
  search.Build();
  return search;
}

TEST(AnywhereSearch, FindsWhatTheComparisonRuleFinds) {
  struct TCase {
    const char* Why;
    std::string Word, Line;
  };
  // 0x88 0x41 is a Johab syllable whose trail byte is the letter A.
  const std::vector<TCase> cases = {
      {"letters fold", "Page:", "xx PAGE:1"},
      {"a trail letter compares exactly",
       "\x88"
       "A",
       "\x88"
       "a \x88"
       "A"},
      {"a trail letter of the line does not fold",
       "\x88"
       "a",
       "\x88"
       "A"},
      {"a letter after a trail byte folds",
       "\x88\x88"
       "A",
       "\x88\x88"
       "a"},
      {"the line's run may start before the word",
       "\x88"
       "A",
       "\x88\x88"
       "a\x88\x88"
       "A"},
      {"a word starting with a letter after an odd run of the line", "Ab",
       "\x88"
       "ab"},
      {"overlapping words", "aa", "aaaa"},
      {"nothing", "xyz", "abc"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Why);
    const std::vector<std::string> words{c.Word, LowerAscii(c.Word), "a", c.Word + c.Word};
    TAnywhereSearch search = SearchFor(words);
    ExpectSameAsRule(search, words, c.Line);
  }
}

// Random words and lines over the bytes where the rule has its turns: letters of both cases,
// bytes >= 0x80 in runs of any length, blanks.
TEST(AnywhereSearch, AgreesWithTheRuleOnRandomText) {
  std::mt19937 random(20);
  const std::string alphabet = "aAbB \x88\xB0";
  auto text = [&](int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += alphabet[random() % alphabet.size()];
    return out;
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> words;
    for (int i = 0; i < 6; ++i) words.push_back(text(1 + int(random() % 5)));
    TAnywhereSearch search = SearchFor(words);
    for (int line = 0; line < 5; ++line) ExpectSameAsRule(search, words, text(int(random() % 40)));
  }
}

// The captures' own lines, with the fixture's list types and the built-in rules in both codes
// all searched anywhere.
TEST(AnywhereSearch, AgreesWithTheRuleOnTheCaptures) {
  const std::string data = std::string(LUMORA_TEST_DATA) + "/reading/";
  TListTables tables;
  ReadListTypes(TIniFile(data + "ListType.Ini"), tables);
  std::vector<std::string> words = {"page:", "lin", "\xC1\xB6\xC8\xB8:", "\xB0\xC7"};
  for (const TListTable& table : tables)
    for (int i = 0; i < table.Count; ++i)
      for (const TListPattern& pattern : table.Types[i].Patterns)
        if (pattern.Len > 0) words.insert(words.end(), {pattern.Text, pattern.TextJohab});
  TAnywhereSearch search = SearchFor(words);
  for (const char* capture : {"capture.txt", "capture_johab.txt"}) {
    const std::string text = test::ReadBytes(data + capture);
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
      end = std::min(text.find('\n', start), text.size());
      ExpectSameAsRule(search, words, text.substr(start, end - start));
    }
  }
}

// However many and however long the patterns, each line is read once and the automaton makes
// at most two moves a byte.
TEST(AnywhereSearch, WorkIsLinearInTheText) {
  TListTables tables;
  for (int i = 0; i < kListTypeMax; ++i) {
    TListType type;
    type.UseList = 1;
    // Long words that nearly match the text everywhere.
    SetPatternText(type.Patterns[0], 0, std::string(kListPatternTextMax - 2, 'a') + char('0' + i % 10) + "x");
    type.Patterns[0].Anywhere = 1;
    AddListType(tables[ltBoard], type);
  }
  std::string text;
  for (int line = 0; line < 40; ++line) text += std::string(5000, 'A') + "\r\n";
  TLumDocument document;
  test::SetText(document, text);
  TTitleListBuilder builder(document, tables, false);
  while (!builder.Step(1 << 16)) {}
  const TAnywhereSearch& search = builder.Search();
  EXPECT_TRUE(builder.List().Entries.empty());
  EXPECT_EQ(int64_t(text.size()), search.ScannedBytes());
  EXPECT_LE(search.Moves(), 2 * search.ScannedBytes());
  EXPECT_EQ(0, search.MatchesMet());
}

}  // namespace
}  // namespace lumora
