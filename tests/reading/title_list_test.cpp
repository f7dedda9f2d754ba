#include "reading/title_list.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Ks;
using test::SetText;
using test::Utf8;

const std::string kData = std::string(LUMORA_TEST_DATA) + "/reading/";

// One entry as "<tab> <show line from 1> <title in UTF-8>".
std::vector<std::string> Describe(const TLumDocument& document, const TTitleList& list) {
  static const char* const tabs[] = {"All", "Board", "Down", "Mail"};
  std::vector<std::string> out;
  for (const TTitleEntry& entry : list.Entries)
    out.push_back(std::string(tabs[entry.Tab]) + " " + std::to_string(document.GetCurLinePos(entry.Offset) + 1) + " " +
                  Utf8(entry.Title));
  return out;
}

TListTables& FixtureTypes() {
  static TListTables tables;
  ReadListTypes(TIniFile(kData + "ListType.Ini"), tables);
  return tables;
}

TListType UserType(const std::string& text, int titleLine, int showLine, int delLen, int delLenWord = 0) {
  TListType type;
  type.UseList = 1;
  type.TitleLine = titleLine;
  type.ShowLine = showLine;
  type.DelLen = delLen;
  type.DelLenWord = delLenWord;
  SetPatternText(type.Patterns[0], 0, text);
  return type;
}

TEST(TitleList, CaptureWithEveryRuleInBothCodes) {
  const std::vector<std::string> expected = {
      "Board 3 첫 번째 게시물",
      "Board 7 둘째 글",     // a cut of 21 would start at a trail byte
      "Down 13 자료 파일",   // the board entry of line 11 gave way to the download heading
      "Mail 17 안녕하세요",  // the repeated mail title of line 20 is not added
      "Mail 23 회의 안내" + std::string(36, ' ') + "page:1/3",
      "Board 25 공지 사항",  // line 29 fails B2 and is not tried as B5
      "Board 31 해상 무역",
      "Board 34 첫째 올림",
      "Board 37 셋째 올림",  // line 40 has ":" at 40 but not at 51: no title
      "Board 41 12  자료 목록 제목" + std::string(35, ' ') + ":" + std::string(8, ' ') + "LINE 9",
      "Board 43 0042 글꼴 모음 이야기" + std::string(37, ' ') + ":" + std::string(11, ' ') + "lines",
      "Board 45 훈민정음",            // user type, char mode, second pattern anywhere
      "Mail 47 편지가 도착했습니다",  // user type, word mode
      "Down 49 새 글꼴 모음",         // user type, word mode; line 48 has too few words
  };
  for (const char* name : {"capture.txt", "capture_johab.txt"}) {
    TLumDocument document;
    ASSERT_EQ(document.LoadFromFile(kData + name), 1);
    EXPECT_EQ(document.HanCode, std::string(name) == "capture.txt" ? 0 : 1);
    const TTitleList list = BuildTitleList(document, FixtureTypes(), false);
    EXPECT_EQ(Describe(document, list), expected) << name;
    EXPECT_EQ(list.FileName, kData + name);
  }
}

TEST(TitleList, BuiltInRulesAloneAndOffsetsSurviveRewrapping) {
  TLumDocument document;
  ASSERT_EQ(document.LoadFromFile(kData + "capture.txt"), 1);
  document.TopLine = 5;
  const TListTables none;
  const TTitleList list = BuildTitleList(document, none, false);
  EXPECT_EQ(list.Entries.size(), 11u);
  EXPECT_EQ(list.TopOffset, document.LineStart[5]);
  const std::vector<int> offsets = list.Offsets(ttMail);
  ASSERT_EQ(offsets.size(), 3u);
  document.SetTextWordWrap(20, 4);  // lines are cut into pieces: offsets still start the same text
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(document.Buffer()) + offsets[1], 9), "Subject: ");
}

