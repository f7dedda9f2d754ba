/*
 * Recognises a jamo font file by its exact size and turns a Johab syllable into one glyph number
 * per jamo. DecodeJohabJamo maps the code's three 5-bit fields to contiguous jamo indexes.
 * SelectJamoGlyphs then reads the layout's table to pick a set for each jamo, and numbers the
 * glyph within its part.
 */
#include "engine/bitmap_font_layout.h"

namespace lumora {
namespace {

constexpr unsigned char X = 255;  // entry never used (initial indexes stop at 19)

constexpr unsigned char kTable844[6 * 22] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0,  // A
    6, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5,  // B
    1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, X, X,  // C
    3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, X, X,  // D
    3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1,  // E
    3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1,  // F
};

constexpr unsigned char kTable723[6 * 22] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 3, 3, 3, 2, 1, 3, 0,  // A
    5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 6, 6, 6, 5, 5, 6, 6, 6, 5, 5, 6, 4,  // B
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, X, X,  // C
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, X, X,  // D
    2, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0, 1, 1, 2, 2, 1, 1, 1, 2, 2, 1, 1,  // E
    2, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0, 1, 1, 2, 2, 1, 1, 1, 2, 2, 1, 1,  // F
};

constexpr unsigned char kTable1023[6 * 22] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0,  // A
    6, 5, 5, 5, 5, 5, 5, 5, 5, 6, 8, 8, 8, 6, 7, 9, 9, 9, 7, 6, 9, 5,  // B
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, X, X,  // C
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, X, X,  // D
    2, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0, 1, 1, 2, 2, 1, 1, 1, 2, 2, 1, 1,  // E
    2, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0, 1, 1, 2, 2, 1, 1, 1, 2, 2, 1, 1,  // F
};

// Fields: size, glyphBytes, initial, medial and final sets, blanksStored, table. Each size is the
// glyph count times glyphBytes: 10496 = (10 x 20 + 2 x 22 + 3 x 28) x 32. Without stored blanks
// each set has one glyph fewer, as 11008 = (360 - 16) x 32.
constexpr TJamoLayout kLayouts[] = {
    {10496, 32, 10, 2, 3, true, kTable1023},  {11008, 32, 8, 4, 4, false, kTable844},
    {11520, 32, 8, 4, 4, true, kTable844},    {18432, 72, 7, 2, 3, false, kTable723},
    {22536, 72, 10, 2, 3, false, kTable1023}, {23616, 72, 10, 2, 3, true, kTable1023},
    {25920, 72, 8, 4, 4, true, kTable844},
};

// Rows A and B start at 0 and 22, C and D at 44 and 66, E and F at 88 and 110.
constexpr int kRowA = 0, kRowC = 44, kRowE = 88, kRowLength = 22;

}  // namespace

const TJamoLayout* FindJamoLayout(long fileSize, bool font24) {
  // A 16-dot file is never larger than 15,000 bytes, a 24-dot file always is.
  if ((fileSize > 15000) != font24) return nullptr;
  for (const TJamoLayout& layout : kLayouts)
    if (layout.fileSize == fileSize) return &layout;
  return nullptr;
}

const TJamoLayout& BuiltinJamoLayout() { return kLayouts[2]; }

TJamoIndexes DecodeJohabJamo(unsigned johab) {
  const int initialField = johab >> 10 & 31, medialField = johab >> 5 & 31, finalField = johab & 31;
  TJamoIndexes jamo{0, 0, 0};
  if (initialField >= 2 && initialField <= 20) jamo.initial = initialField - 1;
  // Valid medial fields come in four runs, each shifted to continue the count: 3..7 give 1..5,
  // 10..15 give 6..11, 18..23 give 12..17 and 26..29 give 18..21.
  if (medialField >= 3 && medialField <= 7) jamo.medial = medialField - 2;
  else if (medialField >= 10 && medialField <= 15) jamo.medial = medialField - 4;
  else if (medialField >= 18 && medialField <= 23) jamo.medial = medialField - 6;
  else if (medialField >= 26 && medialField <= 29) jamo.medial = medialField - 8;
  // Final fields skip 18: 2..17 give 1..16 and 19..29 give 17..27.
  if (finalField >= 2 && finalField <= 17) jamo.final = finalField - 1;
  else if (finalField >= 19 && finalField <= 29) jamo.final = finalField - 2;
  return jamo;
}

TJamoGlyphs SelectJamoGlyphs(const TJamoLayout& layout, TJamoIndexes jamo) {
  // When the syllable has a final, `has` picks the second row of each pair (B, D, F). For example,
  // kTable844 with medial 1 gives initial set 0 without a final and set 5 with one.
  const int has = jamo.final != 0 ? 1 : 0;
  const unsigned char* table = layout.table;
  const int initialSet = table[kRowA + kRowLength * has + jamo.medial];
  const int medialSet = table[kRowC + kRowLength * has + jamo.initial];
  const int finalSet = table[kRowE + kRowLength * has + jamo.medial];
  return {initialSet * kInitialGlyphs + jamo.initial, medialSet * kMedialGlyphs + jamo.medial,
          has ? finalSet * kFinalGlyphs + jamo.final : -1};
}

}  // namespace lumora
