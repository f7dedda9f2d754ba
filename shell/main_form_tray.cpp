// The tray icon of the main window. With Tray on, minimizing and the close box send the
// window to the tray (its task-bar entry goes too unless TaskBar is on) and a click on the
// icon brings it back. A desktop without a tray never shows the icon, and the window then
// behaves as a normal window, so it can always be reached.
#include <QAction>
#include <QMenu>

#include "chrome/language_texts.h"
#include "chrome/my_tray_icon.h"
#include "shell/main_form.h"

namespace lumora {

void TMainForm::CreateTray() {
  PopupMenuTray = new QMenu(this);
  PopupMenuTray->setObjectName("PopupMenuTray");
  const std::function<void()> handlers[] = {
      [this] { TriggerAction("mnuAbout"); },
      [this] { RunOpenDialog(); },
      [this] { OpenAtPage(0); },
      [this] { ExitWithQuery(); },
  };
  for (size_t i = 0; i < std::size(kTrayMenuTexts); ++i) {
    QAction* item = PopupMenuTray->addAction(Tr(kTrayMenuTexts[i].Text));
    item->setObjectName(kTrayMenuTexts[i].Name);
    connect(item, &QAction::triggered, this, handlers[i]);
  }
  TrayIcon = new TMyTrayIcon(this);
  TrayIcon->setObjectName("TrayIcon");
  TrayIcon->SetToolTip(TitleText);
  TrayIcon->PopupMenu = PopupMenuTray;
  TrayIcon->OnClick = [this] { TrayIconClick(); };
  // A click soon after another comes as a double click: it brings the window back all the same.
  TrayIcon->OnDblClick = [this] {
    if (WindowAway()) RestoreAndRaise();
  };
  // Asking the desktop for its tray takes time the first frame need not wait for.
  AfterFirstFrame([this] {
    TrayIcon->SetIcon(windowIcon());
    TrayIcon->SetActive(Settings.Options.Tray != 0);
  });
}

void TMainForm::TrayIconClick() {
  if (WindowAway()) RestoreAndRaise();
  else MinimizeApplication();
}

// The window as it is now, not as a flag last set: the window manager reports states late.
bool TMainForm::WindowAway() const { return !isVisible() || isMinimized(); }

// Into the tray the window is hidden at once, never minimized on the way: the window manager
// would report the minimized state after a click had shown the window again, and hide it.
void TMainForm::MinimizeApplication() {
  if (GoesToTray()) hide();
  else showMinimized();
}

bool TMainForm::GoesToTray() const {
  return Settings.Options.Tray && !Settings.Options.TaskBar && TrayIcon && TrayIcon->IconShown();
}

// A hidden window has no task-bar entry; only a shown tray icon can bring it back.
void TMainForm::HideTaskBarEntry() {
  if (GoesToTray() && isMinimized()) hide();
}

}  // namespace lumora
