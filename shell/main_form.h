// TMainForm: the main window. It owns the document view, answers the instance link's wake-up
// and offers the placement and flash-message helpers that dialogs use.
#pragma once
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/program_version.h"
#include "options/settings_store.h"
#include "shell/command_line_path.h"

class QAction;
class QFileDialog;
class QHBoxLayout;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStackedWidget;
class QTabBar;

namespace lumora {

struct TTextPair;
class TInstanceListener;
class TLumExec;
class TLumView;
class TMyTrayIcon;
class TFileDrag;
class TLumUpdateCheck;
class TDocumentFileWatch;
class TTransparentButton;
class TUpDown;

// The application title: window caption, task-bar text and the base of document captions.
inline constexpr char kApplicationTitle[] = "Lumora " LUMORA_VERSION;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Runs the start-up work (FormCreate). The command line names the file to open first;
  // hand-overs of the listener, when given, run InstanceMessage.
  TMainForm(TLumExec& exec, const TRawCommandLine& commandLine = {}, TInstanceListener* listener = nullptr,
            QWidget* parent = nullptr);
  ~TMainForm() override;

  // True when a document is open. Commands that need one do nothing otherwise.
  bool HasDocument() const;

  // Opens a file, or a package document ".lumo" after asking (code -1 detects the code).
  // position is a byte offset of the reading place, -1 the one the recent list remembers.
  // A file that cannot be opened or is binary is reported in a box, and the document that
  // was to receive it is closed.
  bool OpenFile(const QString& path, int code, int position);

  // A later start has handed over a path (its bytes; empty for none). Paths are opened in
  // the order they came, each on its own tab, once no message box or dialog is up; a path
  // without a folder part, or none, only brings the window forward.
  void InstanceMessage(const QByteArray& path);

  // SIGTERM, SIGHUP or SIGINT: the settings are written as at Exit and the program ends; no
  // box waits for an answer then (they go to standard error), nor a dialog that is up.
  void EndSession();
  // The open documents go to the recent list (the current one at its head) and the settings
  // are written: at the close, at the end of a session and when the session manager asks.
  void StoreSettings();

  // Start-up work that waits for the window's first frame is done after this time even when
  // the window is never painted (mapped where nobody looks).
  static constexpr int kFirstFrameWaitMs = 3000;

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
  // (main_form.cpp, main_form_settings.cpp, main_form_tray.cpp, main_form_documents.cpp,
  // main_form_recent.cpp, main_form_neighbours.cpp, main_form_open_dialog.cpp,
  // main_form_save.cpp, main_form_modes.cpp, main_form_status.cpp).
  bool CloseDocument();  // true when a document is still open afterwards
  void CloseAllDocuments();
  void ReloadDocument();
  void OpenNeighbourFile(int direction);  // -1 previous, +1 next in the folder
  void DeleteCurrentFile();               // to the trash unless DirectDelete is on
  void DeleteCurrentFile(bool direct);
  void RunOpenDialog();
  void ShowRecentFilesMenu();
  void ShowFavoritesMenu();
  void AddFavoriteFolder();  // the current document's folder, with the flash message
  void SaveCommand();        // mnuSaveFileClick
  void SaveAsCommand();      // mnuSaveAsFileClick
  void ChangeHanCode();      // mnuChangeHanCodeClick
  // Refreshes all six status panels in the current language, CopyButton and the auto-scroll
  // check marks (mnuAutoScroll, popAutoScroll) from the current view.
  void UpdateStatusBar();
  void ShowAutoScrollChecked(bool on);
  void ToggleFullScreen();
  void ToggleTopWindow();
  void ToggleMainMenu();
  void ToggleToolBar();
  void ToggleStatusBar();
  void ApplyViewSettings();
  // The Exit command: the only close that a tray-mode window does not turn into hiding.
  void ExitCommand();
  // Exit as the user asks for it (menus, keys, mouse, tray): changed documents are asked about
  // first, and a cancel keeps the window.
  void ExitWithQuery();

  // The live settings; read at start, written at exit and by WriteSettingsFile.
  TSettings Settings;
  // Writes "Lumora.ini"; when it cannot be written the user is told, and false is returned.
  bool WriteSettingsFile();

