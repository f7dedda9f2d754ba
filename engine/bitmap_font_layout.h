// The jamo file layouts of the bitmap fonts and the decoding of a Johab syllable into the
// glyph of each jamo.
#pragma once

namespace lumora {

constexpr int kInitialGlyphs = 20;  // per set: blank, then the 19 initials in Johab order
constexpr int kMedialGlyphs = 22;   // blank, the 21 medials
constexpr int kFinalGlyphs = 28;    // blank, the 27 finals

// A layout, recognised by the exact size of the jamo file.
struct TJamoLayout {
  long fileSize;
  int glyphBytes;  // 32 (16 x 16) or 72 (24 x 24)
  int initialSets, medialSets, finalSets;
  bool blanksStored;  // without, glyph 0 of every set is not in the file and is all clear
  // Set selection: six rows of 22 entries indexed by a jamo index; A/B initial set by medial
  // (without/with final), C/D medial set by initial, E/F final set by medial.
  const unsigned char* table;
};

// The layout of a jamo file of this size for the 16-dot (font24 false) or 24-dot set, or null.
const TJamoLayout* FindJamoLayout(long fileSize, bool font24);

// The layout of the built-in jamo set (8, 4, 4 with blanks, 16-dot).
const TJamoLayout& BuiltinJamoLayout();

// Jamo indexes of a Johab syllable code (0 = none): initial 0..19, medial 0..21, final 0..27.
struct TJamoIndexes {
  int initial, medial, final;
};
TJamoIndexes DecodeJohabJamo(unsigned johab);

// The glyph numbers, within their parts, of the three jamo of a syllable; final is -1 when
// the syllable has no final (no final glyph is drawn).
struct TJamoGlyphs {
  int initial, medial, final;
};
TJamoGlyphs SelectJamoGlyphs(const TJamoLayout& layout, TJamoIndexes jamo);

}  // namespace lumora
