/*
 * Checks how list types move between memory and an INI file: ReadListTypes fills a TListTables
 * from the Notice, Pds and Mail sections (the Board, Download and Mail tables), reading each TypeN
 * value in the field order named by [Version]. WriteListTypes with TIniFile::UpdateFile stores
 * them back as version 2.3, and FormatListType gives the exact comma-separated value that the
 * round-trip test compares.
 */
#include "reading/list_types.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Johab;
using test::Ks;
using test::ReadBytes;
using test::TempFolder;

const std::string kUnused = "0,0,0,/*,/*,";

// The tables are static so the returned reference outlives the call; each read replaces what an
// earlier case left, as the counts of 0 below show.
TListTables& ReadFile(TempFolder& folder, const std::string& bytes) {
  static TListTables tables;
  ReadListTypes(TIniFile(folder.Write("ListType.Ini", bytes)), tables);
  return tables;
}

TEST(ListTypes, VersionsReadTheirFields) {
  TempFolder folder;
  const std::string fields = "0,1,0,7,0," + Ks("보낸이:,보낸이:,");
  // Version "1.0" (also a file without the section): TitleLine, ShowLine, then patterns.
  for (const std::string& head : {std::string(), std::string("[Version]\r\nVersion=1.0\r\n")}) {
    const TListType& type = ReadFile(folder, head + "[Mail]\r\nCount=1\r\nType1=" + fields + "\r\n")[ltMail].Types[0];
    EXPECT_EQ(type.TitleLine, 0);
    EXPECT_EQ(type.ShowLine, 1);
    EXPECT_EQ(type.UseList, 1);
    EXPECT_EQ(type.DelLen, 0);
    EXPECT_EQ(type.DelLenWord, 0);
    EXPECT_EQ(type.Patterns[0].Pos, 0);
    EXPECT_EQ(type.Patterns[0].Len, 7);
    EXPECT_EQ(type.Patterns[0].Text, Ks("보낸이:"));
    EXPECT_EQ(type.Patterns[0].TextJohab, Johab("보낸이:"));
  }
  // "2.3": DelLen, UseList, TitleLine, ShowLine, DelLenWord, then the patterns.
  const TListType& type = ReadFile(folder, "[Version]\r\nVersion=2.3\r\n[Mail]\r\nCount=1\r\nType1=" + fields +
                                               "0,7,0," + Ks("보낸이:,보낸이:,") + "\r\n")[ltMail]
                              .Types[0];
  // The same fields read as 2.3 shift by one place: ShowLine takes the 7, and the first pattern's
  // position and length come from text that reads as 0.
  EXPECT_EQ(type.DelLen, 0);
  EXPECT_EQ(type.UseList, 1);
  EXPECT_EQ(type.TitleLine, 0);
  EXPECT_EQ(type.ShowLine, 7);
  EXPECT_EQ(type.DelLenWord, 0);
  EXPECT_EQ(type.Patterns[0].Len, 0);  // read from the text "보낸이:"
  EXPECT_EQ(type.Patterns[0].Text, "7");
  // "2.0": UseList from the file, no DelLen and no DelLenWord.
  const TListType& second =
      ReadFile(folder, "[Version]\r\nVersion=2.0\r\n[Pds]\r\nCount=1\r\nType1=0,2,5,3,4,x,x,\r\n")[ltDownload].Types[0];
  EXPECT_EQ(second.UseList, 0);
  EXPECT_EQ(second.TitleLine, 2);
  EXPECT_EQ(second.ShowLine, 5);
  EXPECT_EQ(second.Patterns[0].Pos, 3);
  EXPECT_EQ(second.Patterns[0].Len, 4);
  EXPECT_EQ(second.Patterns[0].Anywhere, 0);  // "x" reads as 0
  EXPECT_EQ(second.Patterns[0].Text, "x");
  EXPECT_EQ(second.Patterns[0].TextJohab, "");  // no fifth field
}

