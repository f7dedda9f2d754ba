// The settings pushed into a real text view, and the bitmap fonts prepared at start.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/bitmap_font.h"
#include "options/ui/apply_view_settings.h"
#include "support/files.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// Returns settings whose options the view can show, most of them set away from the values the
// defaults test at the end of the next test expects. LeftGap 24 and FullLeftGap 80 differ, so the
// full-screen test can tell which margin was applied.
TSettings NonDefaultSettings() {
  TSettings s;
  TViewerOptions& o = s.Options;
  o.AutoDetectCode = 0;
  o.AutoDetectHwp = 0;
  o.LeftGap = 24;
  o.FullLeftGap = 80;
  o.TopGap = 6;
  o.UseBitmapFont = 0;
  o.WordWrap = 1;
  o.WordWrapType = 1;
  o.WordWrapSize = 50;
  o.LineSpace = 9;
  o.CharSpace = 2;
  o.MixedFile = 1;
  o.ScrollMode = 2;
  o.ScrollText = 250;
  o.LeftButton = 6;
  o.MiddleButton = 8;
  o.RightButton = 0;
  o.LeftRightScroll = 1;
  o.ScrollDirection = 1;
  o.BlockAutoFree = 1;
  o.BlockAutoPopup = 1;
  o.AutoCopy = 1;
  o.UrlEnable = 0;
  s.TabSize = 8;
  s.HanjaToHangul = true;
  s.JapanToHangul = true;
  s.FastMode = false;
  return s;
}

TEST(ApplyViewSettings, EverySettingReachesTheView) {
  TLumView view;
  // The view starts disabled so that the isEnabled check below proves ApplyViewSettings enables
  // it. HTML is turned off first because ViewHtml is expected to keep its own value rather than
  // take one from the settings.
  view.setEnabled(false);
  view.SetViewHtml(false);
  // The false flag selects the windowed layout: single border, both scroll bars and LeftGap rather
  // than FullLeftGap. The full-screen test contrasts this.
  ApplyViewSettings(view, NonDefaultSettings(), false);
  EXPECT_TRUE(view.isEnabled());
  EXPECT_FALSE(view.AutoDetect());
  EXPECT_FALSE(view.AutoDetectHwp());
  EXPECT_EQ(view.ScrollBars(), ssBoth);
  EXPECT_EQ(view.BorderStyle(), bsSingle);
  EXPECT_EQ(view.LeftGap(), 24);
  EXPECT_EQ(view.TopGap(), 6);
  EXPECT_EQ(view.FontType(), ftTrueType);
  EXPECT_EQ(view.WordWrapSize(), 50);
  EXPECT_EQ(view.WordWrap(), wrUser);
  EXPECT_EQ(view.LineSpace(), 9);
  EXPECT_EQ(view.CharSpace(), 2);
  EXPECT_TRUE(view.HanjaMode());
  EXPECT_TRUE(view.JapanMode());
  EXPECT_TRUE(view.MixMode());
  EXPECT_EQ(view.TabSize(), 8);
  // Numeric options arrive as enumerations. ScrollMode 2 is checked as smPage, and the button
  // codes 6, 8 and 0 as mmBlockMode, mmLeftRightScroll and mmNone.
  EXPECT_EQ(view.ScrollMode(), smPage);
  EXPECT_EQ(view.ScrollTime(), 250);
  EXPECT_EQ(view.MouseLeft(), mmBlockMode);
  EXPECT_EQ(view.MouseMiddle(), mmLeftRightScroll);
  EXPECT_EQ(view.MouseRight(), mmNone);
  EXPECT_TRUE(view.MouseHorzMove);
  EXPECT_TRUE(view.MouseInvertLR);
  EXPECT_TRUE(view.BlockCopyAfterFree);
  EXPECT_TRUE(view.BlockAfterPopup);
  EXPECT_TRUE(view.BlockAutoCopy);
  // FastMode false gives pmNormal. The defaults check below shows that a default TSettings gives
  // pmFast.
  EXPECT_EQ(view.PutMode(), pmNormal);
  EXPECT_FALSE(view.UrlEnable());
  EXPECT_FALSE(view.ViewHtml());  // each document keeps its own

  // A fresh view given a default TSettings shows the other side of several switches: no wrap, tab
  // size 1, fast put mode and the 16-dot bitmap font.
  TLumView defaults;
  ApplyViewSettings(defaults, TSettings(), false);
  EXPECT_EQ(defaults.WordWrap(), wrNone);
  EXPECT_EQ(defaults.TabSize(), 1);
  EXPECT_EQ(defaults.PutMode(), pmFast);
  EXPECT_EQ(defaults.FontType(), ftBitmap16);
}

