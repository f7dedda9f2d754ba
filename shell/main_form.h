// TMainForm: the main window. It owns the document view, answers the instance link's wake-up
// and offers the placement and flash-message helpers that dialogs use.
#pragma once
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include "shell/command_line_path.h"

class QStackedWidget;

namespace lumora {

class TInstanceListener;
class TLumExec;
class TLumView;

// The application title: window caption, task-bar text and the base of document captions.
inline constexpr char kApplicationTitle[] = "Lumora 2.47 p2";

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Runs the start-up work (FormCreate). The command line names the file to open first;
  // wake-ups of the listener, when given, run InstanceMessage.
  TMainForm(TLumExec& exec, const TRawCommandLine& commandLine = {}, TInstanceListener* listener = nullptr,
            QWidget* parent = nullptr);
  ~TMainForm() override;

  // True when a document is open. Commands that need one do nothing otherwise.
  bool HasDocument() const;

  // Opens a file as the current document (code -1 detects it). position is the reading place
  // (-1 the remembered one); until the recent list keeps places a document shows from its
  // first line. A file that cannot be opened or is binary is reported in a box and the
  // document on show stays.
  bool OpenFile(const QString& path, int code, int position);

  // A second start has written a path (or nothing) into the instance link.
  void InstanceMessage();

  // Shows text in a small panel over the window for the given time, events still running.
  void ShowFlashMessage(const QString& text, int milliseconds);

  // Top-left corner, in screen coordinates, of a width x height rectangle centred on the
  // main window (on the screen when the window is hidden), kept on the screen.
  QPoint CenterRect(int width, int height) const;
  void CenterOnMainForm(QWidget* form) const;

  // The view of the document on show, or none.
  TLumView* CurrentView = nullptr;
  QString TitleText;

  // ---- Each part of the window below owns its section and its file(s); another part only
  // calls what a section declares. ----

  // Documents, settings, saving, window modes, status bar, tray and file drop
  // (main_form.cpp, main_form_documents.cpp, main_form_save.cpp, main_form_modes.cpp).
  bool CloseDocument();
  void CloseAllDocuments();
  void ReloadDocument();
  void OpenNeighbourFile(int direction);  // -1 previous, +1 next in the folder
  void DeleteCurrentFile();
  void RunOpenDialog();
  void ShowRecentFilesMenu();
  void ShowFavoritesMenu();
  void AddFavoriteFolder();
  void SaveCommand();    // mnuSaveFileClick
  void SaveAsCommand();  // mnuSaveAsFileClick
  void ChangeHanCode();  // mnuChangeHanCodeClick
  void UpdateStatusBar();
  void ToggleFullScreen();
  void ToggleTopWindow();
  void ToggleMainMenu();
  void ToggleToolBar();
  void ToggleStatusBar();
  void ApplyViewSettings();

  // Commands: menus, context menu, tool bar, keys, language (main_form_menus.cpp,
  // main_form_commands.cpp, main_form_language.cpp).
  void SwitchLanguage(int index);
  void ApplyEnterSpaceKeys();
  void RunAction(int code);

  // Reading aids (main_form_reading.cpp).
  void ShowFindForm();
  void FindNext();
  void ShowMoveForm();
  void ShowBookMarkForm();
  void AddBookMark();
  void ShowTitleList();
  void ShowListOptionForm();

  // Options (main_form_options.cpp).
  void OpenAtPage(int page);

  // Printing (main_form_print.cpp).
  void PrintDocument();

  // Update check (main_form_update.cpp).
  void RunUpdateCheck();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(const TRawCommandLine& commandLine, TInstanceListener* listener);
  void FormClose();
  void RestoreAndRaise();

  TLumExec& exec_;
  TInstanceListener* listener_ = nullptr;
  // Holds the document views; the document tabs join it with their strip.
  QStackedWidget* documentArea_;
};

}  // namespace lumora
