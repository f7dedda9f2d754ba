/*
 * Tests for loading and selecting bitmap font glyphs: recognising jamo files by exact size,
 * decoding Johab syllables into jamo indexes, and picking a glyph set for each part of a syllable.
 * It also covers the half-width, symbol, special, Hanja and kept-kanji glyphs, and how missing or
 * wrong-sized files fall back to the built-in set. Most font files here are built by MarkedGlyphs
 * or MarkedJamoFile, so every stored glyph carries its own index plus one, and reading that mark
 * back with Mark shows exactly which stored glyph a lookup reached. The fixture resets the global
 * BitmapFont24 flag and the Hanja font around each test and keeps its files in a per-process
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/bitmap_font.h"
#include "engine/bitmap_font_layout.h"
#include "engine/kanji_table.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// `count` glyphs of `glyphBytes` bytes; glyph k carries the mark k + 1 in its first two bytes.
Bytes MarkedGlyphs(int count, int glyphBytes) {
  // Glyphs start zero-filled, and each mark is k + 1 rather than k, so glyph 0 reads as 1 and a
  // mark of 0 means the bytes did not come from a stored glyph. For example, glyph 255 of 16-byte
  // glyphs gets bytes 4080 and 4081 set to 0x01 and 0x00, which reads back as 256.
  Bytes bytes(size_t(count) * glyphBytes, 0);
  for (int k = 0; k < count; ++k) {
    bytes[size_t(k) * glyphBytes] = (unsigned char)((k + 1) >> 8);
    bytes[size_t(k) * glyphBytes + 1] = (unsigned char)(k + 1);
  }
  return bytes;
}

// Reads the 16-bit big-endian value at `byte` and `byte + 1`; bytes 0, 2 and 4 give the initial,
// medial and final marks of a composed jamo glyph.
int Mark(const TGlyphImage& glyph, int byte = 0) {
  return glyph.bits[size_t(byte)] << 8 | glyph.bits[size_t(byte) + 1];
}

// Two glyphs match only when their size and all their bits match, so a glyph of another width
// never compares equal.
bool SameGlyph(const TGlyphImage& a, const TGlyphImage& b) {
  return a.width == b.width && a.height == b.height && a.bits == b.bits;
}

class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adding the process id to the folder name keeps concurrent test processes out of each other's
    // files.
    folder_ = fs::temp_directory_path() / ("lumora_bitmap_font_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // Tests switch to the 24-dot set or load a Hanja font, and this global state would otherwise
    // carry over into the next test.
    BitmapFont24 = false;
    SetHanjaFont("");
  }
  void TearDown() override {
    BitmapFont24 = false;
    SetHanjaFont("");
    // Resets the global font state before the folder holding this test's font files is removed.
    LoadBitmapFonts("", "", "", "");
    fs::remove_all(folder_);
  }

  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  // This path is never written, so it always stands for a file that does not exist.
  std::string Missing() const { return (folder_ / "missing").string(); }

  // The built-in set, as every missing 16-dot file gives it.
  void LoadBuiltin() {
    BitmapFont24 = false;
    LoadBitmapFonts(Missing(), Missing(), Missing(), Missing());
  }

  fs::path folder_;
};

// Jamo file of layout 8, 4, 4 whose stored glyphs carry marks: the initial part in bytes 0-1,
// the medial part in bytes 2-3, the final part in bytes 4-5 (stored glyph k of a part: k + 1).
Bytes MarkedJamoFile(int glyphBytes, bool blanks) {
  // For each part, the stored glyph count is sets × (glyphs per set − 1) when blanks are not
  // stored. For 32-byte glyphs that gives 8×19 + 4×21 + 4×27 = 344 glyphs, or 11,008 bytes; with
  // blanks and 72 bytes, 8×20 + 4×22 + 4×28 = 360 glyphs, or 25,920 bytes.
  Bytes file;
  const int perSet[3] = {kInitialGlyphs, kMedialGlyphs, kFinalGlyphs};
  const int sets[3] = {8, 4, 4};
  for (int part = 0; part < 3; ++part) {
    const int stored = sets[part] * (perSet[part] - (blanks ? 0 : 1));
    Bytes glyphs(size_t(stored) * glyphBytes, 0);
    // Only the low byte of each part's pair is written, so every mark must stay at or below 255;
    // the largest part here holds 160 glyphs.
    for (int k = 0; k < stored; ++k) glyphs[size_t(k) * glyphBytes + 2 * part + 1] = (unsigned char)(k + 1);
    file.insert(file.end(), glyphs.begin(), glyphs.end());
  }
  return file;
}

TEST(JamoLayoutTest, RecognisedByExactSizeAndDotSet) {
  struct Case {
    long size;
    bool font24;
    int initialSets, medialSets, finalSets;
    bool blanks;
  };
  const Case accepted[] = {{10496, false, 10, 2, 3, true}, {11008, false, 8, 4, 4, false},
                           {11520, false, 8, 4, 4, true},  {18432, true, 7, 2, 3, false},
                           {22536, true, 10, 2, 3, false}, {23616, true, 10, 2, 3, true},
                           {25920, true, 8, 4, 4, true}};
  for (const Case& c : accepted) {
    const TJamoLayout* layout = FindJamoLayout(c.size, c.font24);
    ASSERT_NE(layout, nullptr) << c.size;
    EXPECT_EQ(layout->glyphBytes, c.font24 ? 72 : 32);
    EXPECT_EQ(layout->initialSets, c.initialSets);
    EXPECT_EQ(layout->medialSets, c.medialSets);
    EXPECT_EQ(layout->finalSets, c.finalSets);
    EXPECT_EQ(layout->blanksStored, c.blanks);
    const int skipped = c.blanks ? 0 : 1;
    // A layout's file size is the sum of its sets times glyphs per set, times the glyph size. For
    // example, 10,496 with blanks is (10×20 + 2×22 + 3×28) × 32 = 328 × 32.
    EXPECT_EQ(long(c.initialSets * (20 - skipped) + c.medialSets * (22 - skipped) + c.finalSets * (28 - skipped)) *
                  layout->glyphBytes,
              c.size);
    // Sizes of the other dot set are refused.
    EXPECT_EQ(FindJamoLayout(c.size, !c.font24), nullptr) << c.size;
  }
  // These are sizes one byte off an accepted size, plus sizes that belong to no layout; neither
  // dot set accepts them.
  for (long size : {0L, 11009L, 11519L, 15000L, 25919L, 351936L}) {
    EXPECT_EQ(FindJamoLayout(size, false), nullptr) << size;
    EXPECT_EQ(FindJamoLayout(size, true), nullptr) << size;
  }
}

// Runs all 20 initials and 22 medials with the first, second and last final. Each selected glyph
// must fall inside its part, and only final 0, meaning no final consonant, selects −1.
TEST(JamoLayoutTest, EverySyllableSelectsGlyphsInsideItsParts) {
  for (long size : {10496L, 11008L, 11520L, 18432L, 22536L, 23616L, 25920L}) {
    const TJamoLayout& layout = *FindJamoLayout(size, size > 15000);
    for (int initial = 0; initial < 20; ++initial)
      for (int medial = 0; medial < 22; ++medial)
        for (int final : {0, 1, 27}) {
          const TJamoGlyphs glyphs = SelectJamoGlyphs(layout, {initial, medial, final});
          EXPECT_LT(glyphs.initial, layout.initialSets * kInitialGlyphs);
          EXPECT_LT(glyphs.medial, layout.medialSets * kMedialGlyphs);
          EXPECT_LT(glyphs.final, layout.finalSets * kFinalGlyphs);
          EXPECT_EQ(glyphs.final < 0, final == 0);
        }
  }
}

// A Johab code has bit 15 set, the initial field in bits 10–14, the medial in bits 5–9 and the
// final in bits 0–4. For example, {2, 3, 1} gives 0x8000 | 0x800 | 0x60 | 1 = 0x8861, which is 가
// and decodes to {1, 1, 0}.
TEST(JamoLayoutTest, DecodesJohabFields) {
  struct Case {
    int initialField, medialField, finalField;
    TJamoIndexes expected;
  };
  const Case cases[] = {
      {2, 3, 1, {1, 1, 0}},     {20, 7, 2, {19, 5, 1}},   {21, 8, 17, {0, 0, 16}}, {1, 10, 18, {0, 6, 0}},
      {0, 15, 19, {0, 11, 17}}, {3, 18, 29, {2, 12, 27}}, {4, 23, 30, {3, 17, 0}}, {5, 26, 31, {4, 18, 0}},
      {6, 29, 0, {5, 21, 0}},   {7, 30, 16, {6, 0, 15}},  {8, 2, 3, {7, 0, 2}},    {9, 9, 3, {8, 0, 2}},
  };
  for (const Case& c : cases) {
    const unsigned code =
        0x8000u | unsigned(c.initialField) << 10 | unsigned(c.medialField) << 5 | unsigned(c.finalField);
    const TJamoIndexes jamo = DecodeJohabJamo(code);
    EXPECT_EQ(jamo.initial, c.expected.initial) << std::hex << code;
    EXPECT_EQ(jamo.medial, c.expected.medial) << std::hex << code;
    EXPECT_EQ(jamo.final, c.expected.final) << std::hex << code;
  }
}

TEST(JamoLayoutTest, SelectsSetsOfLayout844) {
  // 11,520 bytes is the 16-dot 8-4-4 layout with blanks stored, so a glyph index is set × glyphs
  // per set + jamo index.
  const TJamoLayout& layout = *FindJamoLayout(11520, false);
  // 가: initial set 0 (row A at medial 1), medial set 0 (row C at initial 1), no final.
  TJamoGlyphs ga = SelectJamoGlyphs(layout, DecodeJohabJamo(0x8861));
  EXPECT_EQ(ga.initial, 0 * 20 + 1);
  EXPECT_EQ(ga.medial, 0 * 22 + 1);
  EXPECT_EQ(ga.final, -1);
  // 각: initial set 5 (row B), medial set 2 (row D), final set 0 (row F).
  TJamoGlyphs gak = SelectJamoGlyphs(layout, DecodeJohabJamo(0x8862));
  EXPECT_EQ(gak.initial, 5 * 20 + 1);
  EXPECT_EQ(gak.medial, 2 * 22 + 1);
  EXPECT_EQ(gak.final, 0 * 28 + 1);
  // 뷁 (ㅂ ㅞ ㄺ): initial set 7, medial set 3, final set 2 (row F at ㅞ).
  TJamoGlyphs bwel = SelectJamoGlyphs(layout, {8, 16, 9});
  EXPECT_EQ(bwel.initial, 7 * 20 + 8);
  EXPECT_EQ(bwel.medial, 3 * 22 + 16);
  EXPECT_EQ(bwel.final, 2 * 28 + 9);
}

TEST_F(BitmapFontTest, ComposesSyllablesFromAJamoFileWithoutBlanks) {
  // Without blanks, stored glyph s × (n − 1) + j − 1 carries the mark s × (n − 1) + j. For 가, the
  // initial is set 0 and jamo 1, giving mark 1.
  const Bytes file = MarkedJamoFile(32, false);
  ASSERT_EQ(file.size(), 11008u);
  LoadBitmapFonts(Write("marked.han", file), Missing(), Missing(), Missing());
  // Stored glyph of set s, jamo j (j >= 1) without blanks: s * (glyphs per set - 1) + j - 1.
  const TGlyphImage ga = HangulGlyph(0x8861);
  EXPECT_EQ(Mark(ga, 0), 0 * 19 + 1);
  EXPECT_EQ(Mark(ga, 2), 0 * 21 + 1);
  EXPECT_EQ(Mark(ga, 4), 0);
  const TGlyphImage gak = HangulGlyph(0x8862);
  EXPECT_EQ(Mark(gak, 0), 5 * 19 + 1);
  EXPECT_EQ(Mark(gak, 2), 2 * 21 + 1);
  EXPECT_EQ(Mark(gak, 4), 0 * 27 + 1);
  // The blank glyphs were created in memory: a code without jamo draws nothing.
  EXPECT_TRUE(SameGlyph(HangulGlyph(0x8441), TGlyphImage{}));
  EXPECT_EQ(HangulGlyph(0x8441).width, 16);
}

TEST_F(BitmapFontTest, ComposesSyllablesFromA24DotJamoFileWithBlanks) {
  // With blanks stored the index is s × n + j, and the mark adds one more: for 각, the initial
  // gives 5 × 20 + 1 + 1.
  BitmapFont24 = true;
  const Bytes file = MarkedJamoFile(72, true);
  ASSERT_EQ(file.size(), 25920u);
  // Only the jamo file is loaded here, with the flag already set to the 24-dot set; the flag must
  // still be on afterwards.
  LoadJamoFont(Write("Han.h24", file));
  ASSERT_TRUE(BitmapFont24);
  const TGlyphImage gak = HangulGlyph(0x8862);
  EXPECT_EQ(gak.width, 24);
  EXPECT_EQ(gak.height, 24);
  EXPECT_EQ(Mark(gak, 0), 5 * 20 + 1 + 1);
  EXPECT_EQ(Mark(gak, 2), 2 * 22 + 1 + 1);
  EXPECT_EQ(Mark(gak, 4), 0 * 28 + 1 + 1);
}

TEST_F(BitmapFontTest, BuiltinSetHasRealGlyphs) {
  LoadBuiltin();
  // A default image is 16 wide, so the 8-dot blank is built by changing only the width.
  const TGlyphImage blank16, blank8 = [] {
    TGlyphImage image;
    image.width = 8;
    return image;
  }();
  EXPECT_FALSE(SameGlyph(HangulGlyph(0x8861), blank16));
  EXPECT_FALSE(SameGlyph(HangulGlyph(0x8861), HangulGlyph(0x8862)));
  EXPECT_FALSE(SameGlyph(HalfWidthGlyph('A'), blank8));
  // The space is the one half-width character expected to be blank in the built-in set.
  EXPECT_TRUE(SameGlyph(HalfWidthGlyph(' '), blank8));
  EXPECT_FALSE(SameGlyph(SymbolGlyph(0xD932), blank16));
}

TEST_F(BitmapFontTest, WrongSizedFileMakesTheWholeSetBuiltin) {
  LoadBuiltin();
  const TGlyphImage builtinGa = HangulGlyph(0x8861), builtinA = HalfWidthGlyph('A');
  // 256 glyphs of 16 bytes, 4,096 bytes in all: a valid 16-dot half-width file that is
  // nevertheless dropped in the cases below.
  const std::string halfWidth = Write("my.eng", MarkedGlyphs(256, 16));

  // 16-dot: a jamo file of 11,009 bytes takes the other files with it.
  LoadBitmapFonts(Write("bad.han", Bytes(11009, 0xFF)), halfWidth, Missing(), Missing());
  EXPECT_TRUE(SameGlyph(HangulGlyph(0x8861), builtinGa));
  EXPECT_TRUE(SameGlyph(HalfWidthGlyph('A'), builtinA));

  // A good jamo file but a wrong-sized symbol file: the good files are dropped too.
  LoadBitmapFonts(Write("good.han", MarkedJamoFile(32, false)), halfWidth, Write("bad.ksg", Bytes(33695, 1)),
                  Missing());
  EXPECT_TRUE(SameGlyph(HangulGlyph(0x8861), builtinGa));
  EXPECT_TRUE(SameGlyph(HalfWidthGlyph('A'), builtinA));

  // A 24-dot jamo layout is refused by the 16-dot set.
  EXPECT_FALSE(LoadJamoFont(Write("big.han", MarkedJamoFile(72, true))));
  EXPECT_TRUE(SameGlyph(HangulGlyph(0x8861), builtinGa));
}

TEST_F(BitmapFontTest, MissingFileOfThe16DotSetIsReplacedAlone) {
  LoadBuiltin();
  const TGlyphImage builtinGa = HangulGlyph(0x8861);
  // Only the half-width file exists. In the 16-dot set it is used on its own while the three
  // missing files fall back to the built-in set, and glyph 255 reads mark 256.
  LoadBitmapFonts(Missing(), Write("my.eng", MarkedGlyphs(256, 16)), Missing(), Missing());
  EXPECT_TRUE(SameGlyph(HangulGlyph(0x8861), builtinGa));
  const TGlyphImage a = HalfWidthGlyph('A');
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 16);
  EXPECT_EQ(Mark(a), 'A' + 1);
  EXPECT_EQ(Mark(HalfWidthGlyph(255)), 256);
}

TEST_F(BitmapFontTest, The24DotSetNeedsEveryFileOfItsExactSize) {
  LoadBuiltin();
  const TGlyphImage builtinGa = HangulGlyph(0x8861);
  const std::string jamo = Write("Han.h24", MarkedJamoFile(72, true));
  // The 24-dot sizes: 1,053 symbol glyphs and 128 special glyphs of 72 bytes each, plus a
  // half-width file of 256 × 48 = 12,288 bytes.
  const std::string symbols = Write("ksg.k24", MarkedGlyphs(1053, 72));
  const std::string special = Write("spc.s24", MarkedGlyphs(128, 72));

  BitmapFont24 = true;
  LoadBitmapFonts(jamo, Write("eng.e24", MarkedGlyphs(256, 48)), symbols, special);
  ASSERT_TRUE(BitmapFont24);
  const TGlyphImage a = HalfWidthGlyph('A');
  EXPECT_EQ(a.width, 12);
  EXPECT_EQ(a.height, 24);
  EXPECT_EQ(a.BytesPerRow(), 2);
  EXPECT_EQ(Mark(a), 'A' + 1);
  // In the 24-dot set the special glyphs are all the file's.
  EXPECT_EQ(Mark(SpecialGlyph(0x80)), 1);
  EXPECT_EQ(Mark(SpecialGlyph(0xFF)), 128);

  // The wrong sizes are one byte short, one byte long, and the 16-dot half-width size. Each one
  // clears BitmapFont24 and brings back the built-in 16-dot Hangul.
  for (const Bytes& wrong : {Bytes(12287, 0), Bytes(12289, 0), Bytes(4096, 0)}) {
    BitmapFont24 = true;
    LoadBitmapFonts(jamo, Write("eng.e24", wrong), symbols, special);
    EXPECT_FALSE(BitmapFont24) << wrong.size();
    EXPECT_TRUE(SameGlyph(HangulGlyph(0x8861), builtinGa)) << wrong.size();
  }
  // A missing file of the 24-dot set also takes the built-in 16-dot set.
  BitmapFont24 = true;
  LoadBitmapFonts(jamo, Missing(), symbols, special);
  EXPECT_FALSE(BitmapFont24);
  EXPECT_EQ(HangulGlyph(0x8861).width, 16);
}

TEST_F(BitmapFontTest, SymbolGlyphIndexes) {
  LoadBitmapFonts(Missing(), Missing(), Write("my.ksg", MarkedGlyphs(1053, 32)), Missing());
  struct Case {
    unsigned code;
    int glyph;
  };
  // In row D9, trail bytes 0x31–0x7E give glyphs 0–77 and 0x91 continues at 78, so the gap between
  // those trail ranges takes no glyphs.
  const Case cases[] = {
      {0xD931, 0},    {0xD932, 1},   {0xD97E, 77},   {0xD991, 78},   {0xD9FE, 187}, {0xD9E6, 163},
      {0xDA31, 163},  {0xDAA1, 257}, {0xDA91, 241},  {0xDB31, 351},  {0xDC31, 513}, {0xDD31, 701},
      {0xDE31, 878},  {0xDE7E, 955}, {0xDE91, 956},  {0xDE98, 963},  {0xDE99, 0},   {0xDEA1, 972},
      {0xDEC1, 1004}, {0xDEC2, 0},   {0xDED1, 1020}, {0xDEF1, 1052}, {0xDEF2, 0},   {0xDEFE, 0},
  };
  // Marks are glyph + 1. The cases that expect glyph 0 are codes outside the table, which fall
  // back to the file's first glyph.
  for (const Case& c : cases) EXPECT_EQ(Mark(SymbolGlyph(c.code)), c.glyph + 1) << std::hex << c.code;
  // The drawing shows D9 E6 as DC CF.
  EXPECT_EQ(Mark(DoubleByteGlyph(0xD9E6, 0)), 0xCF + 446 + 1);
  EXPECT_EQ(Mark(DoubleByteGlyph(0xDA31, 0)), 163 + 1);
}

TEST_F(BitmapFontTest, SpecialGlyphsKeepTheProgramsOwnFirstAndLast) {
  LoadBuiltin();
  // These are the built-in glyphs, taken before the file is loaded, to check that the file's own
  // first and last glyphs do not replace them.
  const TGlyphImage first = SpecialGlyph(0x80), last = SpecialGlyph(0xFF);
  LoadBitmapFonts(Missing(), Missing(), Missing(), Write("my.spc", MarkedGlyphs(128, 32)));
  EXPECT_TRUE(SameGlyph(SpecialGlyph(0x80), first));
  EXPECT_TRUE(SameGlyph(SpecialGlyph(0xFF), last));
  // Code 0x81 reads mark 2, the file's glyph 1.
  EXPECT_EQ(Mark(SpecialGlyph(0x81)), 2);
  EXPECT_EQ(Mark(DoubleByteGlyph(0xD4FE, 0)), 127);
  // Outside the special area: glyph 0; D4 with a low second byte is a Hangul code.
  EXPECT_TRUE(SameGlyph(SpecialGlyph(0x10), first));
  EXPECT_TRUE(SameGlyph(DoubleByteGlyph(0xD47F, 0), HangulGlyph(0xD47F)));
}

TEST_F(BitmapFontTest, HanjaFromTheFileByIndex) {
  LoadBuiltin();
  // Each lead byte covers 188 glyphs, from trail 0x31–0x7E and 0x91–0xFE. Leads E0 to F9 give 26 ×
  // 188 = 4,888, so 0xF9FE is the last glyph, 4887. Trails 0x80 and 0x30 fall outside and give
  // glyph 0.
  ASSERT_EQ(SetHanjaFont(Write("Hanja.fnt", MarkedGlyphs(4888, 32))), 1);
  struct Case {
    unsigned code;
    int glyph;
  };
  const Case cases[] = {{0xE031, 0},   {0xE07E, 77},   {0xE091, 78}, {0xE0FE, 187},
                        {0xE131, 188}, {0xF9FE, 4887}, {0xE080, 0},  {0xE030, 0}};
  for (const Case& c : cases) EXPECT_EQ(Mark(HanjaGlyph(c.code)), c.glyph + 1) << std::hex << c.code;
  // DoubleByteGlyph sends a Hanja code to the same glyph as HanjaGlyph: 0xE131 is index 188, mark
  // 189.
  EXPECT_EQ(Mark(DoubleByteGlyph(0xE131, 0)), 189);
}

TEST_F(BitmapFontTest, ShortOrLongHanjaFileNeverReadsPastItsGlyphs) {
  LoadBuiltin();
  Bytes shortFile = MarkedGlyphs(100, 32);
  shortFile.resize(shortFile.size() + 7, 0xAA);  // and a torn last glyph
  SetHanjaFont(Write("Hanja.fnt", shortFile));
  // 0xE094 is 0x94 − 0x91 + 78 = 81, within the file's 100 whole glyphs. 0xE0A7 is 22 + 78 = 100,
  // the torn glyph, so it reads glyph 0.
  EXPECT_EQ(Mark(HanjaGlyph(0xE094)), 82);  // index 81 is inside
  EXPECT_EQ(Mark(HanjaGlyph(0xE0A7)), 1);   // index 100 is torn: glyph 0
  EXPECT_EQ(Mark(HanjaGlyph(0xF9FE)), 1);

  Bytes longFile = MarkedGlyphs(5000, 32);
  // Glyphs beyond 4,888 are ignored; the last Hanja still reads index 4887.
  SetHanjaFont(Write("Hanja.fnt", longFile));
  EXPECT_EQ(Mark(HanjaGlyph(0xF9FE)), 4888);

  // An empty file draws blanks.
  SetHanjaFont(Write("Hanja.fnt", Bytes()));
  EXPECT_TRUE(SameGlyph(HanjaGlyph(0xE031), TGlyphImage{}));
}

TEST_F(BitmapFontTest, WithoutHanjaFontHanjaShowTheirReadings) {
  LoadBuiltin();
  // SetHanjaFont returns 0 for a missing file and 1 for a usable one.
  EXPECT_EQ(SetHanjaFont(Missing()), 0);
  EXPECT_TRUE(SameGlyph(HanjaGlyph(0xE031), HangulGlyph(0x8861)));  // first Hanja: 가
  EXPECT_TRUE(SameGlyph(HanjaGlyph(0xF9FE), HangulGlyph(0xD3A9)));  // last Hanja: 힐
  EXPECT_TRUE(SameGlyph(DoubleByteGlyph(0xE031, 0), HangulGlyph(0x8861)));
  // A Hanja font that vanished before the first Hanja was drawn: readings too.
  const std::string path = Write("Hanja.fnt", MarkedGlyphs(4888, 32));
  EXPECT_EQ(SetHanjaFont(path), 1);
  fs::remove(path);
  EXPECT_TRUE(SameGlyph(HanjaGlyph(0xE031), HangulGlyph(0x8861)));
}

TEST_F(BitmapFontTest, KeptKanjiUseTheBuiltinGlyphsInShiftJisLinesOfThe16DotSet) {
  LoadBuiltin();
  // The kept-kanji table gives positions; a code outside it returns −1.
  EXPECT_EQ(KeptKanjiPosition(0x89B5), 0);
  EXPECT_EQ(KeptKanjiPosition(0x9867), 16);
  EXPECT_EQ(KeptKanjiPosition(0x89B6), -1);
  // The second argument selects the line's code. With 4, a Shift-JIS line, the kept kanji draws
  // its built-in glyph; with 0 the same bytes draw as a Hangul code.
  EXPECT_TRUE(SameGlyph(DoubleByteGlyph(0x9867, 4), KanjiGlyph(16)));
  EXPECT_TRUE(SameGlyph(DoubleByteGlyph(0x9867, 0), HangulGlyph(0x9867)));
  // Positions outside the kept-kanji table, 17 and −1 here, fall back to kanji glyph 0, which is
  // not blank.
  EXPECT_TRUE(SameGlyph(KanjiGlyph(17), KanjiGlyph(0)));
  EXPECT_TRUE(SameGlyph(KanjiGlyph(-1), KanjiGlyph(0)));
  EXPECT_FALSE(SameGlyph(KanjiGlyph(0), TGlyphImage{}));
}

TEST_F(BitmapFontTest, ShippedFontFilesAreAccepted) {
  // These are the shipped font files, which must match the exact sizes the loaders require. Both
  // Hanja files hold 4,888 glyphs, of 72 and 32 bytes.
  const std::string data = LUMORA_SOURCE_DATA;
  BitmapFont24 = true;
  LoadBitmapFonts(data + "/24dot/Han.h24", data + "/24dot/eng.e24", data + "/24dot/ksg.k24", data + "/24dot/spc.s24");
  EXPECT_TRUE(BitmapFont24);
  EXPECT_EQ(fs::file_size(data + "/24dot/Hanja.j24"), 4888u * 72);
  EXPECT_EQ(fs::file_size(data + "/Hanja.fnt"), 4888u * 32);
  EXPECT_EQ(SetHanjaFont(data + "/24dot/Hanja.j24"), 1);
  EXPECT_EQ(HanjaGlyph(0xE031).width, 24);
  EXPECT_FALSE(SameGlyph(HanjaGlyph(0xE031), HangulGlyph(0x8861)));
}

TEST_F(BitmapFontTest, GlyphContextAndGeneration) {
  // The generation counter changes on a full load and again when one file is replaced. This lets a
  // caller see that glyphs it holds are out of date.
  FreeBitmapFonts();
  EXPECT_FALSE(BitmapFontsLoaded());
  const unsigned before = BitmapGlyphGeneration();
  LoadBuiltin();
  EXPECT_TRUE(BitmapFontsLoaded());
  const unsigned loaded = BitmapGlyphGeneration();
  EXPECT_NE(loaded, before);
  LoadHalfWidthFont(Missing());
  EXPECT_NE(BitmapGlyphGeneration(), loaded);
  FreeBitmapFonts();
  EXPECT_FALSE(BitmapFontsLoaded());
}

}  // namespace
}  // namespace lumora