  bool OpenDocument(const QString& path, int code, int position);
  int FindDocumentTab(const QString& path) const;  // -1 when the file is on no tab
  // Puts a file at the head of the recent list with the place of the view's top line.
  void AddRecentFile(const QString& path, const TLumView* view);
  void AddFavoriteFolder(const QString& folder);
  // The recent entry that stands for `path`: equal path, equal name, or names containing
  // one another (four passes, head first, all ignoring case); -1 when none.
  static int FindRecentEntry(const std::vector<TRecentFile>& list, const std::string& path);
  QString ResolveMissingFile(const QString& path);
  QString FindNeighbourFile(int direction) const;  // empty when none
  QString NeighbourHint(int direction) const;      // hint of FilePrevButton / FileNextButton
  bool QuerySaveChanges();                         // false when the user cancelled
  bool QuerySaveAllChanges();                      // each changed tab in turn; false when cancelled
  // Asks where and how to save; false when cancelled.
  bool RunSaveDialog(QString& path, int& code, bool& append);
  bool WriteDocument(const QString& path, int code, bool append);

  bool IsFullScreen() const;
  // Block-marking mode (BlockButton): while on, the left button marks blocks.
  void SetBlockMode(bool on);
  bool BlockMode() const;

  TLumView* LumView1 = nullptr;       // preview surface; full-screen target without document
  QTabBar* TabSetFileName = nullptr;  // one tab per document, shown from two documents on
  QMenu* RecentFilesMenu = nullptr;
  QMenu* FavoritesMenu = nullptr;
  TMyTrayIcon* TrayIcon = nullptr;
  QMenu* PopupMenuTray = nullptr;
  QLabel* StatusPanels[6] = {};
  QAction* AutoScrollItems[2] = {};  // mnuAutoScroll, popAutoScroll

  // Tests answer the open and save dialogs: the hook gets the prepared dialog and returns
  // the chosen files (none: cancelled); it may select a name filter.
  using TFileDialogHook = std::function<QStringList(QFileDialog& dialog)>;
  static TFileDialogHook FileDialogHook;

  // Commands: menus, context menu, tool bar, keys, language (main_form_menus.cpp,
  // main_form_commands.cpp, main_form_keys.cpp, main_form_language.cpp).
  // Builds the main menu, PopupMenuMain and the tool bar, with their check
  // marks and the spacing controls taken from Settings, shows them in the language of
  // EngMenu and installs the key handler. FormCreate calls it once, after reading the
  // settings and before anything uses the menus or the tool bar.
  // The menus, the context menu, the tool bar and the key handler; then, once the settings
  // are read, their check marks, the Enter/Space roles and the language.
  void CreateCommandControls();
  void ApplyCommandSettings();
  // Gives a new document view the context menu; its shortcuts then work while the view
  // has the focus.
  void AttachViewMenu(TLumView* view);
  // An item of the main, context or tray menu by its name ("mnuWordWrap", "popAutoScroll").
  // Check marks belong to the commands: a click does not toggle them, the command does.
  QAction* MenuItem(const char* name) const;
  void SwitchLanguage(int index);
  void ApplyEnterSpaceKeys();
  void RunAction(int code);
  void ChangeScrollSpeed(int delta);
  void StepLineSpace(int delta);
  void StepCharSpace(int delta);
  void ToggleAutoScroll();
  void ToggleWordWrap();
  void ToggleHanja();
  void ToggleJapan();
  void ToggleBitmapFont();
  void ToggleViewHtml();
  void ToggleFastMode();
  void CopyBlock();
  void CopyAll();
  void DeleteBlock();
  void NextPage();
  void MoveViewPosition(int delta);  // the left margin, as Ctrl+Left / Ctrl+Right
  void EditCurrentFile();            // the external editor
  void OpenHelpText(int tag);        // 1 LumHelp, 2 Lumora, 3 Lum-Up
  void ShowAboutBox();
  void OpenWebPage();  // mnuUpdate and the status-bar clicks
  QMenu* PopupMenuMain = nullptr;
  QWidget* ToolBarPanel = nullptr;  // its Tag, the shown height, is the property "Tag"
  TTransparentButton* OpenLastFileButton = nullptr;
  TTransparentButton* FolderButton = nullptr;
  TTransparentButton* BlockButton = nullptr;
  TTransparentButton* CopyButton = nullptr;
  TTransparentButton* FilePrevButton = nullptr;
  TTransparentButton* FileNextButton = nullptr;
  TTransparentButton* UpdateButton = nullptr;
  QProgressBar* ProgressBar = nullptr;  // hidden until an update download runs

