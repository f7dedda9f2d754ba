// The bitmap font catalogues "Font.ini" (16-dot) and "Font24.ini" (24-dot): one section per
// font kind, "FontCount" entries "Font1".."Fontn", each a file name in the font folder.
#pragma once
#include <string>
#include <vector>

#include "reading/ini_file.h"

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

}  // namespace lumora
