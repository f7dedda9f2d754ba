// Window modes: full screen, stay on top, the interface toggles, and what the window does
// with the mouse on a document (double click, wheel, the two-button exit chord, block mode).
#include <QAbstractButton>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWheelEvent>
#include <chrono>
#include <cstdlib>

#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr int kToolBarHeight = 22;
constexpr long long kChordMilliseconds = 300;
constexpr int kWheelUnitsPerLine = 40;

long long ClockMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool TMainForm::IsFullScreen() const { return fullScreen_; }

TLumView* TMainForm::ModeTarget() const { return CurrentView ? CurrentView : LumView1; }

void TMainForm::ToggleFullScreen() {
  TLumView* view = ModeTarget();
  const TViewerOptions& o = Settings.Options;
  if (!fullScreen_) RecordWindowBounds();
  fullScreen_ = !fullScreen_;
  fullScreenSwitch_ = true;
  view->BeginUpdate();
  if (fullScreen_) {
    stateBeforeFullScreen_ = windowState();
    // Where the client sits in the window manager's frame, measured while there is one.
    frameOffset_ = geometry().topLeft() - pos();
    // The normal bounds go to the file now: leaving full screen takes them from there.
    WriteWindowBounds(*ini_, Settings.Options);
    view->SetBorderStyle(bsNone);
    view->SetLeftGap(o.FullLeftGap);
    view->SetScrollBars(o.ScrollBar ? ssBoth : ssNone);
    if (QToolBar* toolBar = findChild<QToolBar*>("ToolBar")) toolBar->hide();
    TabSetFileName->hide();
    statusBar()->hide();
    menuBar()->hide();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    if (o.ScrollBar) view->SetTextWordWrap();
  } else {
    view->SetLeftGap(o.LeftGap);
    view->SetBorderStyle(bsSingle);
    view->SetScrollBars(ssBoth);
    TViewerOptions stored = Settings.Options;
    ReadWindowBounds(*ini_, stored);
    setWindowState(Qt::WindowNoState);
    // The stored bounds are the frame's; they are given as the client's place, which does not
    // depend on a frame that the window manager is still putting back (a move would go by the
    // frame of full screen, which has none).
    setGeometry(QRect(QPoint(stored.Left, stored.Top) + frameOffset_, QSize(stored.Width, stored.Height)));
    setWindowState(stateBeforeFullScreen_ & ~Qt::WindowFullScreen);
    ApplyInterfaceToggles();
    PlaceTabStrip();
    view->SetTextWordWrap();
  }
  view->EndUpdate();
  fullScreenSwitch_ = false;
  view->Show();
  ReadWindowBounds(*ini_, Settings.Options);
  SetActionChecked("mnuFullScreen", fullScreen_);
  SetActionChecked("popFullScreen", fullScreen_);
  CreateFileDrag();
}

void TMainForm::ToggleTopWindow() {
  Settings.TopWindow = !Settings.TopWindow;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, Settings.TopWindow);
  if (shown) show();
  SetActionChecked("mnuTopWindow", Settings.TopWindow);
  CreateFileDrag();
}

void TMainForm::ToggleMainMenu() {
  Settings.Options.ShowMainMenu = Settings.Options.ShowMainMenu ? 0 : 1;
  ApplyInterfaceToggles();
}

void TMainForm::ToggleToolBar() {
  Settings.Options.ShowToolBar = Settings.Options.ShowToolBar ? 0 : 1;
  ApplyInterfaceToggles();
}

void TMainForm::ToggleStatusBar() {
  Settings.Options.ShowStatusBar = Settings.Options.ShowStatusBar ? 0 : 1;
  ApplyInterfaceToggles();
}

// The main menu is there or not; the tool bar and the status bar shrink to one pixel.
void TMainForm::ApplyInterfaceToggles() {
  const TViewerOptions& o = Settings.Options;
  SetActionChecked("mnuShowMainMenu", o.ShowMainMenu);
  SetActionChecked("popMainMenu", o.ShowMainMenu);
  SetActionChecked("mnuShowToolBar", o.ShowToolBar);
  SetActionChecked("popToolBar", o.ShowToolBar);
  SetActionChecked("mnuShowStatusBar", o.ShowStatusBar);
  SetActionChecked("popStatusBar", o.ShowStatusBar);
  if (fullScreen_) return;
  menuBar()->setVisible(o.ShowMainMenu != 0);
  SetToolBarShown(o.ShowToolBar != 0);
  SetStatusBarShown(o.ShowStatusBar != 0);
}