TEST(ListTypes, StopRulesEndTheSection) {
  TempFolder folder;
  const std::string good = "1,1,0,0,0,0,3,0,abc,abc," + kUnused + kUnused + kUnused;
  struct TCase {
    const char* Name;
    std::string File;
    int Count;
  } cases[] = {
      {"too few fields", "[Version]\nVersion=2.3\n[Notice]\nCount=3\nType1=" + good + "\nType2=5,1,0\nType3=" + good,
       1},
      {"no DelLenWord", "[Version]\nVersion=2.3\n[Notice]\nCount=2\nType1=5,1,0,0\nType2=" + good, 0},
      {"only commas", "[Version]\nVersion=2.3\n[Notice]\nCount=2\nType1=,,,\nType2=" + good, 0},
      {"empty value skipped", "[Version]\nVersion=2.3\n[Notice]\nCount=3\nType1=\nType2=" + good + "\nType3=" + good,
       2},
      {"missing key skipped", "[Version]\nVersion=2.3\n[Notice]\nCount=3\nType3=" + good, 1},
      {"count limits", "[Version]\nVersion=2.3\n[Notice]\nCount=1\nType1=" + good + "\nType2=" + good, 1},
      {"huge count", "[Version]\nVersion=2.3\n[Notice]\nCount=2000000000\nType7=" + good, 1},
  };
  // A value too short to reach DelLenWord, or only commas, ends the section so later keys are not
  // read; an empty value or a missing key is only skipped; Count bounds which keys are tried, and
  // 60 good entries are capped at kListTypeMax.
  for (const TCase& c : cases) EXPECT_EQ(ReadFile(folder, c.File)[ltBoard].Count, c.Count) << c.Name;

  std::string many = "[Version]\nVersion=2.3\n[Notice]\nCount=60\n";
  for (int k = 1; k <= 60; ++k) many += "Type" + std::to_string(k) + "=" + good + "\n";
  EXPECT_EQ(ReadFile(folder, many)[ltBoard].Count, kListTypeMax);
}

TEST(ListTypes, PatternFieldsAndEmptyText) {
  TempFolder folder;
  const TListType& type =
      ReadFile(folder,
               "[Version]\nVersion=2.3\n[Pds]\nCount=1\nType1=21,1,-2,-1,1,3,4,1,Page,Page,0,5,0,/*,/*,"
               "9,2,0,ab,ab,7,1\n")[ltDownload]
          .Types[0];
  EXPECT_EQ(type.DelLen, 21);
  EXPECT_EQ(type.TitleLine, -2);
  EXPECT_EQ(type.ShowLine, -1);
  EXPECT_EQ(type.DelLenWord, 1);
  EXPECT_EQ(type.Patterns[0].Anywhere, 1);
  EXPECT_EQ(type.Patterns[1].Len, 0);  // "/*" is an unused pattern
  EXPECT_EQ(type.Patterns[1].Text, "");
  EXPECT_EQ(type.Patterns[2].Text, "ab");
  EXPECT_EQ(type.Patterns[3].Pos, 7);  // a cut-off group keeps what it read
  EXPECT_EQ(type.Patterns[3].Len, 1);
  EXPECT_EQ(type.Patterns[3].Text, "");
}

TEST(ListTypes, SavedFileReadsBackTheSameTables) {
  TempFolder folder;
  TListTables tables;
  for (int used = 1; used <= 4; ++used) {
    // Types go to tables by used % 3, so table 1 holds two of them and each table gets at least
    // one.
    TListType type;
    type.UseList = used % 2;
    type.TitleLine = -used;
    type.ShowLine = used;
    type.DelLen = 20 + used;
    type.DelLenWord = used == 3;
    for (int p = 0; p < used; ++p) SetPatternText(type.Patterns[p], p * 10, Ks("게 시 자 : ") + std::to_string(p));
    type.Patterns[0].Anywhere = used == 2;  // kept through save and load
    ASSERT_TRUE(AddListType(tables[used % 3], type));
  }
  TIniFile ini(folder.File("ListType.Ini"));
  WriteListTypes(ini, tables);
  ASSERT_TRUE(ini.UpdateFile());

  TListTables read;
  ReadListTypes(TIniFile(folder.File("ListType.Ini")), read);
  for (int t = 0; t < kListTableCount; ++t) {
    ASSERT_EQ(read[t].Count, tables[t].Count);
    for (int i = 0; i < tables[t].Count; ++i)
      EXPECT_EQ(FormatListType(read[t].Types[i]), FormatListType(tables[t].Types[i]));
  }
  // Although both text fields are written in KS, the pattern read back carries the Johab form.
  EXPECT_EQ(read[1].Types[0].Patterns[0].TextJohab, Johab("게 시 자 : 0"));
}

