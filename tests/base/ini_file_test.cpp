#include "base/ini_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "base/desktop_key_file.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Mode;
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

// Settings of absurd size cost time in proportion to their size: every look-up and write passes
// every line, and a long line must not be scanned again each time (thousands of look-ups of
// megabyte lines would take minutes).
TEST(IniFile, LongLinesAreWorkedOutOnce) {
  TempFolder folder;
  const std::string big(4 << 20, 'x');  // three of them, within the bound of own files
  const std::string text = "[Option]\r\n[" + big + "\r\n" + big + "\r\nValue=" + big + "\r\n[Window]\r\nLeft=1\r\n";
  const std::string path = folder.Write("Lumora.ini", text);
  TIniFile ini(path);
  for (int i = 0; i < 3000; ++i) {
    EXPECT_EQ(1, ini.ReadInteger("Window", "Left", 0));
    ini.WriteInteger("Window", "Key" + std::to_string(i % 7), i);
  }
  EXPECT_EQ(big.size(), ini.ReadString(big, "Value", "").size());
  ASSERT_TRUE(ini.UpdateFile());
  const std::string written = ReadBytes(path);
  EXPECT_EQ(0u, written.find(text));  // the new keys follow the last line
  EXPECT_EQ(big.size(), TIniFile(path).ReadString(big, "Value", "").size());

  TDesktopKeyFile keys("[" + big + "]\n" + big + "\n[Group]\nKey=1\n");
  for (int i = 0; i < 3000; ++i) {
    EXPECT_EQ("1", keys.Get("Group", "Key"));
    keys.Set("Group", "Other" + std::to_string(i % 7), std::to_string(i));
    keys.Remove("Group", "Gone");
  }
  EXPECT_TRUE(keys.HasGroup(big));
}

// A FIFO, or a link to a device, in place of a settings file: nothing waits on it or reads it
// without end, and nothing is written over it.
TEST(IniFile, OnlyARegularFileIsReadOrWritten) {
  TempFolder folder;
  const std::string fifo = folder.File("Lumora.ini");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  TIniFile ini(fifo);
  EXPECT_EQ("def", ini.ReadString("Option", "Key", "def"));
  ini.WriteString("Option", "Key", "value");
  EXPECT_FALSE(ini.UpdateFile());
  EXPECT_EQ(ENOTSUP, errno);
  EXPECT_TRUE(S_ISFIFO(Mode(fifo)));

  TDesktopKeyFile keys;
  EXPECT_FALSE(keys.Load(fifo));
  EXPECT_EQ(ENOTSUP, errno);
  EXPECT_TRUE(keys.Load(folder.File("missing.list")));
}

}  // namespace
}  // namespace lumora
