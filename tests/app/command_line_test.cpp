// The windowless commands, run as a user runs them: the real executable in a fresh home.
#include "command_fixture.h"

#include <filesystem>
#include <fstream>

#include "support/iconv_check.h"

namespace lumora {
namespace {

using test::CommandLine;
using test::ReadBytes;
using test::TResult;

TEST_F(CommandLine, InfoReportsTheLoadedDocument) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\xB3\xAA\xB4\xD9\r\nabc");
  EXPECT_EQ("code=0 name=KS unicode=0 kind=1 bytes=13 lines=3 cut=0\n", Run({"--info", ks}).Out);
  EXPECT_EQ("code=1 name=KSSM unicode=0 kind=1 bytes=13 lines=3 cut=0\n", Run({"--info", "--code", "1", ks}).Out);
  EXPECT_EQ("code=2 name=ASCII unicode=0 kind=1 bytes=13 lines=3 cut=0\n", Run({"--info", "--ascii", ks}).Out);
  EXPECT_EQ("code=0 name=KS unicode=0 kind=1 bytes=13 lines=8 cut=0\n", Run({"--info", "--wrap", "2", ks}).Out);

  const std::string html = files.Write("a.html", "<p>\xB0\xA1</p>");
  EXPECT_EQ("code=0 name=KS unicode=0 kind=2 bytes=4 lines=3 cut=0\n", Run({"--info", html}).Out);
  const std::string utf16 = files.Write("u.txt", std::string("\xFF\xFE\x00\xAC\x0D\x00\x0A\x00", 8));
  EXPECT_EQ("code=0 name=KS unicode=2 kind=1 bytes=6 lines=3 cut=0 encoding=UTF-16LE unkept=0\n",
            Run({"--info", utf16}).Out);
}

TEST_F(CommandLine, CatWritesUtf8AsShown) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1 \xCA\xA1\r\n");  // 가 and the first Hanja
  EXPECT_EQ("가 伽\r\n", Run({"--cat", ks}).Out);
  EXPECT_EQ("가 가\r\n", Run({"--cat", "--hanja", ks}).Out);
  const std::string johab = files.Write("johab.txt", "\x88\x61\x88\x61\x93\x65\r\n");  // 가가는
  EXPECT_EQ("가가는\r\n", Run({"--cat", johab}).Out);
  const std::string kana = files.Write("kana.txt", "\xAA\xAB\r\n");  // か
  EXPECT_EQ("카\r\n", Run({"--cat", "--kana", kana}).Out);
}

TEST_F(CommandLine, ShiftJisConvertsThroughTheKanjiTable) {
  InstallKanjiTable();
  // いろは, a kanji and a kept kanji, in Shift-JIS.
  const std::string sjis = files.Write("sjis.txt", "\x82\xA2\x82\xEB\x82\xCD\x93\xFA\x89\xB5\r\n");
  EXPECT_EQ("code=4 name=S-JIS unicode=0 kind=1 bytes=14 lines=3 cut=0\n", Run({"--info", sjis}).Out);
  EXPECT_EQ("いろは日卸\r\n", Run({"--cat", sjis}).Out);
}

// Half-width katakana are single bytes A1..DF of Shift-JIS: each is one character, shown as
// its full-width kana, and one before a bare LF leaves the line end alone. Japanese prose
// with its katakana half-width reads as the same prose full-width.
TEST_F(CommandLine, HalfWidthKatakanaAreCharactersOfTheirOwn) {
  InstallKanjiTable();
  lumora_test::TIconv toSjis("CP932", "UTF-8");
  const std::string halfWidth = "｡｢｣､ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
  const std::string fullWidth = "。「」、ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
  const std::string prose = ReadBytes(std::string(LUMORA_TEST_DATA) + "/prose/ja-coreutils.txt");
  const std::string half = files.Write("half.txt", toSjis.Convert("ﾃｽﾄ ｶﾀｶﾅ です。\nｶ\nﾅ\n" + halfWidth + "\n" + prose));
  const std::string full = files.Write("full.txt", toSjis.Convert("テスト カタカナ です。\nカ\nナ\n" + fullWidth + "\n" + prose));
  const TResult shown = Run({"--cat", half});
  EXPECT_EQ(0u, shown.Out.rfind("テスト カタカナ です。\nカ\nナ\n", 0)) << shown.Out.substr(0, 80);
  EXPECT_EQ(Run({"--cat", full}).Out, shown.Out);
  EXPECT_EQ(Run({"--cat", "--kana", full}).Out, Run({"--cat", "--kana", half}).Out);
  const auto lines = [](const std::string& info) { return info.substr(info.find(" lines=")); };
  EXPECT_EQ(lines(Run({"--info", full}).Out), lines(Run({"--info", half}).Out));
}