  // Reading aids (main_form_reading.cpp).
  void ShowFindForm();
  void FindNext();
  void ShowMoveForm();
  void ShowBookMarkForm();
  void AddBookMark();
  void ShowTitleList();
  void ShowListOptionForm();
  // mnuListTitleClick: hides the title list when it is on show, else ShowTitleList.
  void ToggleTitleList();
  bool TitleListVisible() const;
  // Places the title list by its position mode; entering and leaving full screen call it.
  void PlaceTitleList();
  // Set when the text or the identity of the document changed (a file opened, a block
  // deleted): the title list is rebuilt at its next showing.
  bool TitleListStale = false;
  // Keeps a shown title list with the reader: after an open, a tab switch, a close, a
  // deleted block (documentChanged) and a key release. Cleared when no document is left.
  void FollowTitleList(bool documentChanged);

  // Options (main_form_options.cpp).
  // Shows the options dialog modally on a page (0-based; kFavoritesPage for the favourites).
  void OpenAtPage(int page);
  static constexpr int kFavoritesPage = 4;

  // Printing (main_form_print.cpp).
  void PrintDocument();

  // Update check (main_form_update.cpp).
  void RunUpdateCheck();  // UpdateButtonClick
  // The checker placed on the window (LumUpdateCheck), made on first use with the build's
  // server addresses.
  TLumUpdateCheck* UpdateChecker();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(const TRawCommandLine& commandLine, TInstanceListener* listener);
  void FormClose();
  void RestoreAndRaise();
  void TakeHandOvers();
  // OneExecute applied on: this window becomes the instance that later starts hand over
  // to, unless another one is.
  void PublishInstance();

  TLumExec& exec_;
  TInstanceListener* listener_ = nullptr;
  std::deque<QByteArray> handOvers_;  // paths handed over and not yet opened
  bool takingHandOvers_ = false;
  // Holds the document views; the document tabs join it with their strip.
  QStackedWidget* documentArea_;

  // ---- Documents, settings, saving, window modes, status bar, tray and file drop ----
 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Start-up work the first frame does not need (main_form_first_frame.cpp): what FormCreate
  // hands here waits until the window has been painted once, so that the text is on screen
  // sooner. A close, a later call or kFirstFrameWaitMs without a frame run it before.
  void AfterFirstFrame(std::function<void()> work);
  void RunFirstFrameWork();
  bool startingUp_ = false;  // inside FormCreate
  bool firstFramePainted_ = false;
  std::vector<std::function<void()>> firstFrameWork_;

  // main_form.cpp, main_form_settings.cpp, main_form_tray.cpp
  void CreateControls();
  void ReadSettingsFile();
  void ApplyWindowSettings();
  void ApplyWindowColours();
  // The tab strip in the window's colours, the current tab inverted.
  void StyleTabStrip();
  void RecordWindowBounds();
  void CreateFileDrag();
  void CreateTray();
  void TrayIconClick();
  void MinimizeApplication();
  void HideTaskBarEntry();
  bool GoesToTray() const;  // Tray on, TaskBar off and the icon on a notification area
  bool WindowAway() const;  // hidden or minimized
  bool CloseQuery();
  // Controls of the other parts, reached by their names: null when they do not exist.
  void TriggerAction(const char* name);
  void SetActionChecked(const char* name, bool checked);
  std::unique_ptr<TIniFile> ini_;
  TFileDrag* fileDrag_ = nullptr;
  bool exitRequested_ = false;

  // main_form_documents.cpp, main_form_recent.cpp, main_form_open_dialog.cpp
  TLumView* SelectDocumentView(const QString& path);
  TLumView* CreateDocumentView();
  TLumView* TabView(int index) const;
  void PlaceTabStrip();
  void OpenPackage(const QString& path, int code, int position);
  void TabSetFileNameClick(int index);
  void TabSetFileNameMouseUp(const QPoint& point);
  void SetDocumentCaption(const QString& path);
  void ResetCaption();
  void SetTabCaption(int index, const QString& path);
  void RemoveRecentEntries(const std::string& path);
  void TrimRecentFiles();
  void TrimFavoriteFolders();
  void FillRecentFilesMenu();
  void FillFavoritesMenu();
  void ShowListMenu(QMenu* menu, const char* buttonName);
  void OpenRecentEntry(const QString& path);
  void OpenFavoriteFolder(const QString& folder);
  QStringList ExecOpenDialog(const QString& folder);
  void PreviewFile(const QString& path);
  void StopAutoScroll();
  QString openDialogFile_;  // the file chosen last, whose folder the dialog starts in
  QString openDialogFolder_;
  bool closingAll_ = false;
  int saveFilterIndex_ = 0;  // the save dialog's entry chosen last

