// TViewerOptions: every option of the viewer as a 32-bit value. The main window owns the live
// record; the options dialog edits a copy and copies it back whole on Apply. Each field holds
// the value of the "Lumora.ini" key of the same name and starts at that key's default.
#pragma once
#include <cstdint>

namespace lumora {

struct TViewerOptions {
  std::int32_t SavePosition = 1;
  std::int32_t Left = 50;
  std::int32_t Top = 10;
  std::int32_t SaveSize = 1;
  std::int32_t Width = 581;  // the main window's design size
  std::int32_t Height = 455;
  std::int32_t WindowState = 0;  // 2 maximized; other values leave the window normal
  std::int32_t LineSpace = 4;
  std::int32_t CharSpace = 0;
  std::int32_t WordWrapSize = 70;
  std::int32_t WordWrapType = 0;  // 0 at the window edge, 1 at WordWrapSize columns
  std::int32_t WordWrap = 0;
  std::int32_t ScrollText = 100;
  // Set by the options dialog's font chooser; the file's FontSize goes to the window font.
  std::int32_t FontSize = 12;
  std::int32_t FontColor = 0xFFFFFF;  // 0x00BBGGRR, white
  std::int32_t FontStyle = 0;         // bold when on
  std::int32_t MemoColor = 0x784830;
  std::int32_t UserColor = 1;
  std::int32_t AutoDetectCode = 1;
  std::int32_t AutoDetectHwp = 1;
  std::int32_t ShowToolBar = 1;
  std::int32_t ShowStatusBar = 1;
  std::int32_t ShowMainMenu = 1;
  std::int32_t MultiWin = 1;
  std::int32_t LeftGap = 0;
  std::int32_t TopGap = 0;
  std::int32_t FullLeftGap = 0;
  std::int32_t DirectDelete = 0;
  std::int32_t OneExecute = 1;
  std::int32_t UseBitmapFont = 1;
  std::int32_t EngMenu = 0;  // the interface language: 0 Korean, 1 English
  std::int32_t ExecuteMemo = 0;
  std::int32_t EscKey = 1;
  std::int32_t Wheel = 0;
  std::int32_t ScrollDirection = 0;
  std::int32_t LeftButton = 1;  // TMouseMode: mmUpDownScroll
  std::int32_t MiddleButton = 1;
  std::int32_t RightButton = 7;  // mmPopupMenu
  std::int32_t MouseExit = 0;
  std::int32_t AutoCopy = 0;
  std::int32_t ScrollMode = 0;  // TScrollMode
  std::int32_t BlockAutoPopup = 0;
  std::int32_t LeftRightScroll = 0;
  std::int32_t BlockAutoFree = 0;
  std::int32_t MixedFile = 0;
  std::int32_t ScrollStop = 0;
  std::int32_t MaxFile = 20;
  std::int32_t MaxFolder = 20;
  std::int32_t AutoFolderAdd = 1;
  std::int32_t AutoOpenDialog = 0;
  std::int32_t UrlEnable = 1;
  std::int32_t Tray = 0;
  std::int32_t AsciiMode = 0;
  std::int32_t ViewHtml = 1;
  std::int32_t DoubleClick = 0;
  std::int32_t Preview = 1;
  std::int32_t NextFile = 0;
  std::int32_t ScrollBar = 0;
  std::int32_t LastLine = 0;
  std::int32_t TaskBar = 0;
  std::int32_t EnterSpace = 0;  // key "Enter<->Space"
  std::int32_t ReadBinary = 0;  // a copy of TLumDocument::ReadBinary
  std::int32_t OpenLastFile = 0;
  std::int32_t FullScreen = 0;
  // The bookmark window closes when a bookmark is chosen; not kept in the file.
  std::int32_t CloseBookMark = 0;
};

}  // namespace lumora
