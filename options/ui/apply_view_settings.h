// How the settings reach a text view and the bitmap fonts.
#pragma once
#include "options/settings_store.h"

namespace lumora {

class TLumView;

// Pushes the settings into a view: when a view is created, another tab is chosen, the preview
// is prepared and on the options dialog's Apply. ViewHtml is left alone (each document keeps
// its own). Full screen takes away the border, gives the left margin FullLeftGap and keeps the
// scroll bars only with ScrollBar on, as entering full screen does.
void ApplyViewSettings(TLumView& view, const TSettings& settings, bool fullScreen);

// Loads the bitmap fonts. The first call takes the 24-dot set when "Han.h24" lies in the
// program home (the four file names then become those of that set and are stored so); later
// calls load the four configured files again. Then the Hanja font of the set in use is
// registered when its file exists.
void PrepareBitmapFonts(TSettings& settings);

}  // namespace lumora