TEST(TitleList, HeadingsAtTheEdgesOfTheDocument) {
  TListTables tables;
  AddListType(tables[ltBoard], UserType("far", 9, 0, 0));   // title line past the end
  AddListType(tables[ltBoard], UserType("show", 0, 9, 0));  // show line past the end
  TLumDocument document;
  SetText(document, Ks("보낸이 : 첫 줄 제목\r\n게 시 자 : 둘째\r\nfar away\r\nshow me\r\n"));
  const TTitleList list = BuildTitleList(document, tables, false);
  // Line 0 is its own title line (-1 raised to 0); line 1's title line -1 is line 0 too,
  // but a cut of 21 leaves nothing of it.
  ASSERT_EQ(list.Entries.size(), 1u);
  EXPECT_EQ(Utf8(list.Entries[0].Title), "첫 줄 제목");
  EXPECT_EQ(list.Entries[0].Offset, 0);
  EXPECT_EQ(list.Entries[0].Tab, ttMail);
}

TEST(TitleList, UserTypeDecisions) {
  struct TCase {
    const char* Name;
    TListType Type;
    std::string Line;
    std::string Title;  // "" = no title
  } cases[] = {
      {"char cut", UserType("Re:", 0, 0, 4), "Re: hello\r\n", "hello"},
      {"cut to the end", UserType("Re:", 0, 0, 9), "Re: hello\r\n", ""},
      {"negative cut", UserType("Re:", 0, 0, -1), "Re: hello\r\n", ""},
      {"word mode, two words, cut 2", UserType("Re:", 0, 0, 2, 1), "Re: hello  \r\n", ""},
      {"word mode, three words", UserType("Re:", 0, 0, 2, 1), "  Re:\t hello  big world\r\n", "big world"},
      {"word mode, no cut", UserType("Re:", 0, 0, 0, 1), "Re: hello\r\n", "Re: hello"},
      {"not used",
       [] {
         TListType t = UserType("Re:", 0, 0, 4);
         t.UseList = 0;
         return t;
       }(),
       "Re: hello\r\n", ""},
      {"negative position",
       [] {
         TListType t = UserType("Re:", 0, 0, 0);
         t.Patterns[0].Pos = -1;
         return t;
       }(),
       "Re: hello\r\n", ""},
      {"length beyond text",
       [] {
         TListType t = UserType("Re:", 0, 0, 0);
         t.Patterns[0].Len = 50;
         return t;
       }(),
       "Re: hello\r\n", ""},
      {"anywhere folds case",
       [] {
         TListType t = UserType("HELLO", 0, 0, 0);
         t.Patterns[0].Anywhere = 1;
         return t;
       }(),
       "Re: hello\r\n", "Re: hello"},
      {"exact does not fold", UserType("RE:", 0, 0, 0), "Re: hello\r\n", ""},
  };
  for (const TCase& c : cases) {
    TListTables tables;
    AddListType(tables[ltBoard], c.Type);
    TLumDocument document;
    SetText(document, c.Line);
    const TTitleList list = BuildTitleList(document, tables, false);
    EXPECT_EQ(list.Entries.empty() ? "" : list.Entries[0].Title, c.Title) << c.Name;
  }
}

TEST(TitleList, FailingLaterPatternEndsTheGroup) {
  // Pattern 0 matches, pattern 1 does not: no title, and B2 (which would match) is not tried.
  TListType type = UserType(Ks("보낸이:"), -1, -1, 7);
  SetPatternText(type.Patterns[1], 0, "nothing");
  TListType later = UserType(Ks("보낸이:"), -1, -1, 0);
  TListTables tables;
  AddListType(tables[ltBoard], type);
  AddListType(tables[ltBoard], later);
  TLumDocument document;
  SetText(document, Ks("Title: 제목\r\n보낸이:누구") + std::string(43, ' ') + Ks("조회:1\r\n"));
  EXPECT_TRUE(BuildTitleList(document, tables, false).Entries.empty());
  const TListTables none;
  EXPECT_EQ(BuildTitleList(document, none, false).Entries.size(), 1u);
}

