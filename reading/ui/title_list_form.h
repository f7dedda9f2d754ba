// TTitleListForm: the title list tool window. Four tabs (All, Board, Down, Mail) list the post
// headings of the current document; choosing one scrolls the view to its post. The list keeps
// byte offsets, so re-wrapping the document does not spoil it. Its settings live in
// "ListType.ini" and are written when the window is destroyed. A long document's list is
// built a slice at a time from the event loop, with a progress bar and a Cancel button.
#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chrome/language.h"

class QAction;
class QActionGroup;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QVBoxLayout;

namespace lumora {

class TLumView;
class TTarnAutoPos;
class TTitleListBuilder;
struct TTitleList;

class TTitleListForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTabCount = 4;
  static constexpr int kPositionModes = 6;

  explicit TTitleListForm(QWidget* parent = nullptr);
  ~TTitleListForm() override;

  // The view of the current document; none while no document is open.
  std::function<TLumView*()> CurrentView;
  // Brings the main window to the front (T, backquote, Tab).
  std::function<void()> OnMainSetFocus;
  // The list-type set-up command (Alt+T).
  std::function<void()> OnEditListTypes;
  // The list was rebuilt from the window's own menu (it is up to date again).
  std::function<void()> OnRefresh;
  // The main window is in full-screen mode: the window then takes the default position.
  std::function<bool()> FullScreen;
  // The font and colour dialogs; false when cancelled. Tests give their own.
  std::function<bool(QFont&)> ChooseFont;
  std::function<bool(QColor&)> ChooseColor;

  // The main window's ShowTitleList after creating the window: rebuild (a new document or a
  // stale list) or clear, follow the reader, show, and bring it up when it was rebuilt.
  void ShowTitleList(bool stale);

  // Builds at once what a slice holds; a longer document goes on from the event loop.
  void BuildTitleList();
  bool Building() const { return builder_ != nullptr; }
  // Stops a build; the titles found so far stay listed (Refresh builds again).
  void CancelBuild();
  void ClearTitleList();
  void SyncTitleList();
  void GotoTitle();
  bool SelectTitleText();
  void UpdateListCaption();

  // Menu actions.
  void CopyTitleList();
  void CopyListText();
  void DeleteListText();
  void RefreshList();
  void SetTopWindow(bool on);
  void SetPositionMode(int mode);
  // Places the window by its mode (mode 1 while the main window is in full-screen mode).
  void ApplyPosition();

  int PositionMode() const { return positionMode_; }
  bool TopWindow() const;
  bool DeleteBlanks() const;
  int CurrentTab() const;
  QListWidget* CurrentList() const { return ListBox[CurrentTab()]; }

  std::string ListFileName;  // the document the list was built for; empty once cleared
  QTabBar* TabSet;
  QListWidget* ListBox[kTabCount];
  std::vector<int> TitleOffsets[kTabCount];  // per item of each list: its byte offset
  TTarnAutoPos* TarnAutoPos;

  QMenu* PopupMenu;
  QAction* popCopyListTitle;
  QAction* popCopyListText;
  QAction* popDelListText;
  QAction* popRefreshList;
  QAction* popUserListType;
  QAction* popTopWindowList;
  QAction* popPos[kPositionModes];  // User define, Default, Left, Right, Top, Bottom
  QAction* popSaveSize;
  QAction* popSetFont;
  QAction* popSetColor;
  QAction* popListDelSpc;
  QProgressBar* BuildProgress;
  QPushButton* CancelButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void ReadSettings();
  void WriteSettings() const;
  void SetTabCaptions();
  void SetListColor(const QColor& color);
  TLumView* View() const;
  // What a key of the lists does; empty for a key they leave to others.
  std::function<void()> ListKeyCommand(int key, Qt::KeyboardModifiers modifiers);

  void CreateBuildBar(QVBoxLayout* layout);
  void FillLists(const TTitleList& list);
  void ContinueBuild();
  void EndBuild();
  bool BuildDocumentChanged() const;

  QStackedWidget* pages_;
  QActionGroup* positionGroup_;
  TLanguageSwitch menuLanguage_;
  int positionMode_ = 1;
  QColor listColor_;

  std::unique_ptr<TTitleListBuilder> builder_;
  // The document being built for, as it was: a change ends the build.
  const TLumView* buildView_ = nullptr;
  const unsigned char* buildBuffer_ = nullptr;
  int buildLength_ = 0;
  QWidget* buildBar_;
  QTimer* buildTimer_;
};

}  // namespace lumora
