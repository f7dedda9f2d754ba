/*
 * Runs PrintTitleList, which writes one row of tab name, line number and title per heading to a
 * FILE and returns a status: 0 on success, 1 with a message when the file cannot be opened, 2 for
 * a binary file. The list types come from the program-wide tables, loaded from the program home
 * and kept in memory, from where SaveListTypes writes them back.
 */
#include "reading/title_list_command.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "reading/list_types.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::ReadBytes;
using test::TempFolder;

const std::string kData = std::string(LUMORA_TEST_DATA) + "/reading/";

// Captures what PrintTitleList writes by sending it to a temporary file and reading that back
// whole.
std::string Print(const std::string& file, int& status) {
  std::FILE* out = std::tmpfile();
  status = PrintTitleList(file, out);
  std::rewind(out);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  std::fclose(out);
  return text;
}

// The program-wide tables are loaded once per run, so everything that uses them is here.
TEST(TitleListCommand, PrintsTheAllTabWithTheProgramsListTypes) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  // The lowercase name is the one found on disk, and the extra DelListSpace option turns on blank
  // removal in titles.
  folder.Write("listtype.ini", ReadBytes(kData + "ListType.Ini") + "[Option]\r\nDelListSpace=1\r\n");

  int status = -1;
  const std::string text = Print(kData + "capture_johab.txt", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "Board\t3\t첫 번째 게시물\nBoard\t7\t둘째 글\n");
  EXPECT_NE(text.find("Mail\t23\t회의 안내 page:1/3\n"), std::string::npos);  // blanks removed
  EXPECT_NE(text.find("Board\t45\t훈민정음\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "Down\t49\t새 글꼴 모음\n");
  EXPECT_EQ(ListTypeTable(ltBoard).Count, 1);

  // Memory stays the truth for the rest of the run: the file is not read again, and saving
  // writes what memory holds (under the spelling found on disk).
  EXPECT_EQ(ListTypeFileName(), folder.File("listtype.ini"));
  // The deletion in memory holds: printing again leaves Board empty, and saving writes Count 0 and
  // a blank Type1 while keeping [Option].
  DeleteListType(ListTypeTable(ltBoard), 0);
  Print(kData + "capture.txt", status);
  EXPECT_EQ(ListTypeTable(ltBoard).Count, 0);
  ASSERT_TRUE(SaveListTypes());
  const TIniFile ini(folder.File("listtype.ini"));
  EXPECT_EQ(ini.ReadString("Notice", "Count", ""), "0");
  EXPECT_EQ(ini.ReadString("Notice", "Type1", "missing"), "");
  EXPECT_EQ(ini.ReadString("Option", "DelListSpace", ""), "1");
  EXPECT_EQ(ini.ReadString("Version", "Version", ""), "2.3");
}

TEST(TitleListCommand, FailuresGiveTheirStatus) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  int status = -1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Print(folder.File("missing.txt"), status), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot open this file. " + folder.File("missing.txt") + ": No such file or directory\n");
  testing::internal::CaptureStderr();
  const std::string binary = folder.Write("binary.bin", std::string("MZ\0\0\x90\0", 6));
  Print(binary, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "This file type is Binary format. " + binary + "\n");
  // An empty file is no error and prints nothing.
  EXPECT_EQ(Print(folder.Write("empty.txt", ""), status), "");
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace lumora