TEST(ListTypes, FormatAndSaveBytes) {
  TListType type;
  type.DelLen = 7;
  type.UseList = 1;
  SetPatternText(type.Patterns[0], 0, Ks("보낸이:"));
  // The pattern length 7 is the byte count of the KS text, two bytes per syllable plus the colon;
  // three unused groups follow.
  EXPECT_EQ(FormatListType(type), "7,1,0,0,0,0,7,0," + Ks("보낸이:,보낸이:,") + kUnused + kUnused + kUnused);

  // Deleting lowers Count and blanks the numbers no longer used; other lines stay.
  TempFolder folder;
  const std::string path =
      folder.Write("ListType.Ini", "[Window]\r\nSavePos=3\r\n[Notice]\r\nCount=3\r\nType1=a\r\nType2=b\r\nType3=c\r\n");
  TListTables tables;
  AddListType(tables[ltBoard], type);
  TIniFile ini(path);
  WriteListTypes(ini, tables);
  ASSERT_TRUE(ini.UpdateFile());
  const std::string value = FormatListType(type);
  // Count drops from 3 to 1 while Type2 and Type3 remain with empty values; [Window] stays, and
  // the version section and the sections of the empty tables are appended.
  EXPECT_EQ(ReadBytes(path),
            "[Window]\r\nSavePos=3\r\n[Notice]\r\nCount=1\r\nType1=" + value +
                "\r\nType2=\r\nType3=\r\n[Version]\r\nVersion=2.3\r\n[Pds]\r\nCount=0\r\n[Mail]\r\nCount=0\r\n");

  // A typed "/*" is written as it is and read back as an unused pattern.
  SetPatternText(type.Patterns[0], 0, "/*");
  EXPECT_EQ(FormatListType(type), "7,1,0,0,0,0,2,0,/*,/*," + kUnused + kUnused + kUnused);
}

TEST(ListTypes, TableOperations) {
  TListTable table;
  TListType type;
  for (int i = 0; i < kListTypeMax; ++i) {
    type.DelLen = i;
    ASSERT_TRUE(AddListType(table, type));
  }
  // Adding to a full table and deleting outside 0..Count-1 fail; deleting index 0 shifts the rest
  // up and resets the freed last slot to a default type.
  EXPECT_FALSE(AddListType(table, type));
  EXPECT_FALSE(DeleteListType(table, kListTypeMax));
  EXPECT_FALSE(DeleteListType(table, -1));
  ASSERT_TRUE(DeleteListType(table, 0));
  EXPECT_EQ(table.Count, kListTypeMax - 1);
  EXPECT_EQ(table.Types[0].DelLen, 1);
  EXPECT_EQ(table.Types[kListTypeMax - 1].DelLen, 0);  // the freed place is cleared
  // Index kListTypeMax - 1 now equals Count, so replacing it is refused.
  EXPECT_FALSE(ReplaceListType(table, kListTypeMax - 1, type));
  EXPECT_TRUE(ReplaceListType(table, 0, type));
  EXPECT_EQ(table.Types[0].DelLen, kListTypeMax - 1);
  TListTable empty;
  EXPECT_FALSE(DeleteListType(empty, 0));
}

TEST(ListTypes, PatternTextChecksAndListLine) {
  // Pattern text must stay under 100 bytes and hold no comma, since commas divide the stored
  // fields.
  EXPECT_EQ(CheckPatternText(std::string(99, 'a')), ptOk);
  EXPECT_EQ(CheckPatternText(std::string(100, 'a')), ptTooLong);
  EXPECT_EQ(CheckPatternText("a,b"), ptComma);
  EXPECT_NE(std::string(PatternTextMessage(ptComma, true)), "");

  TListType type;
  SetPatternText(type.Patterns[0], 0, Ks("게 시 자 : "));
  EXPECT_EQ(ListTypeLine(type), Ks("게 시 자 : ") + "   ");
}

}  // namespace
}  // namespace lumora