void TMainForm::SetToolBarShown(bool shown) {
  if (QWidget* panel = findChild<QWidget*>("ToolBarPanel")) {
    panel->setFixedHeight(shown ? kToolBarHeight : 1);
    panel->show();
  }
  // Full screen hides the whole bar that holds the panel.
  if (QToolBar* toolBar = findChild<QToolBar*>("ToolBar")) toolBar->show();
}

void TMainForm::SetStatusBarShown(bool shown) {
  // Its shown height follows the font (the bar's Tag).
  statusBar()->setFixedHeight(shown ? statusBar()->property("Tag").toInt() : 1);
  statusBar()->show();
}

void TMainForm::LumViewDblClick() {
  switch (Settings.Options.DoubleClick) {
    case 1: TriggerAction("mnuAutoScroll"); break;
    case 2: RunOpenDialog(); break;
    case 3: RunAction(2); break;
    case 4: ToggleFullScreen(); break;
    case 5: OpenAtPage(0); break;
    case 6: ShowTitleList(); break;
    default: break;
  }
}

// By pages, or one line for every started 40 units of the turn (a notch of 120 is three).
bool TMainForm::LumViewMouseWheel(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (!CurrentView || delta == 0) return true;
  if (Settings.Options.Wheel == 1) {
    CurrentView->PageRepeat = 0;
    CurrentView->VScrollBarScroll(delta < 0 ? 3 : 2, 0);
    CurrentView->PageRepeat = 0;
    return true;
  }
  const int lines = (std::abs(delta) + kWheelUnitsPerLine - 1) / kWheelUnitsPerLine;
  for (int i = 0; i < lines; ++i) CurrentView->VScrollBarScroll(delta < 0 ? 1 : 0, 0);
  return true;
}

void TMainForm::LumViewMouseMove() {
  if (CurrentView && CurrentView->Doc.HasBlock() && CurrentView->MouseButton >= 0) UpdateStatusBar();
}

void TMainForm::LumViewExit() { chordMask_ = 0; }

// Left and right pressed within 300 ms of each other arm the exit chord; releasing the left
// button then ends the program. The right button's menu is taken away while the chord is armed.
void TMainForm::LumViewMouseDown(Qt::MouseButton button) {
  if (!Settings.Options.MouseExit) {
    chordMask_ = 0;
    return;
  }
  const int bit = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
  const long long now = ClockMilliseconds();
  if (now - chordTime_ > kChordMilliseconds) {
    if (chordFlag_ && CurrentView && !CurrentView->PopupMenu) CurrentView->PopupMenu = chordPopupMenu_;
    chordFlag_ = false;
    chordMask_ = bit;
    chordTime_ = now;
    return;
  }
  if (bit == 0 || (chordMask_ & bit)) chordMask_ = 0;
  else chordMask_ |= bit;
  if (chordMask_ == 3) {
    if (CurrentView && CurrentView->PopupMenu) {
      chordPopupMenu_ = CurrentView->PopupMenu;
      CurrentView->PopupMenu = nullptr;
    }
    chordFlag_ = true;
  } else {
    chordTime_ = now;
  }
}

void TMainForm::LumViewMouseUp(Qt::MouseButton button) {
  if (Settings.Options.MouseExit && chordFlag_ && chordMask_ != 0 && button == Qt::LeftButton) {
    ExitWithQuery();
    return;
  }
  if (!Settings.Options.MouseExit || !chordFlag_) chordMask_ = 0;
  SetBlockMode(false);
}

void TMainForm::SetBlockMode(bool on) {
  blockMode_ = on;
  if (auto* button = findChild<QAbstractButton*>("BlockButton")) {
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
  }
  if (CurrentView) CurrentView->SetMouseLeft(on ? mmBlockMode : Settings.Options.LeftButton);
}

bool TMainForm::BlockMode() const { return blockMode_; }

}  // namespace lumora
