// Bitmap fonts: the font files of the 16-dot and 24-dot sets, one set loaded at a time for
// every view, and the glyph of each character (Hangul composed from jamo glyphs).
#pragma once
#include <array>
#include <string>

namespace lumora {

// The bitmap fonts are the 24-dot set (else the 16-dot set). Loading a set that one of its
// files refuses turns it off.
extern bool BitmapFont24;

// One glyph: rows from top to bottom, (width + 7) / 8 bytes a row, most significant bit the
// leftmost pixel, a set bit is ink (it takes the text colour, a clear bit the background).
// Full-width cells are 16 x 16 or 24 x 24, half-width cells 8 x 16 or 12 x 24.
struct TGlyphImage {
  int width = 16;
  int height = 16;
  std::array<unsigned char, 72> bits{};

  int BytesPerRow() const { return (width + 7) / 8; }
};

// Loads the jamo, half-width, symbol and special files for the current BitmapFont24. When one
// of them is refused, BitmapFont24 becomes false and all four come from the built-in 16-dot
// set. Creates the glyph context and marks the Hanja file as not yet read. Returns 1.
int LoadBitmapFonts(const std::string& jamoPath, const std::string& halfWidthPath, const std::string& symbolPath,
                    const std::string& specialPath);

// The single-file readers (the shell reloads the current files through them). A missing file
// of the 16-dot set is replaced by its built-in counterpart; a missing file of the 24-dot set,
// or a file of a size its role does not allow, makes the whole set fall back to the built-in
// 16-dot fonts (BitmapFont24 off). False when the whole set fell back.
bool LoadJamoFont(const std::string& path);
bool LoadHalfWidthFont(const std::string& path);
bool LoadSymbolFont(const std::string& path);
bool LoadSpecialFont(const std::string& path);

// Registers the Hanja font file: 1 when it exists (the path is kept), 0 otherwise (no Hanja
// font: Hanja are drawn as their Hangul readings). The file is read at the first Hanja drawn.
int SetHanjaFont(const std::string& path);

// Whether the glyph context exists (fonts were loaded and not freed since).
bool BitmapFontsLoaded();
void FreeBitmapFonts();

// A number that changes whenever any glyph may have changed (a load, a reader, a Hanja font):
// drawing code that keeps images of glyphs drops them when it differs from the one it saw.
unsigned BitmapGlyphGeneration();

// Glyphs of the loaded set; an index outside its file gives glyph 0.
TGlyphImage HalfWidthGlyph(unsigned char byte);
TGlyphImage HangulGlyph(unsigned johab);         // composed from the three jamo glyphs
TGlyphImage SymbolGlyph(unsigned johab);         // first byte D9..DE
TGlyphImage HanjaGlyph(unsigned johab);          // first byte E0..F9; the reading without a file
TGlyphImage SpecialGlyph(unsigned char second);  // D4 80..D4 FF by the second byte
TGlyphImage KanjiGlyph(int position);            // built-in 16 x 16 kanji, 0..16

// The glyph of a double-byte character of a Johab line as the text drawing picks it:
// D9 E6 is shown as DC CF; in the 16-dot set a line of code 4 shows the kept kanji from the
// built-in glyphs; then D4 80..FF special, D9..DE symbol, E0..F9 Hanja, else Hangul.
TGlyphImage DoubleByteGlyph(unsigned code, int lineCode);

}  // namespace lumora
