/*
 * Maps each font kind to its catalogue section and file extension, reads and writes a kind's
 * numbered entries, and checks that a named 16-dot set has all four files both listed and present.
 * Reading collects only the "FontN" keys actually in the section whose number lies in
 * 1..FontCount, sorts them and drops duplicates, then reads each one. Writing sets the count and
 * rewrites Font1..Fontn in order. FontSetFiles applies the reader to the program home's "Font.ini"
 * and looks the files up in its "Font" folder.
 */
#include "options/font_catalogue.h"

#include <algorithm>

#include "engine/program_home.h"

namespace lumora {
namespace {

constexpr const char* kSections[kFontKindCount] = {"HanFont", "EngFont", "KgrFont", "SpcFont"};
constexpr const char* kExtensions16[kFontKindCount] = {".han", ".eng", ".ksg", ".spc"};
constexpr const char* kExtensions24[kFontKindCount] = {".h24", ".e24", ".k24", ".s24"};

bool ValidKind(int kind) { return kind >= 1 && kind <= kFontKindCount; }

// The number of a key spelled as "Font%d" would spell it (letters in any case), else 0.
long EntryNumber(const std::string& key) {
  constexpr size_t kPrefix = 4;  // "Font"
  if (key.size() <= kPrefix || key.size() > kPrefix + 9 || !TIniFile::SameName(key.substr(0, kPrefix), "Font"))
    return 0;
  // A leading zero is refused because "Font%d" never writes one, so "Font07" counts as no entry
  // rather than a second spelling of 7.
  if (key[kPrefix] == '0') return 0;
  long number = 0;
  for (size_t i = kPrefix; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return 0;
    number = number * 10 + (key[i] - '0');
  }
  return number;
}

}  // namespace

const char* FontSection(int kind) { return ValidKind(kind) ? kSections[kind - 1] : ""; }

const char* FontExtension(int kind, bool dot24) {
  if (!ValidKind(kind)) return "";
  return dot24 ? kExtensions24[kind - 1] : kExtensions16[kind - 1];
}

std::vector<std::string> ReadFontEntries(const TIniFile& catalogue, int kind) {
  std::vector<std::string> entries;
  if (!ValidKind(kind)) return entries;
  const char* section = FontSection(kind);
  const long count = catalogue.ReadInteger(section, "FontCount", 0);
  // Walk the keys present rather than 1..count: a count far beyond the entries is common.
  std::vector<long> numbers;
  for (const std::string& key : catalogue.ReadSection(section)) {
    const long number = EntryNumber(key);
    if (number >= 1 && number <= count) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  // Keys that differ only in letter case, such as "Font3" and "FONT3", yield the same number;
  // dropping repeats reads that entry once.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (long number : numbers) {
    std::string entry = catalogue.ReadString(section, "Font" + std::to_string(number), "");
    // An empty entry is skipped without ending the walk: Font1=a, Font2=, Font3=b gives {a, b}.
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

void WriteFontEntries(TIniFile& catalogue, int kind, const std::vector<std::string>& entries) {
  if (!ValidKind(kind)) return;
  const char* section = FontSection(kind);
  // The count always equals the entries written, so older keys with higher numbers are ignored by
  // ReadFontEntries.
  catalogue.WriteInteger(section, "FontCount", long(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i)
    catalogue.WriteString(section, "Font" + std::to_string(i + 1), entries[i]);
}

std::vector<std::string> FontSetFiles(const std::string& name, std::string& problem) {
  const TIniFile catalogue(ExeDirPath("Font.ini"));
  const std::string folder = ExeDirPath("Font");
  std::vector<std::string> files;
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    const std::string entry = name + FontExtension(kind, false);
    const std::vector<std::string> entries = ReadFontEntries(catalogue, kind);
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const std::string& listedEntry) {
      return TIniFile::SameName(listedEntry, entry);
    });
    const std::string found = FindNameIgnoringCase(folder, entry);
    // The first kind that fails ends the search and discards the files already found; an unlisted
    // entry is reported as not listed even when it is also missing.
    if (!listed || found.empty()) {
      problem = entry + (listed ? " is missing" : " is not in Font.ini");
      return {};
    }
    // Uses the name as spelled on disk, not as requested.
    files.push_back(folder + "/" + found);
  }
  return files;
}

}  // namespace lumora
