#include "engine/display_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/kanji_table.h"
#include "support/files.h"

namespace lumora {
namespace {

struct Prepared {
  std::string Text;
  int Result, LineCode;
};

Prepared Prepare(std::string text, int documentCode, int fontType, bool hanja = false, bool kana = false) {
  TDisplayOptions options;
  options.FontType = fontType;
  options.HanjaMode = hanja;
  options.JapanMode = kana;
  int lineCode = -1;
  const int result =
      GetStrHanCode(reinterpret_cast<unsigned char*>(text.data()), int(text.size()), documentCode, options, lineCode);
  return {text, result, lineCode};
}

TEST(GetStrHanCode, BringsTheLineToTheFontsCode) {
  const std::string ks = "\xB0\xA1 \xCA\xA1", johab = "\x88\x61 \xE0\x31";  // 가 伽 in both codes
  Prepared p = Prepare(ks, 0, ftBitmap16);
  EXPECT_EQ(johab, p.Text);
  EXPECT_EQ(0, p.Result);
  p = Prepare(johab, 1, ftTrueType);
  EXPECT_EQ(ks, p.Text);
  EXPECT_EQ(1, p.Result);
  EXPECT_EQ(ks, Prepare(ks, 0, ftTrueType).Text);
  EXPECT_EQ("\xB0\xA1 \xB0\xA1", Prepare(ks, 0, ftTrueType, true).Text);  // Hanja as its reading
  EXPECT_EQ(ks, Prepare(ks, 2, ftTrueType, true).Text);                   // never in an ASCII document
  // A Mix document decides each line: this Johab line goes to KS for a window font.
  p = Prepare(johab, 3, ftTrueType);
  EXPECT_EQ(ks, p.Text);
  EXPECT_EQ(1, p.LineCode);
}

TEST(GetStrHanCode, ShiftJisLinesGoThroughTheKanjiTable) {
  test::TempFolder home;
  std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl", home.File("kanji.tbl"));
  setenv("LUMORA_HOME", home.Path().c_str(), 1);
  ASSERT_TRUE(SharedKanjiTable());
  // 日 converts; the kept kanji 卸 keeps its bytes, and a bitmap font gets them unconverted too.
  Prepared p = Prepare("\x93\xFA\x89\xB5", 4, ftTrueType);
  EXPECT_EQ(0, p.Result);
  EXPECT_EQ(4, p.LineCode);
  EXPECT_EQ("\xEC\xED\x89\xB5", p.Text);
  std::string utf8;
  AppendKsLineAsUtf8(utf8, reinterpret_cast<const unsigned char*>(p.Text.data()), 4, true);
  EXPECT_EQ("日卸", utf8);
  EXPECT_EQ("\x89\xB5", Prepare("\x93\xFA\x89\xB5", 4, ftBitmap16).Text.substr(2));
  unsetenv("LUMORA_HOME");
}

TEST(AppendKsLineAsUtf8, KeepsEveryCell) {
  const std::string text = "a\xB0\xA1\xAD\xA1\xB0";  // a, 가, a private code, a lone lead byte
  std::string utf8;
  AppendKsLineAsUtf8(utf8, reinterpret_cast<const unsigned char*>(text.data()), int(text.size()), false);
  EXPECT_EQ("a가\uFFFD\uFFFD", utf8);
  utf8.clear();
  AppendSingleByteLineAsUtf8(utf8, reinterpret_cast<const unsigned char*>("\xC9\xCD\xBB"), 3);
  EXPECT_EQ("╔═╗", utf8);
}

}  // namespace
}  // namespace lumora
