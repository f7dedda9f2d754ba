/*
 * Runs a tool window that lists the titles found in the current view's text, with one tab per kind
 * (all, board, download, mail). Each tab has a QListWidget and a matching vector in TitleOffsets;
 * row 0 of both is a goto entry and each later row is one title. Clicking or pressing Enter moves
 * the view to that row's offset, and the menu copies or deletes a title's text. Building fills the
 * lists through FillLists and ClearTitleList, which must keep the rows and offsets in step. The
 * window's place, size, colours, font and options are read from ListType.ini on creation and
 * written back on destruction.
 */
#include "reading/ui/title_list_form.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ini_file.h"
#include "chrome/application_main_form.h"
#include "chrome/desktop.h"
#include "chrome/interface_language.h"
#include "chrome/tarn_auto_pos.h"
#include "reading/list_types.h"
#include "reading/title_list.h"
#include "reading/ui/list_window_font.h"
#include "render/ks_qstring.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// Indexed by tab, so its order is that of the tab bar and of ListBox.
constexpr TTextPair kTabCaptions[TTitleListForm::kTabCount] = {
    {"전체", "All"}, {"게시판", "Board"}, {"자료실", "Down"}, {"메일", "Mail"}};
// Row 0 of every list; its offset is the first entry of TitleOffsets for that tab.
constexpr TTextPair kGotoEntry = {"☞ 현재 문서 위치로 가기", "=> Goto Current Line"};
constexpr TTextPair kListCaption = {"제목 목록", "Title List"};
constexpr TTextPair kPositionCaptions[TTitleListForm::kPositionModes] = {
    {"사용자 지정", "User define"}, {"기본 위치", "Default"}, {"뷰어 왼쪽", "Left"},
    {"뷰어 오른쪽", "Right"},       {"뷰어 위쪽", "Top"},     {"뷰어 아래쪽", "Bottom"}};
// The placing of each position mode.
constexpr TPostionType kModePositions[TTitleListForm::kPositionModes] = {
    ptDesigned, ptScreenTopRight, ptMainFormLeftTop, ptMainFormRightTop, ptMainFormTopLeft, ptMainFormBottomLeft};
constexpr int kDesignedWidth = 287, kDesignedHeight = 138;
constexpr char kWindow[] = "Window";
constexpr char kFont[] = "Font";

// Keeps a stored offset inside the text. For example, with TextLength 100, -5 becomes 0 and 120
// becomes 100.
int OffsetIn(const TLumView& view, int offset) { return std::clamp(offset, 0, view.Doc.TextLength); }

}  // namespace

