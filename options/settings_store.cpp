/*
 * Reads and writes the program's settings file through one table of key descriptions, and handles
 * the recent-file and favorite-folder lists as numbered entries beside it. Each TSettingsKey gives
 * a section and key, a kind that selects which member pointer is used, and whether a missing key
 * falls back to the record's default or to what the settings already hold. ReadSettings and
 * WriteSettings walk the whole table in order, while ReadEntryOptions and the window-bounds pair
 * walk only the keys marked for program entry or tied to a save option. The numbered lists are
 * read after the table because their limits, MaxFile and MaxFolder, come from it.
 */
#include "options/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"

namespace lumora {

// Descriptions alternate with patterns, separated by "|", and a pattern joins several globs with
// ";"; SplitFilter turns this form into rows of the filter grid.
const char* const kDefaultOpenFilter =
    "All supported format|*.txt;*.cap;*.doc;*.now;*.hwp;*.cpp;*.c;*.pas;*.java;*.for;*.bas;*.cob;"
    "*.ini;*.htm;*.html;*.inf;*.iss;*.lumo;|All files(*.*)|*.*|Text files (*.txt)|*.txt|"
    "Capture files (*.cap)|*.cap;*.now;*.gal|Document files(*.doc)|*.doc|Hwp files(*.hwp)|*.hwp|"
    "Source files|*.c;*.cpp;*.pas;*.for;*.bas;*.cob;*.java|HTML files(*.htm)|*.htm;*.html|"
    "ISS files(*.iss)|*.iss|Lumo \xB9\xAE\xBC\xAD \xB2\xD9\xB7\xAF\xB9\xCC|*.lumo";  // "문서 꾸러미" in KS

namespace {

const char kOption[] = "Option";
const char kWindow[] = "Window";
const char kFont[] = "Font";
const char kLastFile[] = "LastFile";
const char kLastFolder[] = "LastFolder";
const char kExtension[] = "Extension";

// A number that does not fit the field is as good as no number.
template <typename T>
T ReadNumberKey(const TIniFile& ini, const char* section, const std::string& key, T def) {
  const long value = ini.ReadInteger(section, key, def);
  if (value < long(std::numeric_limits<T>::min()) || value > long(std::numeric_limits<T>::max())) return def;
  return T(value);
}

std::int32_t ReadInt(const TIniFile& ini, const char* section, const std::string& key, std::int32_t def) {
  return ReadNumberKey<std::int32_t>(ini, section, key, def);
}

bool ReadFlag(const TIniFile& ini, const char* section, const char* key, bool def) {
  // Any nonzero number reads as true, so "2" is on; a value outside 32 bits reads as the default.
  return ReadInt(ini, section, key, def ? 1 : 0) != 0;
}

// Numbered("File", 3) gives "File3".
std::string Numbered(const char* name, long long n) { return name + std::to_string(n); }

// A line break inside a value would end its line and let the rest pose as keys or sections
// (a file name may hold one): such a value is not stored.
bool Storable(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

// A value with a line break is not written at all, so the key keeps whatever the file held before.
void WriteText(TIniFile& ini, const char* section, const char* key, const std::string& value) {
  if (Storable(value)) ini.WriteString(section, key, value);
}

void WriteFlag(TIniFile& ini, const char* section, const char* key, bool value) {
  ini.WriteInteger(section, key, value ? 1 : 0);
}

std::vector<TRecentFile> ReadRecentFiles(const TIniFile& ini, std::int32_t maxFile) {
  std::vector<TRecentFile> files;
  const std::int32_t count = ReadInt(ini, kLastFile, "FileCount", 0);
  // A negative count or limit yields no entries; with FileCount=5 and MaxFile=3 at most three are
  // read, and the first empty name ends the list early.
  for (long long n = 1; n <= count && n <= maxFile; ++n) {
    std::string name = ini.ReadString(kLastFile, Numbered("File", n), "");
    if (name.empty()) break;
    // A missing position reads as 0.
    files.push_back({std::move(name), ReadInt(ini, kLastFile, Numbered("Pos", n), 0)});
  }
  return files;
}

std::vector<std::string> ReadFavoriteFolders(const TIniFile& ini, std::int32_t maxFolder) {
  std::vector<std::string> folders;
  const std::int32_t count = ReadInt(ini, kLastFolder, "FolderCount", 0);
  for (long long n = 1; n <= count && n <= maxFolder; ++n) {
    std::string folder = ini.ReadString(kLastFolder, Numbered("Folder", n), "");
    if (folder.empty()) break;
    folders.push_back(std::move(folder));
  }
  return folders;
}

// How a key of the file is kept.
enum class TKeyKind {
  Number,      // a field of TViewerOptions
  Ranged,      // a field of TViewerOptions, read into Low .. High as its up-down control holds it
  Choice,      // a field of TViewerOptions where any value but 0 reads as 1
  Size,        // a 32-bit number of TSettings
  Index,       // a 16-bit number of TSettings
  Flag,        // a check mark of TSettings, stored as 0 or 1
  Text,        // a text of TSettings
  TabSize,     // TSettings::TabSize: 16-bit in the file, read as at least 1
  ReadBinary,  // TLumDocument::ReadBinary, copied into TViewerOptions::ReadBinary on reading
  Bitmap24,    // BitmapFont24
};

// What a key the file lacks reads as.
enum class TMissing {
  Default,  // the record's default
  Held,     // what the settings hold already (the window's own values)
};

// Only the member pointer that matches Kind is set. TabSize, ReadBinary and Bitmap24 keys use
// none, because they reach their targets directly. Low and High matter only for Ranged keys.
struct TSettingsKey {
  const char* Section = nullptr;
  const char* Name = nullptr;
  TKeyKind Kind = TKeyKind::Number;
  std::int32_t TViewerOptions::*Number = nullptr;
  std::int32_t TSettings::*Size = nullptr;
  std::int16_t TSettings::*Index = nullptr;
  bool TSettings::*Flag = nullptr;
  std::string TSettings::*Text = nullptr;
  std::int32_t Low = 0, High = 0;
  TMissing Missing = TMissing::Default;
  bool Entry = false;                                 // read by the program entry before any window exists
  std::int32_t TViewerOptions::*WrittenIf = nullptr;  // written only while this option is on
};

using O = TViewerOptions;
using S = TSettings;
// Builds a key at compile time; each of the builders below starts from this and sets one member
// pointer.
constexpr TSettingsKey Key(const char* section, const char* name, TKeyKind kind, TMissing missing = TMissing::Default) {
  TSettingsKey key;
  key.Section = section;
  key.Name = name;
  key.Kind = kind;
  key.Missing = missing;
  return key;
}
// `writtenIf` names the option that must be nonzero for WriteKey to write this key.
constexpr TSettingsKey NumberKey(const char* section, const char* name, std::int32_t O::*field,
                                 TMissing missing = TMissing::Default, std::int32_t O::*writtenIf = nullptr) {
  TSettingsKey key = Key(section, name, TKeyKind::Number, missing);
  key.Number = field;
  key.WrittenIf = writtenIf;
  return key;
}
// Every key built here sits in section "Option"; `entry` marks it for ReadEntryOptions.
constexpr TSettingsKey OptionKey(const char* name, std::int32_t O::*field, bool entry = false) {
  TSettingsKey key = NumberKey(kOption, name, field);
  key.Entry = entry;
  return key;
}
// The value read is clamped: LineSpace 80 reads as 50, and CharSpace -5 reads as -3.
constexpr TSettingsKey RangedKey(const char* name, std::int32_t O::*field, std::int32_t low, std::int32_t high) {
  TSettingsKey key = NumberKey(kOption, name, field);
  key.Kind = TKeyKind::Ranged;
  key.Low = low;
  key.High = high;
  return key;
}
// Stored 7 reads as 1; stored 0 stays 0.
constexpr TSettingsKey ChoiceKey(const char* name, std::int32_t O::*field) {
  TSettingsKey key = NumberKey(kOption, name, field);
  key.Kind = TKeyKind::Choice;
  return key;
}
constexpr TSettingsKey SizeKey(const char* section, const char* name, std::int32_t S::*field) {
  // A size key always falls back to the value already held.
  TSettingsKey key = Key(section, name, TKeyKind::Size, TMissing::Held);
  key.Size = field;
  return key;
}
constexpr TSettingsKey IndexKey(const char* section, const char* name, std::int16_t S::*field) {
  TSettingsKey key = Key(section, name, TKeyKind::Index);
  key.Index = field;
  return key;
}
constexpr TSettingsKey FlagKey(const char* name, bool S::*field) {
  TSettingsKey key = Key(kOption, name, TKeyKind::Flag);
  key.Flag = field;
  return key;
}
constexpr TSettingsKey TextKey(const char* section, const char* name, std::string S::*field,
                               TMissing missing = TMissing::Default) {
  TSettingsKey key = Key(section, name, TKeyKind::Text, missing);
  key.Text = field;
  return key;
}

// Every key of the file but the numbered lists, in the file's order: writing goes down this
// list (a key the file lacks is added at the end of its section), and reading takes every key
// from it.
constexpr TSettingsKey kSettingsKeys[] = {
    TextKey(kFont, "FontName", &S::FontName, TMissing::Held),
    SizeKey(kFont, "FontSize", &S::FontSize),
    NumberKey(kFont, "FontStyle", &O::FontStyle),
    NumberKey(kFont, "FontColor", &O::FontColor, TMissing::Held),
    NumberKey(kFont, "MemoColor", &O::MemoColor, TMissing::Held),
    NumberKey(kFont, "UserColor", &O::UserColor),
    NumberKey(kFont, "UseBitmapFont", &O::UseBitmapFont),
    TextKey(kFont, "BitmapHanFont", &S::BitmapHanFont),
    IndexKey(kFont, "HanFontIndex", &S::HanFontIndex),
    TextKey(kFont, "BitmapEngFont", &S::BitmapEngFont),
    IndexKey(kFont, "EngFontIndex", &S::EngFontIndex),
    TextKey(kFont, "BitmapKgrFont", &S::BitmapKgrFont),
    TextKey(kFont, "BitmapSpcFont", &S::BitmapSpcFont),
    Key(kFont, "UseBitmapFont24", TKeyKind::Bitmap24),

    NumberKey(kWindow, "WindowState", &O::WindowState, TMissing::Held),
    NumberKey(kWindow, "SavePosition", &O::SavePosition),
    NumberKey(kWindow, "Left", &O::Left, TMissing::Default, &O::SavePosition),
    NumberKey(kWindow, "Top", &O::Top, TMissing::Default, &O::SavePosition),
    NumberKey(kWindow, "SaveSize", &O::SaveSize),
    NumberKey(kWindow, "Width", &O::Width, TMissing::Held, &O::SaveSize),
    NumberKey(kWindow, "Height", &O::Height, TMissing::Held, &O::SaveSize),

    OptionKey("Tray", &O::Tray, true),
    OptionKey("TaskBar", &O::TaskBar, true),
    RangedKey("LineSpace", &O::LineSpace, 0, 50),
    RangedKey("CharSpace", &O::CharSpace, -3, 10),
    OptionKey("AutoDetectCode", &O::AutoDetectCode),
    OptionKey("MixedFile", &O::MixedFile),
    OptionKey("AsciiMode", &O::AsciiMode),
    OptionKey("ViewHtml", &O::ViewHtml),
    OptionKey("AutoDetectHwp", &O::AutoDetectHwp),
    OptionKey("ShowMainMenu", &O::ShowMainMenu),
    OptionKey("ShowToolBar", &O::ShowToolBar),
    OptionKey("ShowStatusBar", &O::ShowStatusBar),
    OptionKey("DirectDelete", &O::DirectDelete),
    TextKey(kOption, "Editor", &S::Editor),
    OptionKey("ScrollText", &O::ScrollText),
    OptionKey("WordWrap", &O::WordWrap),
    OptionKey("WordWrapSize", &O::WordWrapSize),
    OptionKey("WordWrapType", &O::WordWrapType),
    Key(kOption, "TabSize", TKeyKind::TabSize),
    OptionKey("LeftGap", &O::LeftGap),
    OptionKey("TopGap", &O::TopGap),
    OptionKey("FullLeftGap", &O::FullLeftGap),
    OptionKey("OneExecute", &O::OneExecute, true),
    OptionKey("MultiWin", &O::MultiWin),
    OptionKey("LeftButton", &O::LeftButton),
    OptionKey("MiddleButton", &O::MiddleButton),
    OptionKey("RightButton", &O::RightButton),
    OptionKey("DoubleClick", &O::DoubleClick),
    // The menus and every text pick Korean or English by whether the index is 0.
    ChoiceKey("EngMenu", &O::EngMenu),
    OptionKey("ExecuteMemo", &O::ExecuteMemo),
    OptionKey("EscKey", &O::EscKey),
    OptionKey("Wheel", &O::Wheel),
    OptionKey("ScrollDirection", &O::ScrollDirection),
    OptionKey("MouseExit", &O::MouseExit),
    OptionKey("AutoCopy", &O::AutoCopy),
    OptionKey("ScrollMode", &O::ScrollMode),
    OptionKey("MaxFile", &O::MaxFile),
    OptionKey("MaxFolder", &O::MaxFolder),
    OptionKey("LeftRightScroll", &O::LeftRightScroll),
    OptionKey("BlockAutoPopup", &O::BlockAutoPopup),
    OptionKey("BlockAutoFree", &O::BlockAutoFree),
    OptionKey("ScrollStop", &O::ScrollStop),
    OptionKey("AutoFolderAdd", &O::AutoFolderAdd),
    FlagKey("TopWindow", &S::TopWindow),
    FlagKey("FastMode", &S::FastMode),
    OptionKey("AutoOpenDialog", &O::AutoOpenDialog),
    OptionKey("UrlEnable", &O::UrlEnable),
    OptionKey("FullScreen", &O::FullScreen),
    OptionKey("OpenLastFile", &O::OpenLastFile),
    OptionKey("Preview", &O::Preview),
    OptionKey("NextFile", &O::NextFile),
    OptionKey("ScrollBar", &O::ScrollBar),
    OptionKey("LastLine", &O::LastLine),
    OptionKey("Enter<->Space", &O::EnterSpace),
    FlagKey("Hanja->Hangul", &S::HanjaToHangul),
    FlagKey("Japan->Hangul", &S::JapanToHangul),
    Key(kOption, "ReadBinary", TKeyKind::ReadBinary),

    TextKey(kExtension, "Filter", &S::Filter, TMissing::Held),
};

// In the table, only Left, Top, Width and Height carry WrittenIf, and all four are NumberKeys. The
// window-bounds functions rely on that, because they dereference key.Number.
bool IsWindowBound(const TSettingsKey& key) { return key.WrittenIf != nullptr; }

// A whole-number option; missing or unreadable, it is the record's default or what it holds.
void ReadNumberOption(const TIniFile& ini, const TSettingsKey& key, TViewerOptions& o) {
  // With Held, a missing key keeps the current value (WindowState keeps what the window set);
  // otherwise it takes the value of a freshly built TViewerOptions.
  const std::int32_t def = key.Missing == TMissing::Held ? o.*key.Number : TViewerOptions().*key.Number;
  const std::int32_t value = ReadInt(ini, key.Section, key.Name, def);
  // The clamp comes after ReadInt, so a value too large for 32 bits becomes the default and is
  // then clamped too.
  if (key.Kind == TKeyKind::Ranged) o.*key.Number = std::clamp(value, key.Low, key.High);
  else if (key.Kind == TKeyKind::Choice) o.*key.Number = value != 0 ? 1 : 0;
  else o.*key.Number = value;
}

void ReadKey(const TIniFile& ini, const TSettingsKey& key, const TSettings& d, TSettings& s) {
  // `d` is the freshly built TSettings from ReadSettings; `s` supplies the fallback for Held keys.
  const TSettings& def = key.Missing == TMissing::Held ? s : d;
  switch (key.Kind) {
    case TKeyKind::Number:
    case TKeyKind::Ranged:
    case TKeyKind::Choice: ReadNumberOption(ini, key, s.Options); break;
    case TKeyKind::Size: s.*key.Size = ReadInt(ini, key.Section, key.Name, def.*key.Size); break;
    case TKeyKind::Index: s.*key.Index = ReadNumberKey<std::int16_t>(ini, key.Section, key.Name, def.*key.Index); break;
    case TKeyKind::Flag: s.*key.Flag = ReadFlag(ini, key.Section, key.Name, def.*key.Flag); break;
    case TKeyKind::Text: s.*key.Text = ini.ReadString(key.Section, key.Name, def.*key.Text); break;
    case TKeyKind::TabSize:
      // Always falls back to the record's default, whatever Missing says, and reads 0 or a
      // negative number as 1: TabSize=-4 gives 1.
      s.TabSize = std::max<int>(1, ReadNumberKey<std::int16_t>(ini, key.Section, key.Name, std::int16_t(d.TabSize)));
      break;
    case TKeyKind::ReadBinary:
      // The global value falls back to itself when the key is missing and is mirrored into the
      // options as 0 or 1.
      TLumDocument::ReadBinary = ReadFlag(ini, key.Section, key.Name, TLumDocument::ReadBinary);
      s.Options.ReadBinary = TLumDocument::ReadBinary ? 1 : 0;
      break;
    // A missing key turns the 24-dot set off.
    case TKeyKind::Bitmap24: BitmapFont24 = ReadFlag(ini, key.Section, key.Name, false); break;
  }
}

void WriteKey(TIniFile& ini, const TSettingsKey& key, const TSettings& s) {
  // Left and Top are skipped unless SavePosition is on, and Width and Height unless SaveSize is
  // on; the file keeps their earlier values.
  if (key.WrittenIf && !(s.Options.*key.WrittenIf)) return;
  switch (key.Kind) {
    case TKeyKind::Number:
    case TKeyKind::Ranged:
    // Written as held; a Ranged key's limits are enforced only on reading.
    case TKeyKind::Choice: ini.WriteInteger(key.Section, key.Name, s.Options.*key.Number); break;
    case TKeyKind::Size: ini.WriteInteger(key.Section, key.Name, s.*key.Size); break;
    case TKeyKind::Index: ini.WriteInteger(key.Section, key.Name, s.*key.Index); break;
    case TKeyKind::Flag: WriteFlag(ini, key.Section, key.Name, s.*key.Flag); break;
    case TKeyKind::Text: WriteText(ini, key.Section, key.Name, s.*key.Text); break;
    case TKeyKind::TabSize: ini.WriteInteger(key.Section, key.Name, s.TabSize); break;
    case TKeyKind::ReadBinary: WriteFlag(ini, key.Section, key.Name, TLumDocument::ReadBinary); break;
    case TKeyKind::Bitmap24: WriteFlag(ini, key.Section, key.Name, BitmapFont24); break;
  }
}

// Entries beyond the new count stay in the file; reading stops at the count.
void WriteRecentFiles(TIniFile& ini, const std::vector<TRecentFile>& files) {
  // Names that cannot be stored are dropped before numbering, so the numbers stay contiguous and
  // each Pos stays with its file: a, b with a line break, c gives File1=a, File2=c and
  // FileCount=2.
  std::vector<const TRecentFile*> stored;
  for (const TRecentFile& file : files)
    if (Storable(file.FileName)) stored.push_back(&file);
  ini.WriteInteger(kLastFile, "FileCount", long(stored.size()));
  for (size_t i = 0; i < stored.size(); ++i) {
    ini.WriteString(kLastFile, Numbered("File", i + 1), stored[i]->FileName);
    ini.WriteInteger(kLastFile, Numbered("Pos", i + 1), stored[i]->Pos);
  }
}

void WriteFavoriteFolders(TIniFile& ini, const std::vector<std::string>& folders) {
  // The same filtering as for recent files, so FolderCount matches the folders written.
  std::vector<const std::string*> stored;
  for (const std::string& folder : folders)
    if (Storable(folder)) stored.push_back(&folder);
  ini.WriteInteger(kLastFolder, "FolderCount", long(stored.size()));
  for (size_t i = 0; i < stored.size(); ++i) ini.WriteString(kLastFolder, Numbered("Folder", i + 1), *stored[i]);
}

}  // namespace

std::string SettingsFileName() { return HomeFilePath("Lumora.ini"); }

void ReadEntryOptions(const TIniFile& ini, TViewerOptions& options) {
  // Only Tray, TaskBar and OneExecute carry the entry mark.
  for (const TSettingsKey& key : kSettingsKeys)
    if (key.Entry) ReadNumberOption(ini, key, options);
}

void ReadSettings(const TIniFile& ini, TSettings& s) {
  const TSettings defaults;
  // The table is read first, so the lists are capped by the MaxFile and MaxFolder just read.
  for (const TSettingsKey& key : kSettingsKeys) ReadKey(ini, key, defaults, s);
  s.RecentFiles = ReadRecentFiles(ini, s.Options.MaxFile);
  s.FavoriteFolders = ReadFavoriteFolders(ini, s.Options.MaxFolder);
}

bool WriteSettings(TIniFile& ini, const TSettings& s) {
  // Every key is written to the in-memory ini first; UpdateFile then commits them, and its result
  // is what the caller receives.
  for (const TSettingsKey& key : kSettingsKeys) WriteKey(ini, key, s);
  WriteRecentFiles(ini, s.RecentFiles);
  WriteFavoriteFolders(ini, s.FavoriteFolders);
  return ini.UpdateFile();
}

// Goes through the same fallbacks as a full read: missing Left and Top take the record's defaults,
// while missing Width and Height keep the held values.
void ReadWindowBounds(const TIniFile& ini, TViewerOptions& options) {
  for (const TSettingsKey& key : kSettingsKeys)
    if (IsWindowBound(key)) ReadNumberOption(ini, key, options);
}

bool WriteWindowBounds(TIniFile& ini, const TViewerOptions& options) {
  for (const TSettingsKey& key : kSettingsKeys)
    if (IsWindowBound(key)) ini.WriteInteger(key.Section, key.Name, options.*key.Number);
  return ini.UpdateFile();
}

std::string SettingsWriteError(const std::string& fileName) { return "Unable to write to " + fileName; }

}  // namespace lumora