TEST_F(CommandLine, ConvertRoundTripsAndWritesNoExtraLineEnd) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\xB3\xAA x\r\n\xB4\xD9");
  ASSERT_EQ(0, Run({"--convert", "johab", ks, files.File("j.txt")}).Status);
  EXPECT_EQ("\x88\x61\x90\x61 x\r\n\x94\x61", ReadBytes(files.File("j.txt")));
  ASSERT_EQ(0, Run({"--convert", "ks", "--code", "1", files.File("j.txt"), files.File("k.txt")}).Status);
  EXPECT_EQ(ReadBytes(ks), ReadBytes(files.File("k.txt")));
  // Converting over the source itself replaces it whole.
  ASSERT_EQ(0, Run({"--convert", "ks", ks, ks}).Status);
  EXPECT_EQ(ReadBytes(files.File("k.txt")), ReadBytes(ks));
}

// Legacy text that happens to be valid UTF-8 (Johab 토 is C9 A1, ɡ in UTF-8; the special
// area's D4 80 is U+0500) converts as the code named, character for character, and what
// the target has no place for keeps its two cells.
TEST_F(CommandLine, ANamedCodeConvertsLegacyTextThatLooksLikeUtf8) {
  InstallKanjiTable();
  lumora_test::TIconv johabToKs("CP949", "JOHAB");
  const std::string hangul = "\xC9\xA1\xD3\xA5\xC2\x81";  // Johab 토힌추
  const struct {
    std::string johab;
    const char* target;
    std::string expected;
  } cases[] = {
      {hangul, "ks", johabToKs.Convert(hangul)},
      {"\xD4\x80", "ks", "\xA1\xD8"},     // back to the KS symbol it came from
      {"a\xC2\x80" "b", "ks", "a  b"},        // C2 80 is no Johab character
      {"a\xC2\x80" "b", "sjis", "a##b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.johab + " to " + c.target);
    const std::string path = files.Write("j.txt", c.johab);
    ASSERT_EQ(0, Run({"--convert", c.target, "--code", "1", path, files.File("out.txt")}).Status);
    EXPECT_EQ(c.expected, ReadBytes(files.File("out.txt")));
  }
  // KS AD A1 goes to the special area and back.
  const std::string ks = files.Write("ks.txt", "\xAD\xA1");
  ASSERT_EQ(0, Run({"--convert", "johab", "--code", "0", ks, files.File("j.txt")}).Status);
  EXPECT_EQ("\xD4\x80", ReadBytes(files.File("j.txt")));
  ASSERT_EQ(0, Run({"--convert", "ks", "--code", "1", files.File("j.txt"), files.File("k.txt")}).Status);
  EXPECT_EQ("\xA1\xD8", ReadBytes(files.File("k.txt")));
}

// A line of several megabytes goes through --cat and --convert in pieces; no piece may split
// a character, whichever byte the line starts on.
TEST_F(CommandLine, LongLinesOfProseComeThroughWhole) {
  lumora_test::TIconv toKs("CP949", "UTF-8");
  ASSERT_TRUE(toKs.ok());
  std::string prose;
  const std::filesystem::path folder = std::string(LUMORA_TEST_DATA) + "/prose";
  while (prose.size() < (3u << 20))
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().rfind("ko-", 0) != 0) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) prose += line + ' ';
    }
  for (const std::string lead : {"", "x"}) {
    const std::string utf8 = lead + prose;
    const std::string ks = files.Write("long.txt", toKs.Convert(utf8));
    const TResult cat = Run({"--cat", ks});
    EXPECT_EQ(0, cat.Status);
    EXPECT_TRUE(cat.Out == utf8) << "--cat, lead '" << lead << "'";
    ASSERT_EQ(0, Run({"--convert", "utf8", ks, files.File("u.txt")}).Status);
    EXPECT_TRUE(ReadBytes(files.File("u.txt")) == utf8) << "--convert utf8, lead '" << lead << "'";
    ASSERT_EQ(0, Run({"--convert", "johab", ks, files.File("j.txt")}).Status);
    EXPECT_TRUE(Run({"--cat", "--code", "1", files.File("j.txt")}).Out == utf8) << "johab, lead '" << lead << "'";
  }
}

