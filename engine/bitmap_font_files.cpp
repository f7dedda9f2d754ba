// Reading the bitmap font files, with the fallbacks to the built-in 16-dot set.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/own_file.h"
#include "engine/bitmap_font.h"
#include "engine/bitmap_font_state.h"

namespace lumora {

bool BitmapFont24 = false;

TBitmapFontState& FontState() {
  static TBitmapFontState state;
  return state;
}

namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

enum class TFontRead { Missing, Read, Refused };

// The bytes of a font file. Only a regular file is read: anything else at the name (a FIFO, a
// device) counts as missing; a file too large or unreadable is refused.
TFontRead ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::string text;
  if (!path.empty() && ReadOwnFile(path, text)) {
    bytes.assign(text.begin(), text.end());
    return TFontRead::Read;
  }
  return !path.empty() && (errno == EFBIG || errno == EIO) ? TFontRead::Refused : TFontRead::Missing;
}

void GlyphsChanged() { ++FontState().generation; }

// A refused file, or a missing one of the 24-dot set: the whole set becomes the built-in one.
bool UseBuiltinSet() {
  TBitmapFontState& state = FontState();
  BitmapFont24 = false;
  state.jamo = BuiltinJamo();
  state.halfWidth = BuiltinHalfWidth();
  state.symbols = BuiltinSymbols();
  state.special = BuiltinSpecial();
  GlyphsChanged();
  return false;
}

// A missing file: its built-in counterpart in the 16-dot set, the whole fallback in the 24-dot set.
template <typename Parts>
bool UseBuiltin(Parts& parts, Parts (*builtin)()) {
  if (BitmapFont24) return UseBuiltinSet();
  parts = builtin();
  GlyphsChanged();
  return true;
}

// Splits a jamo file into its three parts; without stored blanks, glyph 0 of each set stays clear.
void SplitJamoFile(const TJamoLayout& layout, const std::vector<unsigned char>& file, TJamoParts& parts) {
  const size_t glyph = size_t(layout.glyphBytes);
  struct Part {
    std::vector<unsigned char>* bytes;
    int sets, glyphsPerSet;
  };
  const Part order[] = {{&parts.initial, layout.initialSets, kInitialGlyphs},
                        {&parts.medial, layout.medialSets, kMedialGlyphs},
                        {&parts.final, layout.finalSets, kFinalGlyphs}};
  const int skipped = layout.blanksStored ? 0 : 1;
  size_t offset = 0;
  for (const Part& part : order) {
    part.bytes->assign(size_t(part.sets) * part.glyphsPerSet * glyph, 0);
    for (int set = 0; set < part.sets; ++set) {
      const size_t stored = size_t(part.glyphsPerSet - skipped) * glyph;
      const size_t target = (size_t(set) * part.glyphsPerSet + skipped) * glyph;
      std::copy(file.begin() + long(offset), file.begin() + long(offset + stored), part.bytes->begin() + long(target));
      offset += stored;
    }
  }
  parts.layout = &layout;
}

// The reader of the half-width, symbol and special roles: a file of exactly `glyphs` glyphs.
bool LoadGlyphFile(const std::string& path, TGlyphArray& role, TGlyphArray (*builtin)(), int glyphs, int glyphBytes16,
                   int glyphBytes24) {
  const int glyphBytes = BitmapFont24 ? glyphBytes24 : glyphBytes16;
  TGlyphArray loaded{glyphBytes, {}};
  const TFontRead read = ReadFontFile(path, loaded.bytes);
  if (read == TFontRead::Missing) return UseBuiltin(role, builtin);
  if (read == TFontRead::Refused || loaded.bytes.size() != size_t(glyphs) * size_t(glyphBytes)) return UseBuiltinSet();
  role = std::move(loaded);
  GlyphsChanged();
  return true;
}

}  // namespace

