#include <sys/stat.h>

#include <gtest/gtest.h>

#include "reading/find_history.h"
#include "reading/find_text.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Ks;
using test::SetText;

int Find(const std::string& word, const std::string& line, int mode) {
  return FindInLine(reinterpret_cast<const unsigned char*>(word.data()), int(word.size()),
                    reinterpret_cast<const unsigned char*>(line.c_str()), int(line.size()), mode);
}

TEST(FindInLine, WholeWordAndMatchCase) {
  struct TCase {
    std::string Word, Line;
    int Mode, Result;
  } cases[] = {
      {"abc", "xabc abcx", fmWholeWord, -1},  // letters adjoin on both sides
      {"abc", "xabc (abc)", fmWholeWord, 6},
      {"abc", "abc_d", fmWholeWord, 0},  // the underscore separates
      {"abc", "x abc", fmWholeWord, 2},  // the very end of the line
      {"abc", "abc9", fmWholeWord, -1},
      {"abc", "abc" + Ks("가"), fmWholeWord, -1},  // a Hangul syllable adjoins
      {"abc", "abc" + Ks("가"), 0, 0},
      {"ABC", "xx abc Abc", 0, 3},
      {"ABC", "xx abc Abc ABC", fmMatchCase, 11},
      {"ABC", "xAbc ABC", fmWholeWord, 5},  // whole word alone still ignores case
      {"ABC", "xABC Abc", fmMatchCase, 1},  // match case alone still finds inside words
      {"abc", "ab", 0, -1},                 // longer than the line
      {"", "abc", 0, -1},
  };
  for (const TCase& c : cases) EXPECT_EQ(Find(c.Word, c.Line, c.Mode), c.Result) << c.Word << " in " << c.Line;
}

TEST(FindInLine, CandidatesAreCharacterStartsOfTheWordsClass) {
  // "각" is B0 A2 and "나" B3 AA: the pair A2 B3 straddles two syllables and is never tried.
  EXPECT_EQ(Find("\xA2\xB3", Ks("각나"), 0), -1);
  EXPECT_EQ(Find(Ks("나"), Ks("각나"), 0), 2);
  // An ASCII word is never tried inside a pair, even where a trail byte equals the letter:
  // 0x81 0x41 is a code page 949 syllable whose trail byte is "A".
  EXPECT_EQ(Find("A", "\x81\x41", fmMatchCase), -1);
  EXPECT_EQ(Find("A", "\x81\x41 A", fmMatchCase), 3);
  // Ignoring case never makes two different syllables equal through their trail bytes.
  EXPECT_EQ(Find("\x81\x41", "\x81\x61", 0), -1);
  EXPECT_EQ(Find("\x81\x41", "\x81\x41", 0), 0);
  // A lone lead byte at the end and a NUL end the walk.
  EXPECT_EQ(Find("b", "a\xB0", 0), -1);
  EXPECT_EQ(Find("c", std::string("ab\0c", 4), 0), -1);
}

TEST(FindInLine, WordBoundaryClasses) {
  const std::string text = "a_" + Ks("가") + "9 ";
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const int n = int(text.size());
  const bool expected[] = {false, true, false, false, false, true};
  for (int p = 0; p < n; ++p) EXPECT_EQ(IsWordBoundary(bytes, p, n), expected[p]) << p;
  EXPECT_TRUE(IsWordBoundary(bytes, -1, n));
  EXPECT_TRUE(IsWordBoundary(bytes, n, n));
}

TEST(FindInDocument, StartsBesideThePreviousLineAndNeverWraps) {
  TLumDocument document;
  SetText(document, "word one\r\nnone\r\nword word\r\nnone\r\nthe word\r\n");
  struct TCase {
    bool Down;
    int PrevTopLine, Line, Offset;
  } cases[] = {
      {true, 0, 2, 0},                      // line 0 is not searched
      {true, 2, 4, 4},                      // the second word of line 2 is never found
      {true, 4, -1, 0},                     // no wrap at the end
      {false, 0, 0, 0},                     // up from line 0 searches line 0 only
      {false, 4, 2, 0}, {false, 99, 4, 4},  // the first line is limited to the last line
  };
  for (const TCase& c : cases) {
    const TFindMatch match = FindInDocument(document, "WORD", 0, c.Down, c.PrevTopLine);
    EXPECT_EQ(match.Line, c.Line) << c.PrevTopLine << (c.Down ? " down" : " up");
    if (c.Line >= 0) {
      EXPECT_EQ(match.Offset, c.Offset);
    }
  }

  SetText(document, "x\r\n\tab " + Ks("한글") + " cd\r\n");
  const TFindMatch match = FindInDocument(document, Ks("한글"), 0, true, 0);
  ASSERT_EQ(match.Line, 1);
  SelectMatch(document, match);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(document.Buffer()) + document.BlockStart,
                        size_t(document.BlockEnd - document.BlockStart)),
            Ks("한글"));  // the tab before it does not shift the selection
  EXPECT_EQ(document.BlockStartLine, 1);
  EXPECT_EQ(document.BlockStartOffset, 4);
}

