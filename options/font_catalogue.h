// The bitmap font catalogues "Font.ini" (16-dot) and "Font24.ini" (24-dot): one section per
// font kind, "FontCount" entries "Font1".."Fontn", each a file name in the font folder. Above
// the file format, the data side of the font page: the four lists of bitmap font files offered
// for the 16-dot set (folder "Font/") or the 24-dot set (folder "Font24/"), both in the program
// home, the search that rebuilds them and the catalogue written back.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/ini_file.h"

namespace lumora {

// Font kinds 1..4, the order of the font page's lists and of the loaders.
enum TFontKind { fkHan = 1, fkEng = 2, fkKgr = 3, fkSpc = 4 };
constexpr int kFontKindCount = 4;

// The pseudo-entry of the built-in font; it names no file.
constexpr char kDefaultFontEntry[] = "Default";

// "HanFont", "EngFont", "KgrFont", "SpcFont".
const char* FontSection(int kind);
// ".han", ".eng", ".ksg", ".spc"; with `dot24` ".h24", ".e24", ".k24", ".s24".
const char* FontExtension(int kind, bool dot24);

// The entries of a kind in number order: those numbered 1..FontCount, empty ones skipped.
// A count larger than the entries present costs nothing.
std::vector<std::string> ReadFontEntries(const TIniFile& catalogue, int kind);

// Writes "FontCount" and the numbered entries of a kind; keys beyond the count stay.
void WriteFontEntries(TIniFile& catalogue, int kind, const std::vector<std::string>& entries);

// The four files of the 16-dot set `name` (name.han, .eng, .ksg, .spc, kinds in order) in the
// folder "Font" of the program home, each listed in "Font.ini". Empty when one is not listed
// or missing; `problem` then names it.
std::vector<std::string> FontSetFiles(const std::string& name, std::string& problem);

// One drop-down list: its entries and the selected one (-1 when the list is empty).
struct TFontList {
  std::vector<std::string> Entries;
  int Selected = -1;

  // The selected entry's text, or "" when nothing is selected.
  std::string SelectedText() const;
};

struct TFontLists {
  bool Dot24 = false;                           // the 24-dot set (BitmapFont24) was in use when the lists were filled
  std::string FontFolder;                       // with a trailing slash
  std::string Catalogue;                        // the catalogue file read
  std::array<TFontList, kFontKindCount> Lists;  // index: kind - 1

  TFontList& Of(int kind) { return Lists[size_t(kind - 1)]; }
  const TFontList& Of(int kind) const { return Lists[size_t(kind - 1)]; }
};

// The main window's four chosen files (BitmapHanFont, BitmapEngFont, BitmapKgrFont,
// BitmapSpcFont), index kind - 1.
using TFontPaths = std::array<std::string, kFontKindCount>;

// Reads the catalogue of the set and fills the lists ("Default" in an empty 16-dot list);
// each list selects the entry equal, without regard to case, to the file name of the current
// path of its kind, else its first entry.
TFontLists FillFontLists(bool dot24, const TFontPaths& current);

// Rebuilds every list from the files of the font folder with the kind's extension (names in
// upper case, sorted without regard to case, "Default" first in the 16-dot set), keeps each
// selection that is still listed and writes the catalogue. False when it cannot be written.
bool SearchFonts(TFontLists& lists);

// Writes one kind's list into the catalogue of the set. False when it cannot be written.
bool WriteFontList(const TFontLists& lists, int kind);

// The file chosen in a kind's list as the main window keeps it: the font folder followed by
// the entry (spelled as on disk when such a file exists), at most 259 bytes; "" for an empty
// list.
std::string ChosenFontPath(const TFontLists& lists, int kind);

// Loads the file chosen in a kind's list into the shared glyph tables (the preview shows it
// at once). False when the whole set fell back to the built-in fonts.
bool LoadChosenFont(const TFontLists& lists, int kind);

}  // namespace lumora
