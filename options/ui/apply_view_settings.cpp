/*
 * Turns the stored settings into calls on a text view, and loads the bitmap font files the view
 * draws with. ApplyViewSettings copies each option into the view and maps flags to the view's
 * font-type and wrap constants through two helpers. Full screen changes only the border, the left
 * gap and the scroll bars. PrepareBitmapFonts may set the global BitmapFont24, which ViewFontType
 * reads, so a view given its settings before the first font preparation picks the 16-dot type.
 */
#include "options/ui/apply_view_settings.h"

#include <filesystem>

#include "engine/bitmap_font.h"
#include "engine/program_home.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

int ViewFontType(const TViewerOptions& o) {
  if (!o.UseBitmapFont) return ftTrueType;
  return BitmapFont24 ? ftBitmap24 : ftBitmap16;
}

// Any type but 0 wraps at the user's column, as the options dialog reads it.
int ViewWordWrap(const TViewerOptions& o) {
  if (!o.WordWrap) return wrNone;
  return o.WordWrapType == 0 ? wrWindow : wrUser;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void ApplyViewSettings(TLumView& view, const TSettings& settings, bool fullScreen) {
  const TViewerOptions& o = settings.Options;
  view.setEnabled(true);
  view.SetAutoDetect(o.AutoDetectCode != 0);
  view.SetAutoDetectHwp(o.AutoDetectHwp != 0);
  // Outside full screen both bars always show; in full screen they go only when ScrollBar is 0.
  view.SetScrollBars(fullScreen && !o.ScrollBar ? ssNone : ssBoth);
  view.SetBorderStyle(fullScreen ? bsNone : bsSingle);
  view.SetLeftGap(fullScreen ? o.FullLeftGap : o.LeftGap);
  view.SetTopGap(o.TopGap);
  view.SetFontType(ViewFontType(o));
  view.SetWordWrapSize(o.WordWrapSize);
  view.SetWordWrap(ViewWordWrap(o));
  view.SetLineSpace(o.LineSpace);
  view.SetCharSpace(o.CharSpace);
  view.SetHanjaMode(settings.HanjaToHangul);
  view.SetJapanMode(settings.JapanToHangul);
  view.SetMixMode(o.MixedFile != 0);
  view.SetTabSize(settings.TabSize);
  view.SetScrollMode(o.ScrollMode);
  view.SetScrollTime(o.ScrollText);
  view.SetMouseLeft(o.LeftButton);
  view.SetMouseMiddle(o.MiddleButton);
  view.SetMouseRight(o.RightButton);
  view.MouseHorzMove = o.LeftRightScroll != 0;
  view.MouseInvertLR = o.ScrollDirection != 0;
  view.BlockCopyAfterFree = o.BlockAutoFree != 0;
  view.BlockAfterPopup = o.BlockAutoPopup != 0;
  view.BlockAutoCopy = o.AutoCopy != 0;
  view.SetPutMode(settings.FastMode ? pmFast : pmNormal);
  view.SetUrlEnable(o.UrlEnable != 0);
}

void PrepareBitmapFonts(TSettings& settings) {
  // Once a set is loaded, each file is reloaded on its own and Han.h24 is not looked for again, so
  // the switch to the 24-dot set happens only on the first call.
  if (BitmapFontsLoaded()) {
    LoadJamoFont(settings.BitmapHanFont);
    LoadHalfWidthFont(settings.BitmapEngFont);
    LoadSymbolFont(settings.BitmapKgrFont);
    LoadSpecialFont(settings.BitmapSpcFont);
  } else {
    const std::string jamo24 = ExeDirPath("Han.h24");
    if (FileExists(jamo24)) {
      BitmapFont24 = true;
      settings.BitmapHanFont = jamo24;
      settings.BitmapEngFont = ExeDirPath("eng.e24");
      settings.BitmapKgrFont = ExeDirPath("ksg.k24");
      settings.BitmapSpcFont = ExeDirPath("spc.s24");
    }
    LoadBitmapFonts(settings.BitmapHanFont, settings.BitmapEngFont, settings.BitmapKgrFont, settings.BitmapSpcFont);
  }
  // Runs after BitmapFont24 is settled, so the Hanja file matches the set just loaded.
  SetHanjaFont(ExeDirPath(BitmapFont24 ? "Hanja.j24" : "Hanja.fnt"));
}

}  // namespace lumora