TEST(FindInDocument, JohabDocumentsAndRefusedWords) {
  TLumDocument document;
  SetText(document, test::Johab("첫 줄\r\n둘째 줄에 한글 낱말\r\n"), 1);
  const TFindMatch match = FindInDocument(document, Ks("한글"), 0, true, 0);
  EXPECT_EQ(match.Line, 1);
  EXPECT_EQ(match.Offset, 10);

  SetText(document, "a\r\n" + std::string(2000, 'a') + "\r\n");
  EXPECT_EQ(CheckSearchWord(std::string(1023, 'a')), swOk);
  EXPECT_EQ(CheckSearchWord(std::string(1024, 'a')), swTooLong);
  EXPECT_EQ(CheckSearchWord(""), swEmpty);
  EXPECT_NE(std::string(SearchWordMessage(swTooLong, false)), "");
  EXPECT_EQ(FindInDocument(document, std::string(1024, 'a'), 0, true, 0).Line, -1);
  EXPECT_EQ(FindInDocument(document, "", 0, true, 0).Line, -1);
  TLumDocument empty;
  EXPECT_EQ(FindInDocument(empty, "a", 0, true, 0).Line, -1);
}

TEST(GotoLine, NumbersAreReadAndLimited) {
  struct TCase {
    const char* Typed;
    int Line;
  } cases[] = {{"0", 0}, {"-5", 0}, {"xyz", 0}, {"", 0}, {" 7th", 6}, {"50", 49}, {"51", 49}, {"99999999999", 49}};
  for (const TCase& c : cases) EXPECT_EQ(GotoLineTarget(c.Typed, 50), c.Line) << c.Typed;
}

TEST(FindHistory, MostRecentFirstAndCaseInsensitiveUnique) {
  TFindHistory history;
  EXPECT_EQ(history.Add(""), -1);
  history.Add("abc");
  history.Add("xyz");
  EXPECT_EQ(history.Add("Abc"), 0);
  EXPECT_EQ(history.Items(), (std::vector<std::string>{"Abc", "xyz"}));
  history.Add("\x81\x41");
  history.Add("\x81\x61");  // different syllables, though their trail bytes differ only in case
  EXPECT_EQ(history.Items().size(), 4u);
  for (int i = 0; i < 30; ++i) history.Add("w" + std::to_string(i));
  ASSERT_EQ(history.Items().size(), size_t(kFindHistoryMax));
  EXPECT_EQ(history.Items().front(), "w29");
  EXPECT_EQ(history.Items().back(), "w10");
}

TEST(FindHistory, FileAndCompletion) {
  test::TempFolder folder;
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "word" + std::to_string(i) + "\r\n";
  TFindHistory history;
  ASSERT_TRUE(history.Load(folder.Write("FindWord.his", many)));
  EXPECT_EQ(history.Items().size(), 10000u);  // all of them until the next addition
  history.Add("new");
  EXPECT_EQ(history.Items().size(), size_t(kFindHistoryMax));
  ASSERT_TRUE(history.Save(folder.File("FindWord.his")));
  TFindHistory back;
  ASSERT_TRUE(back.Load(folder.File("FindWord.his")));
  EXPECT_EQ(back.Items(), history.Items());
  EXPECT_EQ(test::ReadBytes(folder.File("FindWord.his")).substr(0, 13), "new\r\nword0\r\nw");
  EXPECT_FALSE(back.Load(folder.File("missing")));

  history.LoadText("ab\r\n\r\nabcd\nabc\n");
  EXPECT_EQ(history.Complete("ab"), "cd");  // "ab" itself is passed over
  EXPECT_EQ(history.Complete("abc"), "d");
  EXPECT_EQ(history.Complete("abcd"), "");
  EXPECT_EQ(history.Complete("x"), "");
}

// A stored word longer than a typed word may be is dropped as a typed one is, so that one
// enormous line never reaches the window; a history that is no regular file is not read.
TEST(FindHistory, OverlongWordsAndSpecialFilesAreLeftOut) {
  test::TempFolder folder;
  const std::string longest(kSearchWordMax, 'a'), overlong(kSearchWordMax + 1, 'b');
  TFindHistory history;
  ASSERT_TRUE(history.Load(folder.Write("FindWord.his", "first\r\n" + overlong + "\r\n" + longest + "\r\nlast\r\n")));
  EXPECT_EQ(history.Items(), (std::vector<std::string>{"first", longest, "last"}));

  const std::string fifo = folder.File("fifo.his");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  EXPECT_FALSE(history.Load(fifo));
  EXPECT_FALSE(history.Save(fifo));
  EXPECT_TRUE(S_ISFIFO(test::Mode(fifo)));
}

}  // namespace
}  // namespace lumora