// Callers may replace the font and colour choosers; each gets the value to change and reports
// whether the user chose one.
TTitleListForm::TTitleListForm(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      TabSet(new QTabBar(this)),
      TarnAutoPos(new TTarnAutoPos(this)),
      PopupMenu(new QMenu(this)),
      pages_(new QStackedWidget(this)),
      positionGroup_(new QActionGroup(this)) {
  // The font is changed only when the dialog was accepted.
  ChooseFont = [this](QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (ok) font = chosen;
    return ok;
  };
  // A cancelled colour dialog returns an invalid colour, which leaves the value as it was and
  // returns false.
  ChooseColor = [this](QColor& color) {
    const QColor chosen = QColorDialog::getColor(color, this);
    if (chosen.isValid()) color = chosen;
    return chosen.isValid();
  };
  TabSet->setShape(QTabBar::RoundedSouth);
  TabSet->setFocusPolicy(Qt::NoFocus);
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabSet->addTab(Tr(kTabCaptions[tab]));
    // Each list is a page of pages_, at the same index as its tab.
    ListBox[tab] = new QListWidget(pages_);
    ListBox[tab]->setAccessibleName(Tr(kTabCaptions[tab]));
    ListBox[tab]->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox[tab]->installEventFilter(this);
    pages_->addWidget(ListBox[tab]);
    // A single click moves the view while the window stays open; a double-click also hides the
    // window.
    connect(ListBox[tab], &QListWidget::itemClicked, this, [this] { GotoTitle(); });
    connect(ListBox[tab], &QListWidget::itemDoubleClicked, this, [this] {
      GotoTitle();
      hide();
    });
    // The point comes in viewport coordinates, so it is mapped from the viewport and not from the
    // list.
    connect(ListBox[tab], &QWidget::customContextMenuRequested, this,
            [this, tab](const QPoint& point) { PopupMenu->popup(ListBox[tab]->viewport()->mapToGlobal(point)); });
  }
  // Changing tab goes through UpdateListCaption, which also switches the shown page.
  connect(TabSet, &QTabBar::currentChanged, this, [this] { UpdateListCaption(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pages_, 1);
  // The build bar goes between the lists and the tab bar.
  CreateBuildBar(layout);
  layout->addWidget(TabSet);
  resize(kDesignedWidth, kDesignedHeight);

  // The menu must exist before ReadSettings, which sets the checks of its position, size and blank
  // actions.
  CreateMenu();
  TarnAutoPos->SetPosition(ptMainFormRightTop);
  TarnAutoPos->SetRefreshTime(100);
  TarnAutoPos->OnTimer = [this] { ApplyPosition(); };
  // Every list starts with only the goto entry and an offsets vector of size 1.
  ClearTitleList();
  ReadSettings();
}

// Settings are written each time the window is destroyed.
TTitleListForm::~TTitleListForm() { WriteSettings(); }

void TTitleListForm::CreateMenu() {
  // Each action's text pair is given to menuLanguage_, which sets the right language whenever the
  // menu is about to show.
  auto item = [this](const TTextPair& text, const QKeySequence& key, void (TTitleListForm::*action)()) {
    QAction* result = PopupMenu->addAction(QString());
    menuLanguage_.Add(result, "text", text);
    // The keys are handled by the lists; the menu only shows them.
    result->setShortcut(key);
    result->setShortcutContext(Qt::WidgetShortcut);
    if (action) connect(result, &QAction::triggered, this, action);
    return result;
  };
  popCopyListTitle = item({"제목 목록 복사", "Copy Title List"}, {}, &TTitleListForm::CopyTitleList);
  popCopyListText =
      item({"제목과 내용 복사", "Copy List && Text"}, QKeySequence("Ctrl+C"), &TTitleListForm::CopyListText);
  popDelListText = item({"제목과 내용 삭제", "Delete List && Text"}, {}, &TTitleListForm::DeleteListText);
  PopupMenu->addSeparator();
  popRefreshList = item({"다시 리스트 작성", "Refresh List"}, QKeySequence("F5"), &TTitleListForm::RefreshList);
  // This action runs no member; it calls OnEditListTypes, and does nothing when that is not set.
  popUserListType = item({"제목 리스트 유형 편집", "Edit List Type"}, QKeySequence("Alt+T"), nullptr);
  connect(popUserListType, &QAction::triggered, this, [this] {
    if (OnEditListTypes) OnEditListTypes();
  });
  PopupMenu->addSeparator();
  popTopWindowList = item({"최상단에 위치", "Top Window"}, {}, nullptr);
  popTopWindowList->setCheckable(true);
  popTopWindowList->setChecked(true);
  connect(popTopWindowList, &QAction::triggered, this, [this](bool on) { SetTopWindow(on); });

  // The position actions are made checkable and put in positionGroup_, whose default exclusiveness
  // keeps one mode checked.
  QMenu* position = PopupMenu->addMenu(QString());
  menuLanguage_.Add(position->menuAction(), "text", {"제목창 위치", "List Position"});
  for (int mode = 0; mode < kPositionModes; ++mode) {
    popPos[mode] = position->addAction(QString());
    menuLanguage_.Add(popPos[mode], "text", kPositionCaptions[mode]);
    popPos[mode]->setCheckable(true);
    positionGroup_->addAction(popPos[mode]);
    connect(popPos[mode], &QAction::triggered, this, [this, mode] { SetPositionMode(mode); });
  }
  popSaveSize = item({"제목창 크기 기억", "Save Size"}, {}, nullptr);
  popSaveSize->setCheckable(true);
  popSetFont = item({"제목창 글꼴설정", "Select Font"}, {}, nullptr);
  connect(popSetFont, &QAction::triggered, this, [this] {
    QFont chosen = font();
    if (ChooseFont(chosen)) setFont(chosen);
  });
  popSetColor = item({"제목창 색상설정", "Select Color"}, {}, nullptr);
  connect(popSetColor, &QAction::triggered, this, [this] {
    QColor chosen = listColor_;
    if (ChooseColor(chosen)) SetListColor(chosen);
  });
  popListDelSpc = item({"제목 공백 제거", "Delete Blank"}, {}, nullptr);
  popListDelSpc->setCheckable(true);
  connect(popListDelSpc, &QAction::triggered, this, [this] { RefreshList(); });
  // The captions are switched at each showing, so a language change takes effect without
  // rebuilding the menu.
  connect(PopupMenu, &QMenu::aboutToShow, this, [this] { menuLanguage_.Switch(EngMenu); });
}

// A view with no lines counts as no view, so every caller that checks View() also skips an empty
// document.
TLumView* TTitleListForm::View() const {
  TLumView* view = CurrentView ? CurrentView() : nullptr;
  return view && view->HasLines() ? view : nullptr;
}

// The index is clamped so that -1 from an empty tab bar still gives a valid ListBox slot.
int TTitleListForm::CurrentTab() const { return std::clamp(TabSet->currentIndex(), 0, kTabCount - 1); }
bool TTitleListForm::TopWindow() const { return popTopWindowList->isChecked(); }
bool TTitleListForm::DeleteBlanks() const { return popListDelSpc->isChecked(); }

void TTitleListForm::SetTabCaptions() {
  for (int tab = 0; tab < kTabCount; ++tab) TabSet->setTabText(tab, Tr(kTabCaptions[tab]));
}

// The list is rebuilt when the view's file differs from the listed one or the caller marks it
// stale. With no usable view the lists are cleared.
void TTitleListForm::ShowTitleList(bool stale) {
  // This attribute is unset until the widget is shown or hidden for the first time.
  const bool firstShowing = !testAttribute(Qt::WA_WState_ExplicitShowHide);
  bool built = false;
  if (const TLumView* view = View()) {
    if (ListFileName != view->Doc.FileName || stale) {
      BuildTitleList();
      built = true;
    }
  } else {
    ClearTitleList();
  }
  SyncTitleList();
  if (!isVisible()) show();
  // The window is raised only after a rebuild or at its first showing, and only in top-window
  // mode.
  if ((built || firstShowing) && TopWindow()) raise();
}

// The file name is recorded first, so ShowTitleList can tell later whether this list is still for
// the open document.
void TTitleListForm::FillLists(const TTitleList& list) {
  ListFileName = list.FileName;
  for (int tab = 0; tab < kTabCount; ++tab) {
    QListWidget* box = ListBox[tab];
    // Each list is the goto entry followed by the titles, so title i sits at row i+1.
    QStringList items{Tr(kGotoEntry)};
    for (const std::string& title : list.Titles(tab)) items << KsToQString(title);
    // The offsets must have one entry per row, row 0 included, since GotoTitle indexes them by
    // row.
    TitleOffsets[tab] = list.Offsets(tab);
    // Repainting is held off while the list is cleared and refilled.
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItems(items);
    box->setCurrentRow(0);
    box->setUpdatesEnabled(true);
  }
  SetTabCaptions();
  UpdateListCaption();
}

void TTitleListForm::ClearTitleList() {
  CancelBuild();
  ListFileName.clear();
  for (int tab = 0; tab < kTabCount; ++tab) {
    TitleOffsets[tab].resize(1);  // item 0 keeps its offset
    ListBox[tab]->clear();
    ListBox[tab]->addItem(Tr(kGotoEntry));
    ListBox[tab]->setCurrentRow(0);
  }
  SetTabCaptions();
  UpdateListCaption();
}

// SyncTitleIndex picks a row for the view's top line from the current tab's offsets; a negative
// result leaves the selection alone.
void TTitleListForm::SyncTitleList() {
  const TLumView* view = View();
  if (!view) return;
  const int index = SyncTitleIndex(view->Doc, TitleOffsets[CurrentTab()], view->TopLine());
  if (index >= 0) CurrentList()->setCurrentRow(index);
}

// The selected row's offset is clamped into the text, turned into its line and shown as the top
// line.
void TTitleListForm::GotoTitle() {
  TLumView* view = View();
  const int row = CurrentList()->currentRow();
  const std::vector<int>& offsets = TitleOffsets[CurrentTab()];
  // A row outside the offsets vector does nothing, so the lists and the offsets going out of step
  // cannot index past the vector.
  if (!view || row < 0 || row >= int(offsets.size())) return;
  view->ShowText(view->GetCurLinePos(OffsetIn(*view, offsets[size_t(row)])));
  view->UpdateScrollBar();
}

// PostRange gives the text span of the selected row; the span is clamped into the text and made
// the view's block.
bool TTitleListForm::SelectTitleText() {
  TLumView* view = View();
  int start = 0, end = 0;
  if (!view || !PostRange(view->Doc, TitleOffsets[CurrentTab()], CurrentList()->currentRow(), start, end)) return false;
  view->Doc.BlockStart = OffsetIn(*view, start);
  view->Doc.BlockEnd = OffsetIn(*view, end);
  view->GetBlockPos();
  return true;
}

// The title counts the goto entry too. For example, with row 2 selected of 5 items it reads "Title
// List (3 / 5)".
void TTitleListForm::UpdateListCaption() {
  const int tab = CurrentTab();
  const QListWidget* list = ListBox[tab];
  const int row = list->currentRow();
  const QString caption = Tr(kListCaption);
  setWindowTitle(row < 0 || list->count() == 0 ? QString("%1 (0 / 0)").arg(caption)
                                               : QString("%1 (%2 / %3)").arg(caption).arg(row + 1).arg(list->count()));
  // Only the shown tab's list stays enabled; the other lists are disabled.
  for (int other = 0; other < kTabCount; ++other) ListBox[other]->setEnabled(other == tab);
  pages_->setCurrentIndex(tab);
}

void TTitleListForm::CopyTitleList() {
  const QListWidget* list = CurrentList();
  // A list with only the goto entry has no titles to copy.
  if (list->count() < 2) return;
  QString text;
  // Row 0 is skipped, and every title, the last included, ends with CR LF.
  for (int row = 1; row < list->count(); ++row) text += list->item(row)->text() + "\r\n";
  Desktop().SetClipboardText(text);
}

// The block is used only to copy the text. It is cleared to 0..0 afterwards and the view redrawn
// at the same top line.
void TTitleListForm::CopyListText() {
  if (!SelectTitleText()) return;
  TLumView* view = View();
  view->CopyToClipboard();
  view->Doc.BlockStart = view->Doc.BlockEnd = 0;
  view->ShowText(view->TopLine());
}

// The selection is deleted from the document, and the list is then rebuilt because every later
// offset has moved.
void TTitleListForm::DeleteListText() {
  if (!SelectTitleText()) return;
  const int row = CurrentList()->currentRow();
  View()->ClearSelection();
  RefreshList();
  QListWidget* list = CurrentList();
  // The same row is kept when it still exists, otherwise the last one. The goto entry keeps the
  // count at 1 or more, so the row is never negative.
  list->setCurrentRow(std::min(row, list->count() - 1));
  list->setFocus();
}

// OnRefresh runs after each rebuild request, including the one from the Delete Blank toggle.
void TTitleListForm::RefreshList() {
  BuildTitleList();
  if (OnRefresh) OnRefresh();
}

// The menu check is set first, so a call from ReadSettings also updates the menu.
void TTitleListForm::SetTopWindow(bool on) {
  popTopWindowList->setChecked(on);
  // An unchanged flag returns early, because changing window flags hides the window.
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);  // this hides the window
  if (shown) show();
}

// Out-of-range modes are ignored. The mode's action is checked so that a call from code matches
// the menu.
void TTitleListForm::SetPositionMode(int mode) {
  if (mode < 0 || mode >= kPositionModes) return;
  positionMode_ = mode;
  popPos[mode]->setChecked(true);
  ApplyPosition();
}

// This runs on every TarnAutoPos timer tick as well as after mode changes.
void TTitleListForm::ApplyPosition() {
  const bool fullScreen = FullScreen && FullScreen();
  // In full screen the chosen mode is overridden by mode 1, the screen's top right.
  const TPostionType wanted = kModePositions[fullScreen ? 1 : positionMode_];
  // A new placing is set once; when it is unchanged the window is only put back in place.
  if (TarnAutoPos->Position() != wanted) TarnAutoPos->SetPosition(wanted);
  else TarnAutoPos->SetWinPosition();
}

// The colour is kept in listColor_ so the colour dialog starts from it and WriteSettings can save
// it.
void TTitleListForm::SetListColor(const QColor& color) {
  listColor_ = color;
  for (QListWidget* list : ListBox) {
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, color);
    list->setPalette(colours);
  }
}

