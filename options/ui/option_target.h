// What the options dialog reads and changes in the main window. The main window answers it
// (shell/main_form_options.cpp); the dialog knows nothing else of the window.
#pragma once
#include "options/settings_store.h"

class QString;
class QWidget;

namespace lumora {

class TLumView;

class TOptionTarget {
 public:
  virtual ~TOptionTarget() = default;

  // The main window: its font and colours are those of the documents, and dialogs sit on it.
  virtual QWidget* MainWindow() = 0;
  // The live settings: the options record, the tab size, the menu check marks, the bitmap
  // font choice, the editor, the recent and favourite lists (the menus show these lists)
  // and the open dialog's filter.
  virtual TSettings& Settings() = 0;
  // Places a dialog over the main window (on the screen while the window is hidden).
  virtual void CenterOnMainForm(QWidget* form) = 0;
  // The view of the document on show, or none.
  virtual TLumView* CurrentView() = 0;

  virtual void SwitchLanguage(int index) = 0;
  // The fast-view menu item and the setting it stands for.
  virtual void SetFastViewMode(bool on) = 0;
  virtual void CloseAllDocuments() = 0;
  // Puts a folder at the head of the favourites; an entry with the same name drops out.
  virtual void AddFavoriteFolder(const QString& folder) = 0;
  // Pushes the settings into the current view (as for a new tab).
  virtual void ApplyViewSettings() = 0;
  // Makes this window the instance that later starts hand their files to, unless another is.
  virtual void PublishInstance() = 0;
  virtual void UpdateStatusBar() = 0;
  // Writes "Lumora.ini" now; a failure is the window's to report.
  virtual void WriteSettings() = 0;
  virtual void SetTrayActive(bool active) = 0;
  // Shows the main window with its task-bar entry, or takes the entry away (tray mode).
  virtual void ShowTaskBarEntry(bool shown) = 0;
  virtual void ApplyEnterSpaceKeys() = 0;
};

}  // namespace lumora
