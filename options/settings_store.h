// The settings file "Lumora.ini": every option, the window geometry, the document font and
// colours, the recent files with their reading places, the favourite folders and the open
// dialog's filter. No window here: the main window owns a TSettings, shows what it holds and
// hands it back for writing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "options/viewer_options.h"

namespace lumora {

// The open dialog's built-in filter. Its last description is KS text, as the file keeps it.
extern const char* const kDefaultOpenFilter;

struct TRecentFile {
  std::string FileName;
  std::int32_t Pos = 0;  // byte offset of the top line from the start of the text
};

// Everything the file holds besides two flags of the view unit, which ReadSettings and
// WriteSettings take from and give to the unit itself: UseBitmapFont24 is BitmapFont24
// (engine/bitmap_font.h) and ReadBinary is TLumDocument::ReadBinary.
struct TSettings {
  TViewerOptions Options;
  int TabSize = 1;  // 16-bit in the file; the view takes 1 .. 8
  // Check marks of mnuTopWindow, mnuFastViewMode, mnuChangeHanja and mnuChangeJapan.
  bool TopWindow = false;
  bool FastMode = true;
  bool HanjaToHangul = false;
  bool JapanToHangul = false;
  // The main window's font; MemoColor and FontColor of the record are its colours.
  std::string FontName = "NanumGothicCoding";
  std::int32_t FontSize = 12;
  // The bitmap-font choice: four font files and the catalogue positions of two of them.
  std::string BitmapHanFont = "Default";
  std::string BitmapEngFont = "Default";
  std::string BitmapKgrFont = "Default";
  std::string BitmapSpcFont = "Default";
  std::int16_t HanFontIndex = 0;
  std::int16_t EngFontIndex = 0;
  std::string Editor;                        // empty: the desktop's application for the document
  std::vector<TRecentFile> RecentFiles;      // most recent first
  std::vector<std::string> FavoriteFolders;  // head of the favourites menu first
  std::string Filter = kDefaultOpenFilter;
};

// Path of "Lumora.ini" in the program home.
std::string SettingsFileName();

// The options the program entry needs before any window exists: OneExecute, Tray, TaskBar.
void ReadEntryOptions(const TIniFile& ini, TViewerOptions& options);

// Reads the whole file. A missing file, section or key leaves the default; Width, Height,
// WindowState, the font and its colours and the filter default to what `settings` holds
// (the window's own values). A number that is not a whole decimal number, or does not fit its
// field, is the default; TabSize below 1 is 1, LineSpace and CharSpace are kept in the ranges
// of their spacing controls (0 .. 50, -3 .. 10), any EngMenu but 0 is English (1).
void ReadSettings(const TIniFile& ini, TSettings& settings);

// Writes everything in the file's order and stores the file. False when it cannot be stored:
// the file on disk is left as it was (report SettingsWriteError once).
bool WriteSettings(TIniFile& ini, const TSettings& settings);

// The window bounds of section "Window" (full screen saves and restores them through the
// file): Left and Top default to 50 and 10, Width and Height to the record's current size.
void ReadWindowBounds(const TIniFile& ini, TViewerOptions& options);
// Writes Left, Top, Width and Height and stores the file; false when it cannot be stored.
bool WriteWindowBounds(TIniFile& ini, const TViewerOptions& options);

// The error text for a settings file that cannot be written.
std::string SettingsWriteError(const std::string& fileName);

}  // namespace lumora