TEST(TitleList, DuplicatesBlanksAndTheTitleLimit) {
  TListTables tables;
  AddListType(tables[ltBoard], UserType("B:", 0, 0, 2));
  AddListType(tables[ltDownload], UserType("D:", 0, 0, 2));
  AddListType(tables[ltMail], UserType("M:", 0, 0, 2));
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Entries;
  } cases[] = {
      {"same board title twice", "B:x\r\nB:x\r\n", {"Board 1 x"}},
      {"mail after board", "B:x\r\nM:x\r\n", {"Board 1 x"}},
      {"download replaces board", "B:x\r\nD:x\r\n", {"Down 2 x"}},
      {"download replaces mail", "M:x\r\nD:x\r\n", {"Down 2 x"}},
      {"board after download", "D:x\r\nB:x\r\n", {"Down 1 x", "Board 2 x"}},
      {"not the last entry", "B:x\r\nB:y\r\nB:x\r\n", {"Board 1 x", "Board 2 y", "Board 3 x"}},
  };
  for (const TCase& c : cases) {
    TLumDocument document;
    SetText(document, c.Text);
    std::vector<std::string> got;
    for (const std::string& line : Describe(document, BuildTitleList(document, tables, false))) got.push_back(line);
    EXPECT_EQ(got, c.Entries) << c.Name;
  }
  // The mail entry replaced by a download entry leaves the Mail tab.
  TLumDocument document;
  SetText(document, "M:x\r\nD:x\r\n");
  const TTitleList replaced = BuildTitleList(document, tables, false);
  EXPECT_EQ(replaced.Offsets(ttMail).size(), 1u);
  EXPECT_EQ(replaced.Offsets(ttDown).size(), 2u);

  // Blank removal: tabs are blanks and every run becomes one space.
  SetText(document, "B:  two\t \tblanks   here \r\n");
  EXPECT_EQ(BuildTitleList(document, tables, true).Entries[0].Title, " two blanks here");
  EXPECT_EQ(BuildTitleList(document, tables, false).Entries[0].Title, "  two\t \tblanks   here");

  std::string many;
  for (int i = 0; i < 2100; ++i) many += "B:" + std::to_string(i) + "\r\n";
  SetText(document, many);
  const TTitleList list = BuildTitleList(document, tables, false);
  ASSERT_EQ(list.Entries.size(), size_t(kMaxTitles));
  EXPECT_EQ(list.Entries.back().Title, "1999");
}

TEST(TitleList, OtherDocumentCodesUseTheTitlesOwnCode) {
  // A Mix document: the Johab heading matches through the Johab form, its title becomes KS.
  TLumDocument document;
  SetText(document,
          test::Johab("Subject: 조합형 제목입니다\r\n보낸이 : 홍길동\r\n") +
              Ks("Subject: 완성형 제목입니다\r\n보낸이 : 홍길동\r\n"),
          3);
  const TListTables none;
  const TTitleList list = BuildTitleList(document, none, false);
  ASSERT_EQ(list.Entries.size(), 2u);
  EXPECT_EQ(Utf8(list.Entries[0].Title), "조합형 제목입니다");
  EXPECT_EQ(Utf8(list.Entries[1].Title), "완성형 제목입니다");
}

TEST(TitleList, SyncAndPostRange) {
  TListTables tables;
  AddListType(tables[ltBoard], UserType("B:", 0, 0, 2));
  TLumDocument document;
  SetText(document, "intro\r\nB:one\r\ntext\r\ntext\r\nB:two\r\ntext\r\n");
  const TTitleList list = BuildTitleList(document, tables, false);
  const std::vector<int> offsets = list.Offsets(ttBoard);
  ASSERT_EQ(offsets.size(), 3u);
  EXPECT_EQ(SyncTitleIndex(document, offsets, 0), -1);  // above the first title
  EXPECT_EQ(SyncTitleIndex(document, offsets, 1), 1);
  EXPECT_EQ(SyncTitleIndex(document, offsets, 3), 1);  // between two titles: the earlier
  EXPECT_EQ(SyncTitleIndex(document, offsets, 6), 2);

  int start = 0, end = 0;
  EXPECT_FALSE(PostRange(document, offsets, 0, start, end));
  ASSERT_TRUE(PostRange(document, offsets, 1, start, end));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(document.Buffer()) + start, size_t(end - start)),
            "B:one\r\ntext\r\ntext\r\n");
  ASSERT_TRUE(PostRange(document, offsets, 2, start, end));
  EXPECT_EQ(end, document.TextLength);
  EXPECT_EQ(TitleListText(list.Titles(ttAll)), "one\r\ntwo\r\n");

  TLumDocument empty;
  EXPECT_TRUE(BuildTitleList(empty, tables, false).Entries.empty());
}

}  // namespace
}  // namespace lumora
