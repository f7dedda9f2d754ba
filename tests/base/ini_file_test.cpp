#include "base/ini_file.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace lumora {
namespace {

using test::ReadBytes;
using test::TempFolder;

TEST(IniFile, ReadsNamesWithoutCaseAndValuesAsBytes) {
  TempFolder folder;
  const std::string path =
      folder.Write("a.ini", "top=1\n[Window]\r\n Left = 12 \r\nName=\xB1\xBC\xB8\xB2=x\r[font]\nSize=abc\n");
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("WINDOW", "left", 0), 12);
  EXPECT_EQ(ini.ReadString("window", "NAME", ""), "\xB1\xBC\xB8\xB2=x");
  EXPECT_EQ(ini.ReadInteger("Font", "Size", 9), 9);  // not a number
  EXPECT_EQ(ini.ReadInteger("Font", "Missing", -2147483643L), -2147483643L);
  EXPECT_EQ(ini.ReadString("Window", "top", "none"), "none");  // before any section
  EXPECT_EQ(ini.ReadSection("window"), (std::vector<std::string>{"Left", "Name"}));
  EXPECT_EQ(TIniFile(folder.File("missing.ini")).ReadString("a", "b", "def"), "def");
}

TEST(IniFile, WritesInPlaceAtSectionEndOrNewSection) {
  TempFolder folder;
  const std::string path = folder.Write("a.ini", "; note\n[A]\nx=1\ny=2\n\n[B]\nz=3\n");
  TIniFile ini(path);
  ini.WriteString("a", "X", "10");  // replaced where it stands
  ini.WriteInteger("A", "w", -4);   // after the last line of its section
  ini.WriteString("C", "k", "");    // a new section at the end
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadBytes(path), "; note\r\n[A]\r\nX=10\r\ny=2\r\nw=-4\r\n\r\n[B]\r\nz=3\r\n[C]\r\nk=\r\n");
}

}  // namespace
}  // namespace lumora
