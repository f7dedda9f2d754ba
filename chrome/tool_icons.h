// The pictures of the tool-bar buttons and of the dialogs' caption bar: the desktop icon
// theme's icon where the theme has one, else the program's own vector glyph, drawn crisp at
// any size.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace lumora {

enum TToolGlyph : int {
  tgOpen,
  tgRecent,
  tgFavorites,
  tgClose,
  tgEdit,
  tgBlock,
  tgCopy,
  tgPrev,
  tgNext,
  tgReload,
  tgFind,
  tgList,
  tgAutoScroll,
  tgFullScreen,
  tgFont,
  tgOption,
  tgDelete,
  tgUpdate,
  tgProgram
};
inline constexpr int kToolGlyphCount = tgProgram + 1;

// The theme's icon, falling back to the program's own glyph.
QIcon ToolIcon(TToolGlyph glyph);
// The program's own glyph only.
QIcon OwnToolIcon(TToolGlyph glyph);
// A size x size picture for a button of a widget with the given device pixel ratio.
QPixmap ToolGlyph(TToolGlyph glyph, int size, qreal devicePixelRatio = 1.0);

}  // namespace lumora
