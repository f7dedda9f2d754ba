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
  // Asking the desktop for its tray takes time the first frame need not wait for.
  AfterFirstFrame([this] {
    TrayIcon->SetIcon(windowIcon());
    TrayIcon->SetActive(Settings.Options.Tray != 0);
  });
}

void TMainForm::TrayIconClick() {
  if (minimized_) RestoreAndRaise();
  else MinimizeApplication();
}

void TMainForm::MinimizeApplication() {
  showMinimized();
  HideTaskBarEntry();
}

// A hidden window has no task-bar entry; only a shown tray icon can bring it back.
void TMainForm::HideTaskBarEntry() {
  if (Settings.Options.Tray && !Settings.Options.TaskBar && TrayIcon && TrayIcon->IconShown() && isMinimized()) hide();
}

}  // namespace lumora
