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

// The keys of section "Option" after the spacing, in the order the window takes them.
void ReadOptionSection(const TIniFile& ini, TSettings& s) {
  const TViewerOptions d;
  TViewerOptions& o = s.Options;
  auto get = [&ini](const char* key, std::int32_t def) { return ReadInt(ini, kOption, key, def); };
  o.AutoDetectCode = get("AutoDetectCode", d.AutoDetectCode);
  o.MixedFile = get("MixedFile", d.MixedFile);
  o.AsciiMode = get("AsciiMode", d.AsciiMode);
  o.ViewHtml = get("ViewHtml", d.ViewHtml);
  o.AutoDetectHwp = get("AutoDetectHwp", d.AutoDetectHwp);
  o.LeftGap = get("LeftGap", d.LeftGap);
  o.TopGap = get("TopGap", d.TopGap);
  o.FullLeftGap = get("FullLeftGap", d.FullLeftGap);
  o.ShowMainMenu = get("ShowMainMenu", d.ShowMainMenu);
  o.ShowToolBar = get("ShowToolBar", d.ShowToolBar);
  o.ShowStatusBar = get("ShowStatusBar", d.ShowStatusBar);
  o.DirectDelete = get("DirectDelete", d.DirectDelete);
  s.Editor = ini.ReadString(kOption, "Editor", "");
  o.ScrollText = get("ScrollText", d.ScrollText);
  o.WordWrap = get("WordWrap", d.WordWrap);
  o.WordWrapSize = get("WordWrapSize", d.WordWrapSize);
  o.WordWrapType = get("WordWrapType", d.WordWrapType);
  s.TabSize = std::max<int>(1, ReadNumberKey<std::int16_t>(ini, kOption, "TabSize", 1));
  // The menus and every text pick Korean or English by whether the index is 0.
  o.EngMenu = get("EngMenu", d.EngMenu) != 0 ? 1 : 0;
  o.ExecuteMemo = get("ExecuteMemo", d.ExecuteMemo);
  o.LeftButton = get("LeftButton", d.LeftButton);
  o.MiddleButton = get("MiddleButton", d.MiddleButton);
  o.RightButton = get("RightButton", d.RightButton);
  o.DoubleClick = get("DoubleClick", d.DoubleClick);
  o.EscKey = get("EscKey", d.EscKey);
  o.Wheel = get("Wheel", d.Wheel);
  o.ScrollDirection = get("ScrollDirection", d.ScrollDirection);
  o.MouseExit = get("MouseExit", d.MouseExit);
  o.AutoCopy = get("AutoCopy", d.AutoCopy);
  o.ScrollMode = get("ScrollMode", d.ScrollMode);
  o.LeftRightScroll = get("LeftRightScroll", d.LeftRightScroll);
  o.BlockAutoPopup = get("BlockAutoPopup", d.BlockAutoPopup);
  o.BlockAutoFree = get("BlockAutoFree", d.BlockAutoFree);
  o.ScrollStop = get("ScrollStop", d.ScrollStop);
  o.MultiWin = get("MultiWin", d.MultiWin);
  o.AutoFolderAdd = get("AutoFolderAdd", d.AutoFolderAdd);
  s.FastMode = ReadFlag(ini, kOption, "FastMode", true);
  o.AutoOpenDialog = get("AutoOpenDialog", d.AutoOpenDialog);
  o.UrlEnable = get("UrlEnable", d.UrlEnable);
  o.Preview = get("Preview", d.Preview);
  o.FullScreen = get("FullScreen", d.FullScreen);
  o.OpenLastFile = get("OpenLastFile", d.OpenLastFile);
  o.NextFile = get("NextFile", d.NextFile);
  o.ScrollBar = get("ScrollBar", d.ScrollBar);
  o.LastLine = get("LastLine", d.LastLine);
  TLumDocument::ReadBinary = ReadFlag(ini, kOption, "ReadBinary", TLumDocument::ReadBinary);
  o.ReadBinary = TLumDocument::ReadBinary ? 1 : 0;
  o.EnterSpace = get("Enter<->Space", d.EnterSpace);
  s.HanjaToHangul = ReadFlag(ini, kOption, "Hanja->Hangul", false);
  s.JapanToHangul = ReadFlag(ini, kOption, "Japan->Hangul", false);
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

void WriteOptionSection(TIniFile& ini, const TSettings& s) {
  const TViewerOptions& o = s.Options;
  auto put = [&ini](const char* key, long value) { ini.WriteInteger(kOption, key, value); };
  put("Tray", o.Tray);
  put("TaskBar", o.TaskBar);
  put("LineSpace", o.LineSpace);
  put("CharSpace", o.CharSpace);
  put("AutoDetectCode", o.AutoDetectCode);
  put("MixedFile", o.MixedFile);
  put("AsciiMode", o.AsciiMode);
  put("ViewHtml", o.ViewHtml);
  put("AutoDetectHwp", o.AutoDetectHwp);
  put("ShowMainMenu", o.ShowMainMenu);
  put("ShowToolBar", o.ShowToolBar);
  put("ShowStatusBar", o.ShowStatusBar);
  put("DirectDelete", o.DirectDelete);
  WriteText(ini, kOption, "Editor", s.Editor);
  put("ScrollText", o.ScrollText);
  put("WordWrap", o.WordWrap);
  put("WordWrapSize", o.WordWrapSize);
  put("WordWrapType", o.WordWrapType);
  put("TabSize", s.TabSize);
  put("LeftGap", o.LeftGap);
  put("TopGap", o.TopGap);
  put("FullLeftGap", o.FullLeftGap);
  put("OneExecute", o.OneExecute);
  put("MultiWin", o.MultiWin);
  put("LeftButton", o.LeftButton);
  put("MiddleButton", o.MiddleButton);
  put("RightButton", o.RightButton);
  put("DoubleClick", o.DoubleClick);
  put("EngMenu", o.EngMenu);
  put("ExecuteMemo", o.ExecuteMemo);
  put("EscKey", o.EscKey);
  put("Wheel", o.Wheel);
  put("ScrollDirection", o.ScrollDirection);
  put("MouseExit", o.MouseExit);
  put("AutoCopy", o.AutoCopy);
  put("ScrollMode", o.ScrollMode);
  put("MaxFile", o.MaxFile);
  put("MaxFolder", o.MaxFolder);
  put("LeftRightScroll", o.LeftRightScroll);
  put("BlockAutoPopup", o.BlockAutoPopup);
  put("BlockAutoFree", o.BlockAutoFree);
  put("ScrollStop", o.ScrollStop);
  put("AutoFolderAdd", o.AutoFolderAdd);
  WriteFlag(ini, kOption, "TopWindow", s.TopWindow);
  WriteFlag(ini, kOption, "FastMode", s.FastMode);
  put("AutoOpenDialog", o.AutoOpenDialog);
  put("UrlEnable", o.UrlEnable);
  put("FullScreen", o.FullScreen);
  put("OpenLastFile", o.OpenLastFile);
  put("Preview", o.Preview);
  put("NextFile", o.NextFile);
  put("ScrollBar", o.ScrollBar);
  put("LastLine", o.LastLine);
  put("Enter<->Space", o.EnterSpace);
  WriteFlag(ini, kOption, "Hanja->Hangul", s.HanjaToHangul);
  WriteFlag(ini, kOption, "Japan->Hangul", s.JapanToHangul);
  WriteFlag(ini, kOption, "ReadBinary", TLumDocument::ReadBinary);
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
  const TViewerOptions d;
  options.OneExecute = ReadInt(ini, kOption, "OneExecute", d.OneExecute);
  options.Tray = ReadInt(ini, kOption, "Tray", d.Tray);
  options.TaskBar = ReadInt(ini, kOption, "TaskBar", d.TaskBar);
}

void ReadSettings(const TIniFile& ini, TSettings& s) {
  const TViewerOptions d;
  TViewerOptions& o = s.Options;
  ReadEntryOptions(ini, o);
  o.MaxFile = ReadInt(ini, kOption, "MaxFile", d.MaxFile);
  o.MaxFolder = ReadInt(ini, kOption, "MaxFolder", d.MaxFolder);
  s.RecentFiles = ReadRecentFiles(ini, o.MaxFile);
  s.FavoriteFolders = ReadFavoriteFolders(ini, o.MaxFolder);
  ReadFontSection(ini, s);
  o.SavePosition = ReadInt(ini, kWindow, "SavePosition", d.SavePosition);
  o.SaveSize = ReadInt(ini, kWindow, "SaveSize", d.SaveSize);
  ReadWindowBounds(ini, o);
  s.TopWindow = ReadFlag(ini, kOption, "TopWindow", false);
  o.WindowState = ReadInt(ini, kWindow, "WindowState", o.WindowState);
  // The spacing goes through its up-down controls, which hold it in their ranges.
  o.LineSpace = std::clamp(ReadInt(ini, kOption, "LineSpace", d.LineSpace), 0, 50);
  o.CharSpace = std::clamp(ReadInt(ini, kOption, "CharSpace", d.CharSpace), -3, 10);
  ReadOptionSection(ini, s);
  s.Filter = ini.ReadString(kExtension, "Filter", s.Filter);
}

bool WriteSettings(TIniFile& ini, const TSettings& s) {
  WriteFontSection(ini, s);
  WriteWindowSection(ini, s.Options);
  WriteOptionSection(ini, s);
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
