#include "options/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"

namespace lumora {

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
  return ReadInt(ini, section, key, def ? 1 : 0) != 0;
}

std::string Numbered(const char* name, long long n) { return name + std::to_string(n); }

// A line break inside a value would end its line and let the rest pose as keys or sections
// (a file name may hold one): such a value is not stored.
bool Storable(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

void WriteText(TIniFile& ini, const char* section, const char* key, const std::string& value) {
  if (Storable(value)) ini.WriteString(section, key, value);
}

void WriteFlag(TIniFile& ini, const char* section, const char* key, bool value) {
  ini.WriteInteger(section, key, value ? 1 : 0);
}

std::vector<TRecentFile> ReadRecentFiles(const TIniFile& ini, std::int32_t maxFile) {
  std::vector<TRecentFile> files;
  const std::int32_t count = ReadInt(ini, kLastFile, "FileCount", 0);
  for (long long n = 1; n <= count && n <= maxFile; ++n) {
    std::string name = ini.ReadString(kLastFile, Numbered("File", n), "");
    if (name.empty()) break;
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

void ReadFontSection(const TIniFile& ini, TSettings& s) {
  TViewerOptions& o = s.Options;
  s.FontName = ini.ReadString(kFont, "FontName", s.FontName);
  s.FontSize = ReadInt(ini, kFont, "FontSize", s.FontSize);
  o.FontStyle = ReadInt(ini, kFont, "FontStyle", 0);
  o.FontColor = ReadInt(ini, kFont, "FontColor", o.FontColor);
  o.MemoColor = ReadInt(ini, kFont, "MemoColor", o.MemoColor);
  o.UserColor = ReadInt(ini, kFont, "UserColor", 1);
  o.UseBitmapFont = ReadInt(ini, kFont, "UseBitmapFont", 1);
  BitmapFont24 = ReadFlag(ini, kFont, "UseBitmapFont24", false);
  s.BitmapHanFont = ini.ReadString(kFont, "BitmapHanFont", "Default");
  s.HanFontIndex = ReadNumberKey<std::int16_t>(ini, kFont, "HanFontIndex", 0);
  s.BitmapEngFont = ini.ReadString(kFont, "BitmapEngFont", "Default");
  s.EngFontIndex = ReadNumberKey<std::int16_t>(ini, kFont, "EngFontIndex", 0);
  s.BitmapKgrFont = ini.ReadString(kFont, "BitmapKgrFont", "Default");
  s.BitmapSpcFont = ini.ReadString(kFont, "BitmapSpcFont", "Default");
}

void WriteFontSection(TIniFile& ini, const TSettings& s) {
  const TViewerOptions& o = s.Options;
  WriteText(ini, kFont, "FontName", s.FontName);
  ini.WriteInteger(kFont, "FontSize", s.FontSize);
  ini.WriteInteger(kFont, "FontStyle", o.FontStyle);
  ini.WriteInteger(kFont, "FontColor", o.FontColor);
  ini.WriteInteger(kFont, "MemoColor", o.MemoColor);
  ini.WriteInteger(kFont, "UserColor", o.UserColor);
  ini.WriteInteger(kFont, "UseBitmapFont", o.UseBitmapFont);
  WriteText(ini, kFont, "BitmapHanFont", s.BitmapHanFont);
  ini.WriteInteger(kFont, "HanFontIndex", s.HanFontIndex);
  WriteText(ini, kFont, "BitmapEngFont", s.BitmapEngFont);
  ini.WriteInteger(kFont, "EngFontIndex", s.EngFontIndex);
  WriteText(ini, kFont, "BitmapKgrFont", s.BitmapKgrFont);
  WriteText(ini, kFont, "BitmapSpcFont", s.BitmapSpcFont);
  WriteFlag(ini, kFont, "UseBitmapFont24", BitmapFont24);
}

void WriteWindowSection(TIniFile& ini, const TViewerOptions& o) {
  ini.WriteInteger(kWindow, "WindowState", o.WindowState);
  ini.WriteInteger(kWindow, "SavePosition", o.SavePosition);
  if (o.SavePosition) {
    ini.WriteInteger(kWindow, "Left", o.Left);
    ini.WriteInteger(kWindow, "Top", o.Top);
  }
  ini.WriteInteger(kWindow, "SaveSize", o.SaveSize);
  if (o.SaveSize) {
    ini.WriteInteger(kWindow, "Width", o.Width);
    ini.WriteInteger(kWindow, "Height", o.Height);
  }
}

// How a key of section "Option" is kept.
enum class TKeyKind {
  Number,      // a field of TViewerOptions
  Ranged,      // a field of TViewerOptions, read into Low .. High as its up-down control holds it
  Choice,      // a field of TViewerOptions where any value but 0 reads as 1
  Flag,        // a check mark of TSettings, stored as 0 or 1
  Text,        // a text of TSettings
  TabSize,     // TSettings::TabSize: 16-bit in the file, read as at least 1
  ReadBinary,  // TLumDocument::ReadBinary, copied into TViewerOptions::ReadBinary on reading
};

struct TOptionKey {
  const char* Name;
  TKeyKind Kind;
  std::int32_t TViewerOptions::*Number;
  bool TSettings::*Flag;
  std::string TSettings::*Text;
  std::int32_t Low, High;
  bool Entry;  // read by the program entry before any window exists
};

using O = TViewerOptions;
constexpr TOptionKey NumberKey(const char* name, std::int32_t O::*field, bool entry = false) {
  return {name, TKeyKind::Number, field, nullptr, nullptr, 0, 0, entry};
}
constexpr TOptionKey RangedKey(const char* name, std::int32_t O::*field, std::int32_t low, std::int32_t high) {
  return {name, TKeyKind::Ranged, field, nullptr, nullptr, low, high, false};
}
constexpr TOptionKey ChoiceKey(const char* name, std::int32_t O::*field) {
  return {name, TKeyKind::Choice, field, nullptr, nullptr, 0, 0, false};
}
constexpr TOptionKey FlagKey(const char* name, bool TSettings::*field) {
  return {name, TKeyKind::Flag, nullptr, field, nullptr, 0, 0, false};
}
constexpr TOptionKey TextKey(const char* name, std::string TSettings::*field) {
  return {name, TKeyKind::Text, nullptr, nullptr, field, 0, 0, false};
}
constexpr TOptionKey SpecialKey(const char* name, TKeyKind kind) {
  return {name, kind, nullptr, nullptr, nullptr, 0, 0, false};
}

// Every key of section "Option" in the file's order: writing goes down this list (a key the
// file lacks is added at the end of the section), and reading takes every key from it.
constexpr TOptionKey kOptionKeys[] = {
    NumberKey("Tray", &O::Tray, true),
    NumberKey("TaskBar", &O::TaskBar, true),
    RangedKey("LineSpace", &O::LineSpace, 0, 50),
    RangedKey("CharSpace", &O::CharSpace, -3, 10),
    NumberKey("AutoDetectCode", &O::AutoDetectCode),
    NumberKey("MixedFile", &O::MixedFile),
    NumberKey("AsciiMode", &O::AsciiMode),
    NumberKey("ViewHtml", &O::ViewHtml),
    NumberKey("AutoDetectHwp", &O::AutoDetectHwp),
    NumberKey("ShowMainMenu", &O::ShowMainMenu),
    NumberKey("ShowToolBar", &O::ShowToolBar),
    NumberKey("ShowStatusBar", &O::ShowStatusBar),
    NumberKey("DirectDelete", &O::DirectDelete),
    TextKey("Editor", &TSettings::Editor),
    NumberKey("ScrollText", &O::ScrollText),
    NumberKey("WordWrap", &O::WordWrap),
    NumberKey("WordWrapSize", &O::WordWrapSize),
    NumberKey("WordWrapType", &O::WordWrapType),
    SpecialKey("TabSize", TKeyKind::TabSize),
    NumberKey("LeftGap", &O::LeftGap),
    NumberKey("TopGap", &O::TopGap),
    NumberKey("FullLeftGap", &O::FullLeftGap),
    NumberKey("OneExecute", &O::OneExecute, true),
    NumberKey("MultiWin", &O::MultiWin),
    NumberKey("LeftButton", &O::LeftButton),
    NumberKey("MiddleButton", &O::MiddleButton),
    NumberKey("RightButton", &O::RightButton),
    NumberKey("DoubleClick", &O::DoubleClick),
    // The menus and every text pick Korean or English by whether the index is 0.
    ChoiceKey("EngMenu", &O::EngMenu),
    NumberKey("ExecuteMemo", &O::ExecuteMemo),
    NumberKey("EscKey", &O::EscKey),
    NumberKey("Wheel", &O::Wheel),
    NumberKey("ScrollDirection", &O::ScrollDirection),
    NumberKey("MouseExit", &O::MouseExit),
    NumberKey("AutoCopy", &O::AutoCopy),
    NumberKey("ScrollMode", &O::ScrollMode),
    NumberKey("MaxFile", &O::MaxFile),
    NumberKey("MaxFolder", &O::MaxFolder),
    NumberKey("LeftRightScroll", &O::LeftRightScroll),
    NumberKey("BlockAutoPopup", &O::BlockAutoPopup),
    NumberKey("BlockAutoFree", &O::BlockAutoFree),
    NumberKey("ScrollStop", &O::ScrollStop),
    NumberKey("AutoFolderAdd", &O::AutoFolderAdd),
    FlagKey("TopWindow", &TSettings::TopWindow),
    FlagKey("FastMode", &TSettings::FastMode),
    NumberKey("AutoOpenDialog", &O::AutoOpenDialog),
    NumberKey("UrlEnable", &O::UrlEnable),
    NumberKey("FullScreen", &O::FullScreen),
    NumberKey("OpenLastFile", &O::OpenLastFile),
    NumberKey("Preview", &O::Preview),
    NumberKey("NextFile", &O::NextFile),
    NumberKey("ScrollBar", &O::ScrollBar),
    NumberKey("LastLine", &O::LastLine),
    NumberKey("Enter<->Space", &O::EnterSpace),
    FlagKey("Hanja->Hangul", &TSettings::HanjaToHangul),
    FlagKey("Japan->Hangul", &TSettings::JapanToHangul),
    SpecialKey("ReadBinary", TKeyKind::ReadBinary),
};

// A whole-number option; missing or unreadable, it is the record's default.
void ReadNumberOption(const TIniFile& ini, const TOptionKey& key, TViewerOptions& o) {
  const std::int32_t value = ReadInt(ini, kOption, key.Name, TViewerOptions().*key.Number);
  if (key.Kind == TKeyKind::Ranged) o.*key.Number = std::clamp(value, key.Low, key.High);
  else if (key.Kind == TKeyKind::Choice) o.*key.Number = value != 0 ? 1 : 0;
  else o.*key.Number = value;
}

void ReadOptionKey(const TIniFile& ini, const TOptionKey& key, const TSettings& d, TSettings& s) {
  switch (key.Kind) {
    case TKeyKind::Number:
    case TKeyKind::Ranged:
    case TKeyKind::Choice: ReadNumberOption(ini, key, s.Options); break;
    case TKeyKind::Flag: s.*key.Flag = ReadFlag(ini, kOption, key.Name, d.*key.Flag); break;
    case TKeyKind::Text: s.*key.Text = ini.ReadString(kOption, key.Name, d.*key.Text); break;
    case TKeyKind::TabSize:
      s.TabSize = std::max<int>(1, ReadNumberKey<std::int16_t>(ini, kOption, key.Name, std::int16_t(d.TabSize)));
      break;
    case TKeyKind::ReadBinary:
      TLumDocument::ReadBinary = ReadFlag(ini, kOption, key.Name, TLumDocument::ReadBinary);
      s.Options.ReadBinary = TLumDocument::ReadBinary ? 1 : 0;
      break;
  }
}

void WriteOptionKey(TIniFile& ini, const TOptionKey& key, const TSettings& s) {
  switch (key.Kind) {
    case TKeyKind::Number:
    case TKeyKind::Ranged:
    case TKeyKind::Choice: ini.WriteInteger(kOption, key.Name, s.Options.*key.Number); break;
    case TKeyKind::Flag: WriteFlag(ini, kOption, key.Name, s.*key.Flag); break;
    case TKeyKind::Text: WriteText(ini, kOption, key.Name, s.*key.Text); break;
    case TKeyKind::TabSize: ini.WriteInteger(kOption, key.Name, s.TabSize); break;
    case TKeyKind::ReadBinary: WriteFlag(ini, kOption, key.Name, TLumDocument::ReadBinary); break;
  }
}

// Entries beyond the new count stay in the file; reading stops at the count.
void WriteRecentFiles(TIniFile& ini, const std::vector<TRecentFile>& files) {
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
  std::vector<const std::string*> stored;
  for (const std::string& folder : folders)
    if (Storable(folder)) stored.push_back(&folder);
  ini.WriteInteger(kLastFolder, "FolderCount", long(stored.size()));
  for (size_t i = 0; i < stored.size(); ++i) ini.WriteString(kLastFolder, Numbered("Folder", i + 1), *stored[i]);
}

}  // namespace

std::string SettingsFileName() { return HomeFilePath("Lumora.ini"); }

void ReadEntryOptions(const TIniFile& ini, TViewerOptions& options) {
  for (const TOptionKey& key : kOptionKeys)
    if (key.Entry) ReadNumberOption(ini, key, options);
}

void ReadSettings(const TIniFile& ini, TSettings& s) {
  const TViewerOptions d;
  TViewerOptions& o = s.Options;
  const TSettings defaults;
  for (const TOptionKey& key : kOptionKeys) ReadOptionKey(ini, key, defaults, s);
  s.RecentFiles = ReadRecentFiles(ini, o.MaxFile);
  s.FavoriteFolders = ReadFavoriteFolders(ini, o.MaxFolder);
  ReadFontSection(ini, s);
  o.SavePosition = ReadInt(ini, kWindow, "SavePosition", d.SavePosition);
  o.SaveSize = ReadInt(ini, kWindow, "SaveSize", d.SaveSize);
  ReadWindowBounds(ini, o);
  o.WindowState = ReadInt(ini, kWindow, "WindowState", o.WindowState);
  s.Filter = ini.ReadString(kExtension, "Filter", s.Filter);
}

bool WriteSettings(TIniFile& ini, const TSettings& s) {
  WriteFontSection(ini, s);
  WriteWindowSection(ini, s.Options);
  for (const TOptionKey& key : kOptionKeys) WriteOptionKey(ini, key, s);
  WriteText(ini, kExtension, "Filter", s.Filter);
  WriteRecentFiles(ini, s.RecentFiles);
  WriteFavoriteFolders(ini, s.FavoriteFolders);
  return ini.UpdateFile();
}

void ReadWindowBounds(const TIniFile& ini, TViewerOptions& options) {
  const TViewerOptions d;
  options.Left = ReadInt(ini, kWindow, "Left", d.Left);
  options.Top = ReadInt(ini, kWindow, "Top", d.Top);
  options.Width = ReadInt(ini, kWindow, "Width", options.Width);
  options.Height = ReadInt(ini, kWindow, "Height", options.Height);
}

bool WriteWindowBounds(TIniFile& ini, const TViewerOptions& options) {
  ini.WriteInteger(kWindow, "Left", options.Left);
  ini.WriteInteger(kWindow, "Top", options.Top);
  ini.WriteInteger(kWindow, "Width", options.Width);
  ini.WriteInteger(kWindow, "Height", options.Height);
  return ini.UpdateFile();
}

std::string SettingsWriteError(const std::string& fileName) { return "Unable to write to " + fileName; }

}  // namespace lumora
