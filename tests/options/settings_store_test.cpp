// "Lumora.ini": a first start, the complete file, hand-written files, bad values and files
// that cannot be read or written.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "options/settings_store.h"
#include "support/files.h"

namespace lumora {
namespace {

// Compares the records byte for byte. The size check backs the test that fills the record as an
// array of int32 values.
bool SameOptions(const TViewerOptions& a, const TViewerOptions& b) {
  static_assert(sizeof(TViewerOptions) % sizeof(std::int32_t) == 0, "a record of 32-bit values only");
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares every kept setting outside the record, one field at a time, so a failure names the
// field. Recent files are compared with their positions.
void ExpectSameSettings(const TSettings& a, const TSettings& b) {
  EXPECT_TRUE(SameOptions(a.Options, b.Options));
  EXPECT_EQ(a.TabSize, b.TabSize);
  EXPECT_EQ(a.TopWindow, b.TopWindow);
  EXPECT_EQ(a.FastMode, b.FastMode);
  EXPECT_EQ(a.HanjaToHangul, b.HanjaToHangul);
  EXPECT_EQ(a.JapanToHangul, b.JapanToHangul);
  EXPECT_EQ(a.FontName, b.FontName);
  EXPECT_EQ(a.FontSize, b.FontSize);
  EXPECT_EQ(a.BitmapHanFont, b.BitmapHanFont);
  EXPECT_EQ(a.BitmapEngFont, b.BitmapEngFont);
  EXPECT_EQ(a.BitmapKgrFont, b.BitmapKgrFont);
  EXPECT_EQ(a.BitmapSpcFont, b.BitmapSpcFont);
  EXPECT_EQ(a.HanFontIndex, b.HanFontIndex);
  EXPECT_EQ(a.EngFontIndex, b.EngFontIndex);
  EXPECT_EQ(a.Editor, b.Editor);
  // ASSERT stops here when the counts differ, before the loop could index past the shorter list.
  ASSERT_EQ(a.RecentFiles.size(), b.RecentFiles.size());
  for (size_t i = 0; i < a.RecentFiles.size(); ++i) {
    EXPECT_EQ(a.RecentFiles[i].FileName, b.RecentFiles[i].FileName);
    EXPECT_EQ(a.RecentFiles[i].Pos, b.RecentFiles[i].Pos);
  }
  EXPECT_EQ(a.FavoriteFolders, b.FavoriteFolders);
  EXPECT_EQ(a.Filter, b.Filter);
}

class SettingsStore : public ::testing::Test {
 protected:
  // BitmapFont24 and TLumDocument::ReadBinary are globals that reading the settings sets.
  // Resetting them keeps one test from affecting the next.
  ~SettingsStore() override {
    BitmapFont24 = false;
    TLumDocument::ReadBinary = false;
  }
  std::string Path() const { return folder.File("Lumora.ini"); }
  // Writes the text as the whole file and reads it into fresh defaults, so every key absent from
  // the text comes back as its default.
  TSettings ReadFrom(const std::string& text) const {
    folder.Write("Lumora.ini", text);
    TSettings settings;
    ReadSettings(TIniFile(Path()), settings);
    return settings;
  }
  // Opens a new TIniFile over the path each time and returns whether the write succeeded.
  bool WriteTo(const TSettings& settings) const {
    TIniFile ini(Path());
    return WriteSettings(ini, settings);
  }

  test::TempFolder folder;
};

// What a first start stores at exit, key for key and in order.
const char kFreshFile[] =
    "[Font]\r\nFontName=NanumGothicCoding\r\nFontSize=12\r\nFontStyle=0\r\nFontColor=16777215\r\n"
    "MemoColor=7882800\r\nUserColor=1\r\nUseBitmapFont=1\r\nBitmapHanFont=Default\r\nHanFontIndex=0\r\n"
    "BitmapEngFont=Default\r\nEngFontIndex=0\r\nBitmapKgrFont=Default\r\nBitmapSpcFont=Default\r\n"
    "UseBitmapFont24=0\r\n"
    "[Window]\r\nWindowState=0\r\nSavePosition=1\r\nLeft=50\r\nTop=10\r\nSaveSize=1\r\nWidth=581\r\n"
    "Height=455\r\n"
    "[Option]\r\nTray=0\r\nTaskBar=0\r\nLineSpace=4\r\nCharSpace=0\r\nAutoDetectCode=1\r\nMixedFile=0\r\n"
    "AsciiMode=0\r\nViewHtml=1\r\nAutoDetectHwp=1\r\nShowMainMenu=1\r\nShowToolBar=1\r\nShowStatusBar=1\r\n"
    "DirectDelete=0\r\nEditor=\r\nScrollText=100\r\nWordWrap=0\r\nWordWrapSize=70\r\nWordWrapType=0\r\n"
    "TabSize=1\r\nLeftGap=0\r\nTopGap=0\r\nFullLeftGap=0\r\nOneExecute=1\r\nMultiWin=1\r\nLeftButton=1\r\n"
    "MiddleButton=1\r\nRightButton=7\r\nDoubleClick=0\r\nEngMenu=0\r\nExecuteMemo=0\r\nEscKey=1\r\n"
    "Wheel=0\r\nScrollDirection=0\r\nMouseExit=0\r\nAutoCopy=0\r\nScrollMode=0\r\nMaxFile=20\r\n"
    "MaxFolder=20\r\nLeftRightScroll=0\r\nBlockAutoPopup=0\r\nBlockAutoFree=0\r\nScrollStop=0\r\n"
    "AutoFolderAdd=1\r\nTopWindow=0\r\nFastMode=1\r\nAutoOpenDialog=0\r\nUrlEnable=1\r\nFullScreen=0\r\n"
    "OpenLastFile=0\r\nPreview=1\r\nNextFile=0\r\nScrollBar=0\r\nLastLine=0\r\nEnter<->Space=0\r\n"
    "Hanja->Hangul=0\r\nJapan->Hangul=0\r\nReadBinary=0\r\n"
    "[Extension]\r\nFilter=";

// Reading with no file gives the defaults. Writing them must produce exactly the fresh text, then
// the default filter, then zero LastFile and LastFolder counts, CR LF endings included.
TEST_F(SettingsStore, FirstStartTakesTheDefaultsAndWritesTheCompleteFile) {
  TSettings settings;
  ReadSettings(TIniFile(Path()), settings);
  const TViewerOptions& o = settings.Options;
  EXPECT_EQ(o.Left, 50);
  EXPECT_EQ(o.Top, 10);
  EXPECT_EQ(o.Width, 581);
  EXPECT_EQ(o.Height, 455);
  EXPECT_EQ(o.WordWrap, 0);
  EXPECT_EQ(o.LineSpace, 4);
  EXPECT_EQ(settings.TabSize, 1);
  EXPECT_EQ(o.UseBitmapFont, 1);
  EXPECT_EQ(o.ShowMainMenu, 1);
  EXPECT_EQ(o.ShowToolBar, 1);
  EXPECT_EQ(o.ShowStatusBar, 1);
  EXPECT_TRUE(settings.RecentFiles.empty());
  EXPECT_TRUE(settings.FavoriteFolders.empty());
  EXPECT_EQ(settings.Filter, kDefaultOpenFilter);
  EXPECT_FALSE(BitmapFont24);
  ExpectSameSettings(settings, TSettings());

  ASSERT_TRUE(WriteTo(settings));
  const std::string expected = std::string(kFreshFile) + kDefaultOpenFilter +
                               "\r\n[LastFile]\r\nFileCount=0\r\n[LastFolder]\r\nFolderCount=0\r\n";
  EXPECT_EQ(test::ReadBytes(Path()), expected);
}

TEST_F(SettingsStore, EveryValueWrittenReadsBackTheSame) {
  TSettings written;
  // Every field of the record a value of its own.
  auto* fields = reinterpret_cast<std::int32_t*>(&written.Options);
  // Field i gets 1000 + 7*i: field 0 gets 1000, field 1 gets 1007, and so on. A field swapped or
  // dropped in the round trip then shows up as a wrong number.
  for (size_t i = 0; i < sizeof(TViewerOptions) / sizeof(std::int32_t); ++i) fields[i] = std::int32_t(1000 + 7 * i);
  TViewerOptions& o = written.Options;
  // These fields then get values the loop could not give them: a negative CharSpace and 1 for
  // flags. Fields the file does not carry are reset to their defaults so that the comparison can
  // still hold.
  o.LineSpace = 33;
  o.CharSpace = -2;
  o.EngMenu = 1;
  o.ReadBinary = 1;
  o.FontSize = TViewerOptions().FontSize;            // the dialog's, not the file's
  o.CloseBookMark = TViewerOptions().CloseBookMark;  // not kept in the file
  o.FontColor = -16777216;
  written.TabSize = 6;
  written.TopWindow = true;
  written.FastMode = false;
  written.HanjaToHangul = true;
  written.JapanToHangul = true;
  written.FontName = "\xB1\xBC\xB8\xB2\xC3\xBC";  // 굴림체 in KS
  written.FontSize = 17;
  written.BitmapHanFont = "/fonts/H.HAN";
  written.BitmapEngFont = "/fonts/E.ENG";
  written.BitmapKgrFont = "/fonts/K.KSG";
  written.BitmapSpcFont = "/fonts/S.SPC";
  written.HanFontIndex = -3;
  // 32767 is read back, while 40000 falls back to 0 in BadValuesAreClampedOrDefaulted.
  written.EngFontIndex = 32767;
  written.Editor = "/usr/bin/edit with space";
  // Positions of 0 and -1 must also come back as stored.
  written.RecentFiles = {{"/docs/\xC7\xD1\xB1\xDB.txt", 123456}, {"/docs/b.txt", 0}, {"/docs/c.txt", -1}};
  written.FavoriteFolders = {"/docs/", "/\xC7\xD1/"};
  written.Filter = "text|*.txt|";
  // Both globals are written from their current values and set again by reading. Clearing them
  // between the write and the read shows that the read restores them.
  BitmapFont24 = true;
  TLumDocument::ReadBinary = true;
  ASSERT_TRUE(WriteTo(written));

  BitmapFont24 = false;
  TLumDocument::ReadBinary = false;
  TSettings read;
  ReadSettings(TIniFile(Path()), read);
  ExpectSameSettings(read, written);
  EXPECT_TRUE(BitmapFont24);
  EXPECT_TRUE(TLumDocument::ReadBinary);
}

// Names in any letter case, blanks around "=", LF line ends, comments and other keys: the
// way a person writes the file. Read, written by the program and read again, it is the same.
TEST_F(SettingsStore, HandWrittenFileReadsLikeOneTheProgramWrote) {
  // The file has an empty File3, so only two recent files are read. FolderCount says 5, but
  // maxfolder=3 caps the folders at three. SavePosition is 0, and the unknown MyOwnKey must
  // survive a rewrite.
  const TSettings hand = ReadFrom(
      "; my settings\n"
      "[option]\n"
      "tabsize = 4\n"
      "WORDWRAP=1\n"
      "maxfolder=3\n"
      "EngMenu=1\n"
      "Editor = /usr/bin/kate\n"
      "Hanja->Hangul=1\n"
      "MyOwnKey=kept\n"
      "\n"
      "[LastFile]\n"
      "FileCount=5\n"
      "File1=/home/\xC7\xD1/a.txt\n"
      "Pos1=2048\n"
      "File2=/home/b.txt\n"
      "File3=\n"
      "File4=/home/d.txt\n"
      "File5=/home/e.txt\n"
      "[LastFolder]\n"
      "FolderCount=5\n"
      "Folder1=/a/\nFolder2=/b/\nFolder3=/c/\nFolder4=/d/\nFolder5=/e/\n"
      "[window]\n"
      "SavePosition=0\n"
      "Left=300\n"
      "Top=200\n"
      "WindowState=2\n");
  EXPECT_EQ(hand.TabSize, 4);
  EXPECT_EQ(hand.Options.WordWrap, 1);
  EXPECT_EQ(hand.Options.EngMenu, 1);
  EXPECT_EQ(hand.Editor, "/usr/bin/kate");
  EXPECT_TRUE(hand.HanjaToHangul);
  ASSERT_EQ(hand.RecentFiles.size(), 2u);  // the list ends at the empty third entry
  EXPECT_EQ(hand.RecentFiles[0].FileName, "/home/\xC7\xD1/a.txt");
  EXPECT_EQ(hand.RecentFiles[0].Pos, 2048);
  EXPECT_EQ(hand.FavoriteFolders, (std::vector<std::string>{"/a/", "/b/", "/c/"}));
  // Without SavePosition the window still starts at the stored place.
  EXPECT_EQ(hand.Options.Left, 300);
  EXPECT_EQ(hand.Options.Top, 200);
  EXPECT_EQ(hand.Options.WindowState, 2);

  // With SavePosition 0, the moved window does not rewrite Left and Top.
  TSettings moved = hand;
  moved.Options.Left = 1;
  moved.Options.Top = 2;
  ASSERT_TRUE(WriteTo(moved));
  const TIniFile written(Path());
  EXPECT_EQ(written.ReadInteger("Window", "Left", 0), 300);  // not rewritten
  EXPECT_EQ(written.ReadInteger("Window", "Top", 0), 200);
  // FileCount is rewritten to the two entries read, while File4 and File5 stay in the file unread.
  EXPECT_EQ(written.ReadInteger("LastFile", "FileCount", 0), 2);
  EXPECT_EQ(written.ReadString("LastFile", "File4", ""), "/home/d.txt");  // left behind, unread
  EXPECT_EQ(written.ReadString("Option", "MyOwnKey", ""), "kept");
  TSettings again;
  ReadSettings(written, again);
  // Reading the rewritten file gives the hand values again, so the keys left behind are not read
  // back in.
  ExpectSameSettings(again, hand);
}

// A key the window derives its value from keeps, when missing, what the window holds; any
// other missing key returns to its default, and present keys are read either way.
TEST_F(SettingsStore, WindowDerivedKeysDefaultToTheWindowsOwnValues) {
  // The file supplies only MemoColor and Width.
  folder.Write("Lumora.ini", "[Font]\r\nMemoColor=255\r\n[Window]\r\nWidth=1024\r\n");
  TSettings settings;
  settings.Options.Width = 800;
  settings.Options.Height = 600;
  settings.Options.WindowState = 2;
  settings.Options.FontColor = 0x123456;
  settings.Options.MemoColor = 0x654321;
  settings.FontName = "Monospace";
  settings.FontSize = 9;
  settings.Filter = "own|*.*";
  settings.Options.Left = 999;  // not derived from the window
  settings.Options.LineSpace = 7;
  // Width and MemoColor come from the file. Height, WindowState, FontColor, the font and the
  // filter keep what was set before the read. Left and LineSpace return to their defaults although
  // they were set.
  ReadSettings(TIniFile(Path()), settings);
  EXPECT_EQ(settings.Options.Width, 1024);
  EXPECT_EQ(settings.Options.MemoColor, 255);
  EXPECT_EQ(settings.Options.Height, 600);
  EXPECT_EQ(settings.Options.WindowState, 2);
  EXPECT_EQ(settings.Options.FontColor, 0x123456);
  EXPECT_EQ(settings.FontName, "Monospace");
  EXPECT_EQ(settings.FontSize, 9);
  EXPECT_EQ(settings.Filter, "own|*.*");
  EXPECT_EQ(settings.Options.Left, TViewerOptions().Left);
  EXPECT_EQ(settings.Options.LineSpace, TViewerOptions().LineSpace);
}

// One case per line of input: field picks the setting out of the result, and expected is what it
// must hold.
struct TBadValue {
  const char* line;  // in section "Option" unless it names its own
  std::int32_t (*field)(const TSettings&);
  std::int32_t expected;
};

std::int32_t TabSizeOf(const TSettings& s) { return s.TabSize; }
std::int32_t LineSpaceOf(const TSettings& s) { return s.Options.LineSpace; }
std::int32_t CharSpaceOf(const TSettings& s) { return s.Options.CharSpace; }
std::int32_t EngMenuOf(const TSettings& s) { return s.Options.EngMenu; }
std::int32_t MaxFileOf(const TSettings& s) { return s.Options.MaxFile; }
std::int32_t LeftGapOf(const TSettings& s) { return s.Options.LeftGap; }
std::int32_t ScrollTextOf(const TSettings& s) { return s.Options.ScrollText; }
std::int32_t WindowStateOf(const TSettings& s) { return s.Options.WindowState; }
std::int32_t HanFontIndexOf(const TSettings& s) { return s.HanFontIndex; }
std::int32_t RecentCountOf(const TSettings& s) { return std::int32_t(s.RecentFiles.size()); }
std::int32_t FastModeOf(const TSettings& s) { return s.FastMode; }

TEST_F(SettingsStore, BadValuesAreClampedOrDefaulted) {
  // Values out of range are clamped: LineSpace to 0..50 and CharSpace to -3..10. Text that does
  // not parse takes the default. Some values, such as TabSize 12 and LeftGap -40, pass through as
  // written. A MaxFile of -1 or a negative count yields no recent files, and a huge count with one
  // file yields one.
  const TBadValue cases[] = {
      {"TabSize=0", TabSizeOf, 1},
      {"TabSize=-5", TabSizeOf, 1},
      {"TabSize=abc", TabSizeOf, 1},
      {"TabSize=70000", TabSizeOf, 1},  // does not fit its 16 bits
      {"TabSize=12", TabSizeOf, 12},    // the view refuses it
      {"LineSpace=999", LineSpaceOf, 50},
      {"LineSpace=-3", LineSpaceOf, 0},
      {"LineSpace=wide", LineSpaceOf, 4},
      {"CharSpace=-100", CharSpaceOf, -3},
      {"CharSpace=2147483647", CharSpaceOf, 10},
      {"EngMenu=7", EngMenuOf, 1},
      {"EngMenu=-1", EngMenuOf, 1},
      {"EngMenu=English", EngMenuOf, 0},
      {"MaxFile=abc", MaxFileOf, 20},
      {"MaxFile=99999999999", MaxFileOf, 20},  // beyond 32 bits
      {"MaxFile=", MaxFileOf, 20},
      {"LeftGap=12abc", LeftGapOf, 0},
      {"LeftGap=-40", LeftGapOf, -40},  // passed on; the view ignores it
      {"ScrollText=0", ScrollTextOf, 0},
      {"FastMode=0x1", FastModeOf, 1},
      {"[Window]\nWindowState=5", WindowStateOf, 5},  // only 2 acts
      {"[Font]\nHanFontIndex=40000", HanFontIndexOf, 0},
      {"MaxFile=-1\n[LastFile]\nFileCount=1\nFile1=/a", RecentCountOf, 0},
      {"[LastFile]\nFileCount=-3\nFile1=/a", RecentCountOf, 0},
      {"[LastFile]\nFileCount=2147483647\nFile1=/a\nPos1=x", RecentCountOf, 1},
  };
  for (const TBadValue& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case begins in [Option]. A case that starts with its own header switches the section
    // for its lines.
    const TSettings settings = ReadFrom(std::string("[Option]\n") + c.line + "\n");
    EXPECT_EQ(c.field(settings), c.expected);
  }
}

TEST_F(SettingsStore, AFileNameWithALineBreakIsNotStored) {
  TSettings settings;
  settings.Editor = "/usr/bin/editor";
  // A first write stores a good editor, so the later check can show that it stays in place when
  // the new one is refused.
  ASSERT_TRUE(WriteTo(settings));
  settings.Editor = "/tmp/x\n[Option]\nEditor=/tmp/evil";
  settings.RecentFiles = {{"/tmp/a\r\n[Option]\r\nEditor=/tmp/evil", 5}, {"/tmp/b.txt", 7}};
  settings.FavoriteFolders = {"/tmp/\n/", "/tmp/"};
  // The editor, one recent file and one folder hold line breaks that would start new lines in the
  // file. None of these values may reach the file. The good recent file keeps its position, and
  // the good folder is the only one left.
  ASSERT_TRUE(WriteTo(settings));
  const std::string text = test::ReadBytes(Path());
  EXPECT_EQ(text.find("evil"), std::string::npos);
  TSettings read;
  ReadSettings(TIniFile(Path()), read);
  EXPECT_EQ(read.Editor, "/usr/bin/editor");
  ASSERT_EQ(read.RecentFiles.size(), 1u);
  EXPECT_EQ(read.RecentFiles[0].FileName, "/tmp/b.txt");
  EXPECT_EQ(read.RecentFiles[0].Pos, 7);
  EXPECT_EQ(read.FavoriteFolders, std::vector<std::string>{"/tmp/"});
}

TEST_F(SettingsStore, AFileThatCannotBeWrittenStaysAsItWasAndSaysSo) {
  const std::string original = "[Option]\r\nLineSpace=9\r\n";
  folder.Write("Lumora.ini", original);
  // A read-only file can still be read, but both writes must report failure and leave its bytes
  // unchanged. SettingsWriteError names the path.
  ASSERT_EQ(chmod(Path().c_str(), 0444), 0);
  TIniFile ini(Path());
  TSettings settings;
  ReadSettings(ini, settings);
  EXPECT_EQ(settings.Options.LineSpace, 9);
  EXPECT_FALSE(WriteSettings(ini, settings));
  EXPECT_FALSE(WriteWindowBounds(ini, settings.Options));
  EXPECT_EQ(test::ReadBytes(Path()), original);
  EXPECT_EQ(SettingsWriteError(Path()), "Unable to write to " + Path());
}

TEST_F(SettingsStore, AMissingFolderGivesTheDefaultsAndCannotBeWritten) {
  // The folder "none" does not exist, so reading gives the defaults and writing fails.
  TIniFile ini(folder.File("none/Lumora.ini"));
  TSettings settings;
  ReadSettings(ini, settings);
  ExpectSameSettings(settings, TSettings());
  EXPECT_FALSE(WriteSettings(ini, settings));
}

TEST_F(SettingsStore, AnUnreadableFileGivesTheDefaults) {
  // A directory at the file's path: reading falls back to the defaults and writing fails.
  std::filesystem::create_directory(Path());  // a folder where the file should be
  TIniFile ini(Path());
  TSettings settings;
  ReadSettings(ini, settings);
  ExpectSameSettings(settings, TSettings());
  EXPECT_FALSE(WriteSettings(ini, settings));
}

TEST_F(SettingsStore, WindowBoundsGoThroughTheFile) {
  TViewerOptions options;
  options.Width = 700;
  options.Height = 500;
  // Without a file, Left and Top take their defaults of 50 and 10, while Width and Height keep
  // what the caller set.
  ReadWindowBounds(TIniFile(Path()), options);
  EXPECT_EQ(options.Left, 50);
  EXPECT_EQ(options.Top, 10);
  EXPECT_EQ(options.Width, 700);
  EXPECT_EQ(options.Height, 500);

  TIniFile ini(Path());
  options.Left = -20;
  options.Top = 30;
  options.Width = 640;
  options.Height = 480;
  ASSERT_TRUE(WriteWindowBounds(ini, options));
  TViewerOptions read;
  ReadWindowBounds(TIniFile(Path()), read);
  // read started as default options. Matching the whole record shows that only the four bounds
  // were written and each came back, the negative Left included.
  EXPECT_TRUE(SameOptions(read, options));
}

TEST_F(SettingsStore, TheProgramEntryReadsItsThreeOptions) {
  // Only OneExecute, Tray and TaskBar are read. LineSpace=9 is in the file but stays at its
  // default of 4.
  folder.Write("Lumora.ini", "[Option]\r\nOneExecute=0\r\nTray=1\r\nTaskBar=1\r\nLineSpace=9\r\n");
  TViewerOptions options;
  ReadEntryOptions(TIniFile(Path()), options);
  EXPECT_EQ(options.OneExecute, 0);
  EXPECT_EQ(options.Tray, 1);
  EXPECT_EQ(options.TaskBar, 1);
  EXPECT_EQ(options.LineSpace, 4);
}

}  // namespace
}  // namespace lumora