TEST_F(CommandLine, ExitStatusAndMessages) {
  // The program's own message, then the file and the reason.
  const TResult missing = Run({"--info", files.File("missing.txt")});
  EXPECT_EQ(1, missing.Status);
  EXPECT_EQ("Cannot open this file. " + files.File("missing.txt") + ": No such file or directory\n", missing.Err);

  const std::string bin = files.Write("bin.dat", std::string("MZ\0\0", 4));
  const TResult binary = Run({"--cat", bin});
  EXPECT_EQ(2, binary.Status);
  EXPECT_EQ("This file type is Binary format. " + bin + "\n", binary.Err);

  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{{"--info"},
                                                                                     {"--info", "--hanja", "x"},
                                                                                     {"--info", "--code", "5", "x"},
                                                                                     {"--convert", "utf16", "a", "b"},
                                                                                     {"--convert", "ks", "a"},
                                                                                     {"--cat", "a", "b"},
                                                                                     {"--wrap", "x"},
                                                                                     {"--cat", "--ascii=1", "a"},
                                                                                     {"--info", "--code=", "a"},
                                                                                     {"--titles"},
                                                                                     {"--titles", "a", "b"},
                                                                                     {"--captions=x", "a"},
                                                                                     {"--version", "x"}}) {
    const TResult result = Run(wrong);
    EXPECT_EQ(64, result.Status) << wrong[0];
    EXPECT_NE(std::string::npos, result.Err.find("Usage:")) << wrong[0];
  }
  const TResult help = Run({"--help"});
  EXPECT_EQ(0, help.Status);
  EXPECT_NE(std::string::npos, help.Out.find("--convert"));

  files.Write("ro.txt", "old");
  std::filesystem::permissions(files.File("ro.txt"), std::filesystem::perms::owner_read);
  const TResult readOnly = Run({"--convert", "ks", files.Write("new.txt", "new"), files.File("ro.txt")});
  EXPECT_EQ(1, readOnly.Status);
  EXPECT_EQ("Cannot write this file. " + files.File("ro.txt") + ": Permission denied\n", readOnly.Err);
  EXPECT_EQ("old", ReadBytes(files.File("ro.txt")));
}

TEST_F(CommandLine, UnicodeFilesAreNamedAndShown) {
  // A Korean line of the corpus in UTF-16 big-endian without a mark, and in UTF-8.
  const std::string korean = "표준 입력에서 읽습니다\n";
  std::string utf16be;
  for (size_t i = 0; i < korean.size();) {
    const unsigned char lead = static_cast<unsigned char>(korean[i]);
    const size_t length = lead < 0x80 ? 1 : 3;
    const char32_t ch = length == 1 ? lead : (lead & 0x0F) << 12 | (korean[i + 1] & 0x3F) << 6 | (korean[i + 2] & 0x3F);
    utf16be += char(ch >> 8);
    utf16be += char(ch & 0xFF);
    i += length;
  }
  const std::string be = files.Write("be.txt", utf16be);
  EXPECT_EQ("code=0 name=KS unicode=0 kind=1 bytes=25 lines=3 cut=0 encoding=UTF-16BE unkept=0\n",
            Run({"--info", be}).Out);
  EXPECT_EQ(korean, Run({"--cat", be}).Out);
  const std::string utf8 = files.Write("u8.txt", korean);
  EXPECT_EQ("code=0 name=KS unicode=0 kind=1 bytes=25 lines=3 cut=0 encoding=UTF-8 unkept=0\n",
            Run({"--info", utf8}).Out);
  EXPECT_EQ(korean, Run({"--cat", utf8}).Out);
}

TEST_F(CommandLine, ConvertToUtf8AndCountWhatCannotBeKept) {
  InstallKanjiTable();
  // Shift-JIS 数 reads as its traditional form 數; a KS private code has no character.
  const std::string sjis = files.Write("sjis.txt", "\x82\xA0\x90\x94\r\n");
  const TResult toUtf8 = Run({"--convert", "utf8", sjis, files.File("out.txt")});
  EXPECT_EQ(0, toUtf8.Status);
  EXPECT_EQ("", toUtf8.Err);
  EXPECT_EQ("あ數\r\n", ReadBytes(files.File("out.txt")));

  const std::string ks = files.Write("ks.txt", "\xB0\xA1\xAD\xA1\xAD\xA2");
  const TResult lossy = Run({"--convert", "utf8", ks, files.File("out.txt")});
  EXPECT_EQ(0, lossy.Status);
  EXPECT_EQ("2 characters could not be kept; they are written as markers.\n", lossy.Err);
  EXPECT_EQ("가\xEF\xBF\xBD\xEF\xBF\xBD", ReadBytes(files.File("out.txt")));

  // 가 has no Shift-JIS code; 数 of a UTF-8 file already had no place in KS.
  const std::string utf8 = files.Write("u8.txt", "가\xE6\x95\xB0");
  const TResult toSjis = Run({"--convert", "sjis", utf8, files.File("out.txt")});
  EXPECT_EQ(0, toSjis.Status);
  EXPECT_EQ("2 characters could not be kept; they are written as markers.\n", toSjis.Err);
  EXPECT_EQ("##?", ReadBytes(files.File("out.txt")));
}

}  // namespace
}  // namespace lumora