// Reads the window settings from ListType.ini; each read gives a default that is used when its key
// is missing.
void TTitleListForm::ReadSettings() {
  const TIniFile ini(ListTypeFileName());
  const long mode = ini.ReadInteger(kWindow, "SavePos", 1);
  // A missing or out-of-range SavePos falls back to mode 1, the default placing.
  positionMode_ = mode >= 0 && mode < kPositionModes ? int(mode) : 1;
  popPos[positionMode_]->setChecked(true);
  // With no key, the check keeps its present state, which is off when first created.
  popSaveSize->setChecked(ini.ReadInteger(kWindow, "SaveSize", popSaveSize->isChecked()) != 0);
  if (popSaveSize->isChecked()) {
    const long w = ini.ReadInteger(kWindow, "Width", width());
    const long h = ini.ReadInteger(kWindow, "Height", height());
    // The stored size is used only when saving sizes is on and both sides are between 1 and 99999.
    if (w > 0 && h > 0 && w < 100000 && h < 100000) resize(int(w), int(h));
  }
  // By default the window's top right corner meets that of the main window's client area.
  QPoint place = pos();
  // The default is computed only when the main form is a QMainWindow; its central widget is used
  // when it has one. For example, a client top right at (1200, 80) with width 287 gives (913, 80).
  if (const auto* main = qobject_cast<const QMainWindow*>(ApplicationMainForm())) {
    const QWidget* client = main->centralWidget() ? main->centralWidget() : main;
    const QPoint topRight = client->mapToGlobal(QPoint(client->width(), 0));
    place = QPoint(topRight.x() - width(), topRight.y());
  }
  // Stored Left and Top override that default.
  move(int(ini.ReadInteger(kWindow, "Left", place.x())), int(ini.ReadInteger(kWindow, "Top", place.y())));
  // ApplyPosition then moves the window again for every mode but the user-defined one.
  ApplyPosition();
  SetTopWindow(ini.ReadInteger(kWindow, "TopWindow", 1) != 0);

  const QColor systemColor = palette().color(QPalette::Base);
  // The default Color is negative, so with no key ReadColorValue returns the palette's Base
  // colour.
  SetListColor(ReadColorValue(ini.ReadInteger(kFont, "Color", -2147483643L), systemColor));
  QFont listFont = ReadListFont(ini, kFont, font());
  setFont(listFont);
  const QColor textColor = palette().color(QPalette::Text);
  // The default is the packed form of the present text colour, so a missing key leaves the text
  // colour unchanged.
  const long fontColor = ini.ReadInteger(kFont, "FontColor", ColorValue(textColor));
  for (QListWidget* list : ListBox) {
    QPalette colours = list->palette();
    // Every list gets the same text colour, which is why WriteSettings reads it back from the
    // first list only.
    colours.setColor(QPalette::Text, ReadColorValue(fontColor, textColor));
    list->setPalette(colours);
  }
  popListDelSpc->setChecked(ini.ReadInteger("Option", "DelListSpace", 0) != 0);
}

