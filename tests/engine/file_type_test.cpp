/*
 * Tests for the file-kind checks and foreign-file loading. File kinds come from extensions, IMPlay
 * song files are turned into text, and TLumDocument loads songs by their signature and HWP files
 * through an external converter. The converter is a shell script placed in a temporary home named
 * by LUMORA_HOME, so each test controls what it writes and how long it takes.
 */
#include "engine/file_type.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/lum_document.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::TempFolder;

// Case is ignored, and only the last path component's extension counts: "dir.htm/file" is text.
TEST(FileKindOfName, ByExtension) {
  const std::pair<const char*, int> cases[] = {
      {"a.HTML", fkHtml}, {"a.htm", fkHtml}, {"a.nfo", fkDescription}, {"A.DIZ", fkDescription},
      {"a.ht", fkText},   {"a.txt", fkText}, {"noext", fkText},        {"dir.htm/file", fkText},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(kind, FileKindOfName(name)) << name;
}

// Builds a song: a 154-byte header starting with the signature, the record count at byte 150 and
// the line count at byte 152, then 5 bytes per record, then the body. For example, 2 records and 3
// lines give 154 + 10 + 3 × 64 bytes.
std::string IMPlaySong(int records, int lines, const std::string& body) {
  std::string song = "IMPlay Song";
  song.resize(154, '\0');
  song[150] = char(records);
  song[152] = char(lines);
  return song + std::string(size_t(records) * 5, 'r') + body;
}

// Pads to one 64-byte song line, so `text` must not be longer than 64 bytes.
std::string Padded(const std::string& text, char pad) { return text + std::string(64 - text.size(), pad); }

// Trailing spaces and NULs are trimmed, a full 64-byte line is kept as it is, and each line ends
// in CRLF.
TEST(ConvertIMPlayText, LinesOf64BytesTrimmed) {
  const std::string song = IMPlaySong(2, 3, Padded("first  ", ' ') + Padded("second", '\0') + std::string(64, 'z'));
  std::string text;
  ASSERT_TRUE(ConvertIMPlayText(reinterpret_cast<const unsigned char*>(song.data()), song.size(), text));
  EXPECT_EQ("first\r\nsecond\r\n" + std::string(64, 'z') + "\r\n", text);

  // Counts that run past the end of the file are refused.
  const std::string cut = song.substr(0, song.size() - 1);
  EXPECT_FALSE(ConvertIMPlayText(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), text));
  EXPECT_FALSE(ConvertIMPlayText(reinterpret_cast<const unsigned char*>("IMPlay Song"), 11, text));
}

class ForeignFiles : public ::testing::Test {
 protected:
  // LUMORA_HOME points the document at the temporary home, where InstallConverter places the
  // script.
  void SetUp() override { setenv("LUMORA_HOME", home.Path().c_str(), 1); }
  void TearDown() override { unsetenv("LUMORA_HOME"); }
  // A converter that copies its input to its output after `delay`, or never writes.
  void InstallConverter(const std::string& body) {
    const std::string path = home.Write(kConverterName, "#!/bin/sh\n" + body + "\n");
    // Without the execute bit the script could not be run as the converter.
    chmod(path.c_str(), 0700);
  }
  TempFolder home, files;
};

TEST_F(ForeignFiles, SongsAreConvertedBySignatureWhenAutoDetectIsOn) {
  const std::string song = files.Write("a.txt", IMPlaySong(0, 1, Padded("la la", ' ')));
  TLumDocument document;
  // 1 means the song was converted; FileName keeps the song's own path.
  ASSERT_EQ(1, document.LoadFromFile(song));
  EXPECT_EQ("la la\r\n\r\n", std::string(reinterpret_cast<const char*>(document.Buffer())));
  EXPECT_EQ(song, document.FileName);
  document.AutoDetectHwp = false;
  EXPECT_EQ(-1, document.LoadFromFile(song));  // read as it is: the header's zeros look binary
}

TEST_F(ForeignFiles, HwpGoesThroughTheConverter) {
  const std::string hwp = files.Write("a.hwp", "HWP Document File body");
  TLumDocument document;
  EXPECT_EQ(0, document.LoadFromFile(hwp));  // no converter beside the program

  InstallConverter("cat \"$1\" > \"$2\"");
  ASSERT_EQ(1, document.LoadFromFile(hwp));
  EXPECT_EQ("HWP Document File body\r\n", std::string(reinterpret_cast<const char*>(document.Buffer())));

  // Plain text named .hwp is read as it is, without the converter.
  InstallConverter("exit 1");
  // "text" is 4 bytes; a CRLF is appended on load, as in the converted HWP above, giving 6.
  ASSERT_EQ(1, document.LoadFromFile(files.Write("plain.hwp", "text")));
  EXPECT_EQ(6, document.TextLength);
}

TEST_F(ForeignFiles, ConverterWaitIsBounded) {
  const std::string hwp = files.Write("a.hwp", "HWP Document File body");
  TLumDocument document;
  // The first converter sleeps past the 1,000 ms limit without writing, so loading fails with 0.
  // The second creates an empty output and then sleeps, and loading within 5,000 ms gives an empty
  // document.
  document.ConverterTimeoutMs = 1000;
  InstallConverter("exec sleep 30");  // never writes its output
  EXPECT_EQ(0, document.LoadFromFile(hwp));
  InstallConverter("touch \"$2\"; exec sleep 30");  // an output that stays empty is taken as empty
  document.ConverterTimeoutMs = 5000;
  EXPECT_EQ(1, document.LoadFromFile(hwp));
  EXPECT_EQ(0, document.TextLength);
}

}  // namespace
}  // namespace lumora
