// Keeping a window on its screen: a size saved on a larger screen or at a smaller scale must
// not leave the window's edges (and its status bar) out of reach.
#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace lumora {

// The client rectangle of a window whose frame adds `frame` around it, shrunk (never below
// `minimum`) and then moved so that the framed window lies within `area`. A window that fits
// keeps its place and size.
QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area, const QSize& minimum);

// Fits a top-level window that is neither maximized nor full screen to the available area of
// the screen under its centre, with the frame the window manager gave it (none while hidden).
void KeepWindowOnScreen(QWidget* window);
// Fits the window once more when it is first shown with its frame: only then is the frame's
// size known. Call it from the window's first show.
void KeepOnScreenWhenFramed(QWidget* window);

}  // namespace lumora