// Width and Height are written even when Save Size is off; ReadSettings only uses them when it is
// on.
void TTitleListForm::WriteSettings() const {
  TIniFile ini(ListTypeFileName());
  ini.WriteInteger(kWindow, "TopWindow", TopWindow() ? 1 : 0);
  ini.WriteInteger(kWindow, "SavePos", positionMode_);
  ini.WriteInteger(kWindow, "Left", x());
  ini.WriteInteger(kWindow, "Top", y());
  ini.WriteInteger(kWindow, "SaveSize", popSaveSize->isChecked() ? 1 : 0);
  ini.WriteInteger(kWindow, "Width", width());
  ini.WriteInteger(kWindow, "Height", height());
  ini.WriteInteger(kFont, "Color", ColorValue(listColor_));
  WriteListFont(ini, kFont, font());
  // The text colour is read back from the first list, as all lists share the colour set in
  // ReadSettings.
  ini.WriteInteger(kFont, "FontColor", ColorValue(ListBox[0]->palette().color(QPalette::Text)));
  ini.WriteInteger("Option", "DelListSpace", DeleteBlanks() ? 1 : 0);
  // The values go to the file only through UpdateFile.
  ini.UpdateFile();
}

// Only key events on the lists are handled here. A key with no command returns false so the list
// handles it itself.
bool TTitleListForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // ShortcutOverride comes before the key press; accepting it makes Qt send the key to the list
  // rather than fire a shortcut.
  if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
      std::find(std::begin(ListBox), std::end(ListBox), watched) != std::end(ListBox)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::function<void()> command = ListKeyCommand(key->key(), key->modifiers());
    if (!command) return false;
    // A tool window shares its owner's shortcuts; the keys of the list are the list's own.
    if (type == QEvent::ShortcutOverride) event->accept();
    else command();
    // Both event types are consumed, so the command runs once, on the key press.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Maps a key with the Shift, Ctrl and Alt state to the action it runs; an empty function means the