// The table shows the rules. UseBitmapFont 0 gives TrueType whatever BitmapFont24 says. A nonzero
// value, 1 or 5, gives a bitmap font whose size follows BitmapFont24. WordWrap 0 gives wrNone
// whatever the type. A nonzero WordWrap gives wrWindow for type 0 and wrUser for any other type.
TEST(ApplyViewSettings, FontTypeAndWordWrapFollowTheirSwitches) {
  struct TCase {
    int useBitmapFont;
    bool font24;
    int wordWrap, wordWrapType;
    int fontType, viewWrap;
  } cases[] = {
      {0, true, 0, 1, ftTrueType, wrNone},
      {1, false, 1, 0, ftBitmap16, wrWindow},
      {5, true, 3, 1, ftBitmap24, wrUser},
      {1, false, 1, -4, ftBitmap16, wrUser},  // any type but 0 wraps at the user's column
  };
  for (const TCase& c : cases) {
    TSettings s;
    s.Options.UseBitmapFont = c.useBitmapFont;
    s.Options.WordWrap = c.wordWrap;
    s.Options.WordWrapType = c.wordWrapType;
    // BitmapFont24 is a global read by ApplyViewSettings, so it is reset after the loop to keep it
    // from leaking into later tests.
    BitmapFont24 = c.font24;
    TLumView view;
    ApplyViewSettings(view, s, false);
    EXPECT_EQ(view.FontType(), c.fontType);
    EXPECT_EQ(view.WordWrap(), c.viewWrap);
  }
  BitmapFont24 = false;
}

// Full screen drops the border and takes FullLeftGap (80). It shows scroll bars only once
// Options.ScrollBar is set. Applying again windowed restores bsSingle and LeftGap 24 on the same
// view.
TEST(ApplyViewSettings, FullScreenHasNoBorderTheFullScreenMarginAndScrollBarsOnlyWhenKept) {
  TSettings s = NonDefaultSettings();
  TLumView view;
  ApplyViewSettings(view, s, true);
  EXPECT_EQ(view.BorderStyle(), bsNone);
  EXPECT_EQ(view.ScrollBars(), ssNone);
  EXPECT_EQ(view.LeftGap(), 80);
  s.Options.ScrollBar = 1;
  ApplyViewSettings(view, s, true);
  EXPECT_EQ(view.ScrollBars(), ssBoth);
  ApplyViewSettings(view, s, false);
  EXPECT_EQ(view.BorderStyle(), bsSingle);
  EXPECT_EQ(view.LeftGap(), 24);
}

// Values a hand-edited file may hold: the view keeps what it does not accept and still works.
TEST(ApplyViewSettings, OutOfRangeValuesLeaveTheViewWorking) {
  test::TempFolder folder;
  std::string text;
  // Each of the 300 lines holds a tab and double-byte text, so the tab, wrap and spacing values
  // have real content to lay out.
  for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\t\xC7\xD1\xB1\xDB text\r\n";
  const std::string path = folder.Write("doc.txt", text);
  TLumView view;
  view.resize(400, 300);
  ASSERT_GT(view.LoadFromFile(QString::fromStdString(path)), 0);
  TSettings s;
  // Each extreme is applied both windowed and full-screen, one after another on the same loaded
  // view. The checks after the loop see the state left by the last pass.
  for (std::int32_t bad : {INT_MIN, -1, 9999, INT_MAX}) {
    TViewerOptions& o = s.Options;
    o.LeftGap = o.TopGap = o.FullLeftGap = o.LineSpace = o.CharSpace = bad;
    o.ScrollMode = o.LeftButton = o.MiddleButton = o.RightButton = bad;
    o.WordWrap = 1;
    o.WordWrapType = 1;
    o.WordWrapSize = bad == INT_MAX ? 100000 : bad;  // the index cannot take a width near INT_MAX yet
    o.UseBitmapFont = bad;
    s.TabSize = bad;
    ApplyViewSettings(view, s, false);
    ApplyViewSettings(view, s, true);
  }
  EXPECT_EQ(view.TabSize(), 4);
  EXPECT_EQ(view.LeftGap(), 0);
  EXPECT_EQ(view.MouseLeft(), mmUpDownScroll);
  EXPECT_EQ(view.ScrollMode(), smPixel);
  EXPECT_GT(view.LineCount(), 0);
  // Painting after the bad values checks that drawing still runs with whatever the view kept.
  view.Paint();
}

