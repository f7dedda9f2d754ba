/*
 * Builds and saves the per-kind font lists for either the normal or the 24-dot font set.
 * FillFontLists reads each kind's entries from the catalogue found among the data folders and
 * selects the current font by its file name. SearchFonts replaces the entries with the matching
 * files of the font folder and writes them out, while WriteFontList writes a single kind. Every
 * write goes to the catalogue in the program home; when that file does not yet exist, it is first
 * seeded with the bytes of the found catalogue. ChosenFontPath turns a selection into a path,
 * which LoadChosenFont hands to the loader of that kind.
 */
#include "options/font_catalogue.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"
#include "base/own_file.h"
#include "engine/bitmap_font.h"
#include "engine/program_home.h"

namespace fs = std::filesystem;

namespace lumora {
namespace {

constexpr size_t kMaxFontPath = 259;

const char* CatalogueName(bool dot24) { return dot24 ? "Font24.ini" : "Font.ini"; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool EndsWithIgnoringCase(const std::string& name, const std::string& suffix) {
  return name.size() >= suffix.size() && EqualIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The entry equal to `text` without regard to case, else the first; -1 for an empty list.
int IndexOrFirst(const std::vector<std::string>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (EqualIgnoringCase(entries[i], text)) return int(i);
  return entries.empty() ? -1 : 0;
}

// Names of the regular files in the folder, read once for all kinds.
std::vector<std::string> FolderFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // Errors end the listing without a report: a missing or unreadable folder gives an empty list,
  // and a failed step keeps the names read so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped.
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    // A catalogue value is one line: a name holding a line break cannot be listed.
    if (name.find_first_of("\r\n") == std::string::npos) names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> FontsOfKind(const std::vector<std::string>& files, const std::string& extension) {
  std::vector<std::string> fonts;
  for (const std::string& name : files)
    if (EndsWithIgnoringCase(name, extension)) fonts.push_back(UpperAscii(name));
  std::sort(fonts.begin(), fonts.end(),
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
  // "a.han" and "A.HAN" may both exist here; the list holds the name once.
  fonts.erase(std::unique(fonts.begin(), fonts.end()), fonts.end());
  return fonts;
}

// The catalogue in the program home, where it can be written. A catalogue read from the
// installed data folder is copied there first so that none of its lines are lost.
bool WritableCatalogue(const TFontLists& lists, std::string& path) {
  const std::string home = ProgramHome();
  if (home.empty()) return false;
  const std::string name = CatalogueName(lists.Dot24);
  const std::string found = FindNameIgnoringCase(home, name);
  path = home + "/" + (found.empty() ? name : found);
  std::string bytes;
  // A catalogue already in the home is used under its spelling on disk. When there is no installed
  // catalogue, or it cannot be read, nothing is copied, and true is still returned with the path
  // set.
  if (!found.empty() || lists.Catalogue.empty() || !ReadOwnFile(lists.Catalogue, bytes)) return true;
  return WriteOwnFile(path, bytes.data(), bytes.size());
}

bool WriteKinds(const TFontLists& lists, int firstKind, int lastKind) {
  std::string path;
  if (!WritableCatalogue(lists, path)) return false;
  TIniFile catalogue(path);
  for (int kind = firstKind; kind <= lastKind; ++kind) WriteFontEntries(catalogue, kind, lists.Of(kind).Entries);
  // The result is that of UpdateFile; without a program home, false is returned before anything is
  // written.
  return catalogue.UpdateFile();
}

}  // namespace

std::string TFontList::SelectedText() const {
  return Selected >= 0 && size_t(Selected) < Entries.size() ? Entries[size_t(Selected)] : std::string();
}

TFontLists FillFontLists(bool dot24, const TFontPaths& current) {
  TFontLists lists;
  lists.Dot24 = dot24;
  // FontFolder ends in '/' so that an entry can be appended directly; ChosenFontPath strips the
  // slash again for the lookup without case.
  lists.FontFolder = ExeDirPath(dot24 ? "Font24" : "Font") + "/";
  lists.Catalogue = ExeDirPath(CatalogueName(dot24));
  const TIniFile catalogue(lists.Catalogue);
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    TFontList& list = lists.Of(kind);
    list.Entries = ReadFontEntries(catalogue, kind);
    // Only the normal set falls back to kDefaultFontEntry when the catalogue lists nothing for a
    // kind; a 24-dot list may stay empty, leaving Selected at -1.
    if (list.Entries.empty() && !dot24) list.Entries.push_back(kDefaultFontEntry);
    // The match uses only the file name of the current font, without its folder and without regard
    // to case; a name that is not listed selects the first entry.
    list.Selected = IndexOrFirst(list.Entries, FileNamePart(current[size_t(kind - 1)]));
  }
  return lists;
}

bool SearchFonts(TFontLists& lists) {
  const std::vector<std::string> files = FolderFiles(lists.FontFolder);
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    TFontList& list = lists.Of(kind);
    // The selection is carried over by its text; a kind with nothing selected falls back to the
    // default entry.
    const std::string remembered = list.Selected >= 0 ? list.SelectedText() : kDefaultFontEntry;
    list.Entries = FontsOfKind(files, FontExtension(kind, lists.Dot24));
    // In the normal set the default entry heads every list, so a search never leaves those lists
    // empty.
    if (!lists.Dot24) list.Entries.insert(list.Entries.begin(), kDefaultFontEntry);
    list.Selected = IndexOrFirst(list.Entries, remembered);
  }
  // Every kind is written only after all the lists are rebuilt; the return value reports the write
  // alone.
  return WriteKinds(lists, 1, kFontKindCount);
}

bool WriteFontList(const TFontLists& lists, int kind) {
  if (kind < 1 || kind > kFontKindCount) return false;
  return WriteKinds(lists, kind, kind);
}

std::string ChosenFontPath(const TFontLists& lists, int kind) {
  if (kind < 1 || kind > kFontKindCount) return std::string();
  const TFontList& list = lists.Of(kind);
  if (list.Selected < 0) return std::string();
  const std::string entry = list.SelectedText();
  std::string folder = lists.FontFolder;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  // The entry's spelling on disk is preferred; when no file matches, the listed name is used as it
  // stands.
  const std::string found = FindNameIgnoringCase(folder, entry);
  std::string path = lists.FontFolder + (found.empty() ? entry : found);
  // Paths longer than 259 bytes are cut at that length.
  if (path.size() > kMaxFontPath) path.resize(kMaxFontPath);
  return path;
}

bool LoadChosenFont(const TFontLists& lists, int kind) {
  const std::string path = ChosenFontPath(lists, kind);
  // Each kind goes to its own loader, and with nothing selected the loader gets an empty path; an
  // unknown kind loads nothing.
  switch (kind) {
    case fkHan: return LoadJamoFont(path);
    case fkEng: return LoadHalfWidthFont(path);
    case fkKgr: return LoadSymbolFont(path);
    case fkSpc: return LoadSpecialFont(path);
    default: return false;
  }
}

}  // namespace lumora