// list handles the key itself.
std::function<void()> TTitleListForm::ListKeyCommand(int key, Qt::KeyboardModifiers modifiers) {
  // Other modifiers, such as keypad or meta, are masked off and do not change the choice.
  const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const auto mainSetFocus = [this] {
    if (OnMainSetFocus) OnMainSetFocus();
  };
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return [this] {
        GotoTitle();
        hide();
      };
    case Qt::Key_Escape: return [this] { hide(); };
    // Space maps to a command that does nothing, so the key is consumed and the list's own Space
    // handling is not run.
    case Qt::Key_Space: return [] {};
    case Qt::Key_Backtab: return mainSetFocus;  // Shift+Tab
    case Qt::Key_Tab:
      // A plain Tab hands focus to the main window.
      if (held == Qt::NoModifier) return mainSetFocus;
      // Tab with any held modifier moves to the next tab and wraps, so from tab 3 it goes to 0.
      return [this] { TabSet->setCurrentIndex((CurrentTab() + 1) % kTabCount); };
    case Qt::Key_T:
      // Alt+T runs the edit action, a plain T gives focus to the main window, and any other
      // combination is left to the list.
      if (held == Qt::AltModifier) return [this] { popUserListType->trigger(); };
      if (held == Qt::NoModifier) return mainSetFocus;
      return {};
    case Qt::Key_QuoteLeft:
      if (held != Qt::NoModifier) return {};
      return mainSetFocus;
    case Qt::Key_C:
      if (held != Qt::ControlModifier) return {};
      return [this] { CopyListText(); };
    // F5 rebuilds whatever modifiers are held.
    case Qt::Key_F5: return [this] { RefreshList(); };
  }
  return {};
}

}  // namespace lumora