// The fixture points LUMORA_HOME at an empty temporary folder. It frees loaded fonts and clears
// BitmapFont24 before and after each test, because both are global state shared by every test.
class PrepareBitmapFontsTest : public ::testing::Test {
 protected:
  PrepareBitmapFontsTest() {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    FreeBitmapFonts();
    BitmapFont24 = false;
  }
  ~PrepareBitmapFontsTest() override {
    FreeBitmapFonts();
    BitmapFont24 = false;
    unsetenv("LUMORA_HOME");
  }
  // A file of the shipped 24-dot set, placed in the program home as a user would.
  void CopyData(const char* name) const {
    // copy_file with default options fails if the target already exists, so each name is copied
    // once per test.
    std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/24dot/" + name, home.File(name));
  }
  test::TempFolder home;
};

// With nothing in the program home, the "Default" names in the settings stay as they are, and
// fonts are still loaded.
TEST_F(PrepareBitmapFontsTest, WithoutThe24DotSetTheConfiguredFilesAreLoaded) {
  TSettings s;
  PrepareBitmapFonts(s);
  EXPECT_TRUE(BitmapFontsLoaded());
  EXPECT_FALSE(BitmapFont24);
  EXPECT_EQ(s.BitmapHanFont, "Default");
  EXPECT_EQ(s.BitmapSpcFont, "Default");
}

TEST_F(PrepareBitmapFontsTest, The24DotSetInTheProgramHomeIsTakenAndStored) {
  for (const char* name : {"Han.h24", "eng.e24", "ksg.k24", "spc.s24", "Hanja.j24"}) CopyData(name);
  TSettings s;
  PrepareBitmapFonts(s);
  EXPECT_TRUE(BitmapFont24);
  EXPECT_EQ(s.BitmapHanFont, home.File("Han.h24"));
  EXPECT_EQ(s.BitmapEngFont, home.File("eng.e24"));
  EXPECT_EQ(s.BitmapKgrFont, home.File("ksg.k24"));
  EXPECT_EQ(s.BitmapSpcFont, home.File("spc.s24"));
  // A glyph that reports height 24 shows that the 24-dot files were actually read, not only that
  // their names were stored.
  EXPECT_EQ(HanjaGlyph(0xE031).height, 24);

  // A later call loads the configured files again, each by itself.
  s.BitmapHanFont = home.File("missing.h24");
  // Only the Han name now points at a file that does not exist. The second call clears
  // BitmapFont24 even though the other three names are unchanged.
  PrepareBitmapFonts(s);
  EXPECT_FALSE(BitmapFont24);  // a missing file of the 24-dot set gives the built-in set
}

TEST_F(PrepareBitmapFontsTest, ARefused24DotFileFallsBackToTheBuiltInFonts) {
  home.Write("Han.h24", "too short");
  TSettings s;
  PrepareBitmapFonts(s);
  EXPECT_FALSE(BitmapFont24);
  EXPECT_TRUE(BitmapFontsLoaded());
  // The refused file's path is still written back into the settings while the built-in fonts are
  // used.
  EXPECT_EQ(s.BitmapHanFont, home.File("Han.h24"));
}

}  // namespace
}  // namespace lumora