bool LoadJamoFont(const std::string& path) {
  TBitmapFontState& state = FontState();
  std::vector<unsigned char> file;
  const TFontRead read = ReadFontFile(path, file);
  if (read == TFontRead::Missing) return UseBuiltin(state.jamo, BuiltinJamo);
  const TJamoLayout* layout = read == TFontRead::Read ? FindJamoLayout(long(file.size()), BitmapFont24) : nullptr;
  if (!layout) return UseBuiltinSet();
  SplitJamoFile(*layout, file, state.jamo);
  GlyphsChanged();
  return true;
}

bool LoadHalfWidthFont(const std::string& path) {
  return LoadGlyphFile(path, FontState().halfWidth, BuiltinHalfWidth, kHalfWidthGlyphs, kHalfGlyphBytes16,
                       kHalfGlyphBytes24);
}

bool LoadSymbolFont(const std::string& path) {
  return LoadGlyphFile(path, FontState().symbols, BuiltinSymbols, kSymbolGlyphs, kFullGlyphBytes16, kFullGlyphBytes24);
}

bool LoadSpecialFont(const std::string& path) {
  TGlyphArray& special = FontState().special;
  const bool loaded =
      LoadGlyphFile(path, special, BuiltinSpecial, kSpecialGlyphs, kFullGlyphBytes16, kFullGlyphBytes24);
  // In the 16-dot set the first and the last special glyph are always the program's own.
  if (special.glyphBytes == kFullGlyphBytes16) {
    const TGlyphArray builtin = BuiltinSpecial();
    const auto glyph = std::ptrdiff_t(kFullGlyphBytes16);
    std::copy(builtin.bytes.begin(), builtin.bytes.begin() + glyph, special.bytes.begin());
    std::copy(builtin.bytes.end() - glyph, builtin.bytes.end(), special.bytes.end() - glyph);
  }
  return loaded;
}

int LoadBitmapFonts(const std::string& jamoPath, const std::string& halfWidthPath, const std::string& symbolPath,
                    const std::string& specialPath) {
  TBitmapFontState& state = FontState();
  state.hanjaFile = THanjaFile::NotRead;
  state.hanja = {};
  // A reader that refuses its file has already put the whole built-in set in place.
  LoadJamoFont(jamoPath) && LoadHalfWidthFont(halfWidthPath) && LoadSymbolFont(symbolPath) &&
      LoadSpecialFont(specialPath);
  state.glyphContext = true;
  GlyphsChanged();
  return 1;
}

int SetHanjaFont(const std::string& path) {
  TBitmapFontState& state = FontState();
  const bool exists = IsRegularFile(path);
  state.hanjaPath = exists ? path : std::string();
  // Another file may hold glyphs of another size: read it afresh at the next Hanja.
  state.hanjaFile = THanjaFile::NotRead;
  state.hanja = {};
  GlyphsChanged();
  return exists ? 1 : 0;
}

const TGlyphArray* HanjaFileGlyphs() {
  TBitmapFontState& state = FontState();
  if (state.hanjaFile == THanjaFile::NotRead) {
    state.hanjaFile = THanjaFile::Missing;
    const int glyphBytes = BitmapFont24 ? kFullGlyphBytes24 : kFullGlyphBytes16;
    TGlyphArray file{glyphBytes, {}};
    // A short file keeps the glyphs it has; the others give glyph 0.
    if (ReadFontFile(state.hanjaPath, file.bytes) == TFontRead::Read) {
      file.bytes.resize(std::min(file.bytes.size(), size_t(kHanjaGlyphs) * size_t(glyphBytes)));
      state.hanja = std::move(file);
      state.hanjaFile = THanjaFile::InMemory;
    }
  }
  return state.hanjaFile == THanjaFile::InMemory ? &state.hanja : nullptr;
}

bool BitmapFontsLoaded() { return FontState().glyphContext; }

void FreeBitmapFonts() {
  FontState().glyphContext = false;
  GlyphsChanged();
}

unsigned BitmapGlyphGeneration() { return FontState().generation; }

}  // namespace lumora