  // main_form_modes.cpp, main_form_status.cpp
  void ApplyInterfaceToggles();
  void SetToolBarShown(bool shown);
  void SetStatusBarShown(bool shown);
  void StatusBarMouseUp(QMouseEvent* event);
  void SizeStatusPanels();
  // The last panel's text: the about text, or the note that the document is cut.
  const TTextPair& StatusNote() const;
  void LumViewDblClick();
  bool LumViewMouseWheel(QWheelEvent* event);
  void LumViewMouseMove();
  void LumViewExit();
  void LumViewMouseDown(Qt::MouseButton button);
  void LumViewMouseUp(Qt::MouseButton button);
  TLumView* ModeTarget() const;
  bool fullScreen_ = false;
  bool fullScreenSwitch_ = false;
  Qt::WindowStates stateBeforeFullScreen_;
  QPoint frameOffset_;  // the client's place in the window manager's frame
  int chordMask_ = 0;
  bool chordFlag_ = false;
  long long chordTime_ = -1000000;
  QMenu* chordPopupMenu_ = nullptr;  // the context menu the chord took away
  bool blockMode_ = false;

  // ---- Update check (main_form_update.cpp) ----
 private:
  void LumUpdateCheckUpdate(const QString& msg);
  void LumUpdateCheckMessage(const QString& msg);  // OnUpdateNo and OnErrorMsg
  TLumUpdateCheck* lumUpdateCheck_ = nullptr;
  bool updateRunning_ = false;

  // ---- The desktop around the window: its recent files, the screen, documents changed on
  // disk (main_form_desktop.cpp, main_form_file_watch.cpp) ----
 public:
  // The view shows its file as it is on disk now (opened or saved): the file joins the
  // desktop's recent files and is watched for changes by others.
  void NoteDocumentFile(TLumView* view);
  // The documents on the tabs changed: the watch follows them.
  void WatchDocumentFiles();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A document's file was changed by another program: reload it in place, keeping the reading
  // place, or ask first when the document was changed here.
  void DocumentFileChanged(const std::string& path);
  void ReloadChangedDocument(TLumView* view);
  // Names for assistive technology in the interface language (main_form_accessibility.cpp).
  void NameControls();
  TDocumentFileWatch* fileWatch_ = nullptr;
  bool askingReload_ = false;
  bool shownOnce_ = false;

  // ---- Commands: menus, context menu, tool bar, keys, language ----
 private:
  friend class TKeyPreview;
  QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& key, std::function<void()> command,
                   bool checkable = false);
  void CreateMainMenu();
  void CreateFileMenu(QMenu* file);
  void CreateEditMenu(QMenu* edit);
  void CreateSpecialMenu(QMenu* special);
  void CreateHelpMenu(QMenu* help);
  void CreatePopupMenuMain();
  void CreateToolBar();
  QHBoxLayout* CreateToolBarPanel();  // the bar and ToolBarPanel; returns the panel's row
  void CreateToolButtons(QHBoxLayout* row);
  void CreateSpacingControls(QHBoxLayout* row);
  void CreateUpdateControls(QHBoxLayout* row);
  void PopupMenuMainPopup();  // the hiding and enabling rules, when the menu opens
  void SetChecked(const char* name, bool checked);
  void RunItem(QAction* item);  // the command of a menu item
  void LineSpaceClick();
  void CharSpaceClick();
  void ShowSpacing();  // the spacing controls from Settings
  void mnuLangKorClick(int tag);
  void ShowAutoScrollKeyText();
  // The key handler (KeyPreview): true when the key was taken.
  void InstallKeyPreview();
  QAction* PopupShortcut(const QKeyEvent& event) const;
  bool FormKeyDown(const QKeyEvent& event);
  bool FormKeyPress(const QKeyEvent& event);
  void FormKeyUp(const QKeyEvent& event);
  void SelectNeighbourTab(int direction);
  QMenuBar* MainMenu = nullptr;
  QLabel* EditLineSpace = nullptr;
  QLabel* EditCharSpace = nullptr;
  TUpDown* UpDownLineSpace = nullptr;
  TUpDown* UpDownCharSpace = nullptr;
  std::vector<std::pair<QAction*, std::function<void()>>> commands_;
  int menuLanguage_ = 0;  // the language the menus show (the main menu's Tag)

  // ---- Options ----
  // The dialog reaches the window through this adapter (main_form_options.cpp).
  friend class TMainFormOptionTarget;

  // ---- Reading aids: the find window and the title list, created on first use and kept ----
 private:
  class TFindForm* findForm_ = nullptr;
  class TTitleListForm* titleListForm_ = nullptr;
};

}  // namespace lumora
