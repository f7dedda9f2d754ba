// The main window's menus and tool bar: the main menu, the context menu of the documents,
// the tool buttons and the two spacing controls.
#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <tuple>

#include "chrome/language_texts.h"
#include "chrome/tool_icons.h"
#include "chrome/transparent_button.h"
#include "chrome/up_down.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The panel's fixed height: a 20-pixel button plus the row's 1-pixel margin above and below gives
// 20 + 1 + 1 = 22.
constexpr int kToolBarHeight = 22;
// Every control in the tool row is this tall: buttons are 20 by 20 by default, the number panels
// 24 by 20, the up-down controls 12 by 20, and the progress bar 20 - 4 = 16.
constexpr int kButtonSize = 20;

// The Korean caption a menu item is designed with; the language switch sets the other.
QString DesignCaption(const char* name) {
  // The main-menu table is searched before the context-menu table. A name found in neither gets an
  // empty caption, which the language switch may later fill from its own tables.
  if (const TTextPair* text = FindText(kMainMenuTexts, name)) return QString::fromUtf8(text->Korean);
  if (const TTextPair* text = FindText(kPopupMenuTexts, name)) return QString::fromUtf8(text->Korean);
  return QString();
}

// The object name goes on the submenu's entry action, so a lookup by name with findChild<QAction*>
// finds it like any other item, and the language switch can re-caption it.
QMenu* AddSubMenu(QMenu* parent, const char* name) {
  QMenu* menu = parent->addMenu(DesignCaption(name));
  menu->menuAction()->setObjectName(name);
  return menu;
}

// Separators carry names so that PopupMenuMainPopup can find popLine2 by name as the start of the
// range it hides.
void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

// Builds a sequence of one key. With no modifier given, Key(Qt::Key_F5) stands for plain F5, while
// Key(Qt::Key_F5, Qt::ControlModifier) stands for Ctrl+F5.
QKeySequence Key(int key, Qt::KeyboardModifiers shift = Qt::NoModifier) {
  return QKeySequence(QKeyCombination(shift, Qt::Key(key)));
}

// A tool button with its glyph and its hint as the window is designed (the language switch
// replaces the hint).
TTransparentButton* AddToolButton(QWidget* panel, QHBoxLayout* row, const char* name, TToolGlyph glyph,
                                  const char* hint, std::function<void()> command, int width = kButtonSize) {
  auto* b = new TTransparentButton(panel);
  b->setObjectName(name);
  b->setFixedSize(width, kButtonSize);
  // The glyph is drawn at 16 logical pixels for the panel's device pixel ratio, so it stays inside
  // the 20-pixel button on high-density screens.
  b->SetGlyph(ToolGlyph(glyph, 16, panel->devicePixelRatioF()));
  b->setToolTip(QString::fromUtf8(hint));
  b->OnClick = std::move(command);
  row->addWidget(b);
  return b;
}

// Min and Max bound the up-down control. Position is the number shown when the control is built.
struct TSpacingControl {
  const char* EditName;
  const char* UpDownName;
  int Min, Max, Position;
  const char* Hint;
};

// A number panel and the up-down control that steps it, after a small gap.
std::pair<QLabel*, TUpDown*> AddSpacingControl(QWidget* panel, QHBoxLayout* row, const TSpacingControl& control,
                                               std::function<void()> click) {
  // A label, not an edit field: the number only changes when code sets its text, as ShowSpacing
  // does for both spacing controls.
  auto* edit = new QLabel(QString::number(control.Position), panel);
  edit->setObjectName(control.EditName);
  edit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFixedSize(24, kButtonSize);
  edit->setToolTip(QString::fromUtf8(control.Hint));
  auto* upDown = new TUpDown(control.Min, control.Max, panel);
  upDown->setObjectName(control.UpDownName);
  upDown->setFixedSize(12, kButtonSize);
  upDown->SetPosition(control.Position);
  upDown->setToolTip(QString::fromUtf8(control.Hint));
  upDown->OnClick = std::move(click);
  // The 4-pixel gap separates each spacing pair from whatever stands before it in the row.
  row->addSpacing(4);
  row->addWidget(edit);
  row->addWidget(upDown);
  return {edit, upDown};
}

}  // namespace

// Every item is registered in commands_ against its action pointer. A click, and the key handler's
// PopupShortcut path, both run the command by looking the pointer up in RunItem, so an item made
// any other way runs nothing.
QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QKeySequence& key, std::function<void()> command,
                            bool checkable) {
  auto* action = new QAction(DesignCaption(name), menu);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setCheckable(checkable);
  menu->addAction(action);
  connect(action, &QAction::triggered, this, [this, action] {
    // A check mark is the command's to set: undo the toggle of the click.
    if (action->isCheckable() && !action->actionGroup()) action->setChecked(!action->isChecked());
    RunItem(action);
  });
  // The menu owns the action as its parent. commands_ keeps only the pointer, paired with the
  // command, for RunItem's linear search.
  commands_.emplace_back(action, std::move(command));
  return action;
}

// findChild searches all descendants, submenus and their entry actions included, and returns null
// when no action has that name. SetChecked checks for that null; callers that dereference the
// result rely on the name existing.
QAction* TMainForm::MenuItem(const char* name) const { return findChild<QAction*>(name); }

void TMainForm::SetChecked(const char* name, bool checked) {
  if (QAction* item = MenuItem(name)) item->setChecked(checked);
}

void TMainForm::CreateCommandControls() {
  // PopupMenuMain is only set here, so a second call builds nothing and installs no second key
  // filter. The filter comes last because PopupShortcut needs the context menu to exist.
  if (PopupMenuMain) return;
  CreateMainMenu();
  CreatePopupMenuMain();
  CreateToolBar();
  InstallKeyPreview();
}

// Must run after CreateCommandControls: ShowSpacing uses the spacing controls directly, and
// ApplyEnterSpaceKeys does nothing while the context menu is missing.
void TMainForm::ApplyCommandSettings() {
  SetChecked("mnuChangeHanja", Settings.HanjaToHangul);
  SetChecked("mnuChangeJapan", Settings.JapanToHangul);
  SetChecked("mnuWordWrap", Settings.Options.WordWrap != 0);
  SetChecked("mnuTopWindow", Settings.TopWindow);
  SetChecked("mnuFastViewMode", Settings.FastMode);
  // The same toggle has one item in the main menu and one in the context menu, so both get the
  // same mark.
  for (const char* name : {"mnuShowMainMenu", "popMainMenu"}) SetChecked(name, Settings.Options.ShowMainMenu != 0);
  for (const char* name : {"mnuShowToolBar", "popToolBar"}) SetChecked(name, Settings.Options.ShowToolBar != 0);
  for (const char* name : {"mnuShowStatusBar", "popStatusBar"}) SetChecked(name, Settings.Options.ShowStatusBar != 0);
  ApplyEnterSpaceKeys();
  ShowSpacing();
  // Comes last, so the captions are rewritten in the stored language after every mark and key text
  // above is in place.
  SwitchLanguage(Settings.Options.EngMenu);
}

// The tool bar's spacing controls are made before the settings are read: they take the
// applied values here.
void TMainForm::ShowSpacing() {
  // The up-down control and its label are separate widgets, so each spacing value is written into
  // both to keep them in step.
  UpDownLineSpace->SetPosition(Settings.Options.LineSpace);
  EditLineSpace->setText(QString::number(Settings.Options.LineSpace));
  UpDownCharSpace->SetPosition(Settings.Options.CharSpace);
  EditCharSpace->setText(QString::number(Settings.Options.CharSpace));
}

void TMainForm::CreateMainMenu() {
  MainMenu = menuBar();
  MainMenu->setObjectName("MainMenu");
  // Keeps the bar drawn inside the window rather than handed to a platform-wide menu bar, so it
  // can be hidden with the window's other parts and its shortcuts work while it is shown.
  MainMenu->setNativeMenuBar(false);
  const auto top = [this](const char* name) {
    QMenu* menu = MainMenu->addMenu(DesignCaption(name));
    menu->menuAction()->setObjectName(name);
    return menu;
  };
  CreateFileMenu(top("mnuFile"));
  CreateEditMenu(top("mnuEdit"));
  CreateSpecialMenu(top("mnuSpecial"));
  CreateHelpMenu(top("mnuHelp"));
}

void TMainForm::CreateFileMenu(QMenu* file) {
  // An empty sequence means no shortcut for the item. The key handler's own table still reaches
  // some of these commands, such as ',' and '.' for the neighbouring files.
  const auto none = QKeySequence();
  AddItem(file, "mnuFileOpen", Key(Qt::Key_O, Qt::ControlModifier), [this] { RunOpenDialog(); });
  AddItem(file, "mnuSaveFile", Key(Qt::Key_S, Qt::ControlModifier), [this] { SaveCommand(); });
  AddItem(file, "mnuSaveAsFile", Key(Qt::Key_V, Qt::AltModifier), [this] { SaveAsCommand(); });
  AddItem(file, "mnuReloadFile", Key(Qt::Key_F5), [this] { ReloadDocument(); });
  file->addSeparator();
  AddItem(file, "mnuFilePrev", none, [this] { OpenNeighbourFile(-1); });
  AddItem(file, "mnuFileNext", none, [this] { OpenNeighbourFile(+1); });
  file->addSeparator();
  AddItem(file, "mnuOpenLastFile", Key(Qt::Key_F3, Qt::AltModifier), [this] { ShowRecentFilesMenu(); });
  AddItem(file, "mnuOpenFolder", Key(Qt::Key_F3, Qt::ControlModifier), [this] { ShowFavoritesMenu(); });
  file->addSeparator();
  AddItem(file, "mnuCloseFile", Key(Qt::Key_C, Qt::AltModifier), [this] { CloseDocument(); });
  AddItem(file, "mnuCloseAllFile", none, [this] { CloseAllDocuments(); });
  AddItem(file, "mnuDelFile", none, [this] { DeleteCurrentFile(); });
  file->addSeparator();
  AddItem(file, "mnuPrintFile", Key(Qt::Key_P, Qt::ControlModifier), [this] { PrintDocument(); });
  file->addSeparator();
  // Uses the same action number as Alt+X in the key handler's table, so the menu and the key do
  // the same thing.
  AddItem(file, "mnuFileExit", Key(Qt::Key_X, Qt::AltModifier), [this] { RunAction(1); });
}

void TMainForm::CreateEditMenu(QMenu* edit) {
  const auto none = QKeySequence();
  AddItem(edit, "mnuCopyAll", Key(Qt::Key_A, Qt::ControlModifier), [this] { CopyAll(); });
  AddItem(edit, "mnuCopyBlock", Key(Qt::Key_C, Qt::ControlModifier), [this] { CopyBlock(); });
  AddItem(edit, "mnuDelBlock", Key(Qt::Key_Delete, Qt::ShiftModifier), [this] { DeleteBlock(); });
  edit->addSeparator();
  AddItem(edit, "mnuFindText", Key(Qt::Key_F, Qt::ControlModifier), [this] { ShowFindForm(); });
  AddItem(edit, "mnuFindNext", Key(Qt::Key_F3), [this] { FindNext(); });
  AddItem(edit, "mnuLineMove", Key(Qt::Key_G, Qt::ControlModifier), [this] { ShowMoveForm(); });
  edit->addSeparator();
  QMenu* bookMark = AddSubMenu(edit, "mnuBookMark");
  AddItem(bookMark, "mnuBookMarkView", none, [this] { ShowBookMarkForm(); });
  AddItem(bookMark, "mnuBookMarkAdd", Key(Qt::Key_Z, Qt::AltModifier), [this] { AddBookMark(); });
  QMenu* favor = AddSubMenu(edit, "mnuFavor");
  AddItem(favor, "mnuFolderAdd", Key(Qt::Key_QuoteLeft, Qt::ControlModifier), [this] { AddFavoriteFolder(); });
  // Opens the options at the favourites page; the Options item passes page 0.
  AddItem(favor, "mnuFolderEdit", Key(Qt::Key_QuoteLeft, Qt::AltModifier), [this] { OpenAtPage(kFavoritesPage); });
  edit->addSeparator();
  AddItem(edit, "mnuListTitle", none, [this] { ToggleTitleList(); });
  AddItem(edit, "mnuListTypeEdit", Key(Qt::Key_T, Qt::AltModifier), [this] { ShowListOptionForm(); });
  edit->addSeparator();
  AddItem(edit, "mnuViewHtml", none, [this] { ToggleViewHtml(); });
  AddItem(edit, "mnuEditFile", Key(Qt::Key_F4), [this] { EditCurrentFile(); });
}

void TMainForm::CreateSpecialMenu(QMenu* special) {
  const auto none = QKeySequence();
  AddItem(special, "mnuChangeHanCode", Key(Qt::Key_F2), [this] { ChangeHanCode(); });
  // Passing true makes the item checkable. AddItem undoes Qt's own toggle, so the mark changes
  // only when code calls SetChecked, as ApplyCommandSettings does.
  AddItem(
      special, "mnuChangeHanja", Key(Qt::Key_F7), [this] { ToggleHanja(); }, true);
  AddItem(
      special, "mnuChangeJapan", Key(Qt::Key_F6), [this] { ToggleJapan(); }, true);
  AddItem(special, "mnuSetFont", Key(Qt::Key_F9), [this] { ToggleBitmapFont(); });
  AddItem(
      special, "mnuWordWrap", Key(Qt::Key_W, Qt::AltModifier), [this] { ToggleWordWrap(); }, true);
  special->addSeparator();
  QMenu* autoScroll = AddSubMenu(special, "mnuAutoScrollMenu");
  // The two auto-scroll items, this one and the context menu's, are kept in AutoScrollItems[0] and
  // [1].
  AutoScrollItems[0] = AddItem(
      autoScroll, "mnuAutoScroll", none, [this] { ToggleAutoScroll(); }, true);
  // -10 and +10 are the same steps as the key handler's keypad '*' and '/'.
  AddItem(autoScroll, "mnuAutoScrollFast", none, [this] { ChangeScrollSpeed(-10); });
  AddItem(autoScroll, "mnuAutoScrollSlow", none, [this] { ChangeScrollSpeed(+10); });
  QMenu* lineSpace = AddSubMenu(special, "mnuLineSpace");
  AddItem(lineSpace, "mnuLineSpaceUp", none, [this] { StepLineSpace(+1); });
  AddItem(lineSpace, "mnuLineSpaceDn", none, [this] { StepLineSpace(-1); });
  AddItem(lineSpace, "mnuCharSpaceUp", none, [this] { StepCharSpace(+1); });
  AddItem(lineSpace, "mnuCharSpaceDn", none, [this] { StepCharSpace(-1); });
  AddItem(special, "mnuNextPage2", none, [this] { NextPage(); })->setVisible(false);
  special->addSeparator();
  AddItem(
      special, "mnuFullScreen", none, [this] { ToggleFullScreen(); }, true);
  QMenu* viewPos = AddSubMenu(special, "mnuViewPos");
  AddItem(viewPos, "mnuViewPosLeft", none, [this] { MoveViewPosition(-16); });
  AddItem(viewPos, "mnuViewPosRight", none, [this] { MoveViewPosition(+16); });
  AddItem(
      special, "mnuTopWindow", Key(Qt::Key_W, Qt::ControlModifier), [this] { ToggleTopWindow(); }, true);
  AddItem(
      special, "mnuFastViewMode", Key(Qt::Key_M, Qt::AltModifier), [this] { ToggleFastMode(); }, true);
  special->addSeparator();
  QMenu* interface = AddSubMenu(special, "mnuInterface");
  AddItem(
      interface, "mnuShowMainMenu", Key(Qt::Key_F5, Qt::ControlModifier), [this] { ToggleMainMenu(); }, true);
  AddItem(
      interface, "mnuShowToolBar", Key(Qt::Key_F6, Qt::ControlModifier), [this] { ToggleToolBar(); }, true);
  AddItem(
      interface, "mnuShowStatusBar", Key(Qt::Key_F7, Qt::ControlModifier), [this] { ToggleStatusBar(); }, true);
  QMenu* userInterface = AddSubMenu(special, "mnuUserInterface");
  auto* languages = new QActionGroup(userInterface);
  // Tag 1 is English and 0 is Korean, matching SwitchLanguage, which treats 0 as Korean and any
  // other value as English.
  for (const auto& [name, tag] : {std::pair{"mnuLangEng", 1}, std::pair{"mnuLangKor", 0}}) {
    QAction* item = AddItem(
        userInterface, name, none, [this, tag = tag] { mnuLangKorClick(tag); }, true);
    languages->addAction(item);
  }
  special->addSeparator();
  AddItem(special, "mnuOption", Key(Qt::Key_M, Qt::ControlModifier), [this] { OpenAtPage(0); });
}

void TMainForm::CreateHelpMenu(QMenu* help) {
  AddItem(help, "mnuAbout", Key(Qt::Key_F1, Qt::AltModifier), [this] { ShowAboutBox(); });
  AddItem(help, "mnuUpdate", Key(Qt::Key_U, Qt::AltModifier), [this] { OpenWebPage(); });
  help->addSeparator();
  AddItem(help, "mnuLumHelp", Key(Qt::Key_F1), [this] { OpenHelpText(1); });
  AddItem(help, "mnuLumora", Key(Qt::Key_F1, Qt::ShiftModifier), [this] { OpenHelpText(2); });
  AddItem(help, "mnuUpdateText", Key(Qt::Key_F2, Qt::ShiftModifier), [this] { OpenHelpText(3); });
}

// Its shortcuts are not Qt's: the key handler offers keys to them while a view has the
// focus (hidden items included), before the main menu sees them.
void TMainForm::CreatePopupMenuMain() {
  // Besides holding the context menu, this pointer marks that the command controls exist; both
  // CreateCommandControls and SwitchLanguage test it.
  PopupMenuMain = new QMenu(this);
  PopupMenuMain->setObjectName("PopupMenuMain");
  QMenu* m = PopupMenuMain;
  const auto none = QKeySequence();
  AddItem(m, "popCopyText", Key(Qt::Key_Insert, Qt::ControlModifier), [this] { CopyBlock(); });
  AddItem(m, "popBlockDel", Key(Qt::Key_Delete, Qt::ShiftModifier), [this] { DeleteBlock(); });
  // Ctrl+S is also the main menu's Save. While a view has the focus, the key handler hands the key
  // to this item first, so the context menu's command wins.
  AddItem(m, "popBlockSave", Key(Qt::Key_S, Qt::ControlModifier), [this] { SaveCommand(); });
  AddSeparator(m, "popLine1");
  AddItem(m, "popCloseFile", Key(Qt::Key_F4, Qt::ControlModifier), [this] { CloseDocument(); });
  AddItem(m, "popCloseAllFile", none, [this] { CloseAllDocuments(); });
  AddSeparator(m, "popLine2");
  // A plain letter as a shortcut works here because these keys are matched only by PopupShortcut
  // while a view has the focus, not by Qt's shortcut system.
  AddItem(m, "popOpenFile", Key(Qt::Key_O), [this] { RunOpenDialog(); });
  AddItem(m, "popOpenLastFile", Key(Qt::Key_F3, Qt::AltModifier), [this] { ShowRecentFilesMenu(); });
  AddItem(m, "popOpenFolder", Key(Qt::Key_F3, Qt::ControlModifier), [this] { ShowFavoritesMenu(); });
  AddItem(m, "popEdit", Key(Qt::Key_F4), [this] { EditCurrentFile(); });
  AddSeparator(m, "popLine3");
  AddItem(m, "popWordWrap", Key(Qt::Key_W), [this] { ToggleWordWrap(); });
  AutoScrollItems[1] = AddItem(
      m, "popAutoScroll", none, [this] { ToggleAutoScroll(); }, true);
  AddItem(m, "popListTitle", Key(Qt::Key_T), [this] { ToggleTitleList(); });
  AddItem(m, "popListEdit", Key(Qt::Key_T, Qt::AltModifier), [this] { ShowListOptionForm(); });
  AddItem(m, "popViewHtml", Key(Qt::Key_H), [this] { ToggleViewHtml(); });
  AddItem(
      m, "popFullScreen", Key(Qt::Key_F), [this] { ToggleFullScreen(); }, true);
  QMenu* interface = AddSubMenu(m, "popInterface");
  AddItem(
      interface, "popMainMenu", Key(Qt::Key_F5, Qt::ControlModifier), [this] { ToggleMainMenu(); }, true);
  AddItem(
      interface, "popToolBar", Key(Qt::Key_F6, Qt::ControlModifier), [this] { ToggleToolBar(); }, true);
  AddItem(
      interface, "popStatusBar", Key(Qt::Key_F7, Qt::ControlModifier), [this] { ToggleStatusBar(); }, true);
  AddItem(m, "popOption", Key(Qt::Key_M, Qt::ControlModifier), [this] { OpenAtPage(0); });
  AddSeparator(m, "popLine4");
  AddItem(m, "popExit", Key(Qt::Key_X, Qt::AltModifier), [this] { RunAction(1); });
  // Hidden items never show, but PopupShortcut still matches their keys. mnuNextPage gets Return
  // or Space from ApplyEnterSpaceKeys; N9 takes plain Delete and N17 takes Z.
  AddItem(m, "mnuNextPage", none, [this] { NextPage(); })->setVisible(false);
  AddItem(m, "N9", Key(Qt::Key_Delete), [this] { DeleteCurrentFile(); })->setVisible(false);
  AddItem(m, "N17", Key(Qt::Key_Z), [this] { ShowBookMarkForm(); })->setVisible(false);
  // Enabled and visible states are worked out again each time, just before the menu opens.
  connect(PopupMenuMain, &QMenu::aboutToShow, this, &TMainForm::PopupMenuMainPopup);
}

void TMainForm::PopupMenuMainPopup() {
  // block is true only when there is a document and its text has a marked block.
  const bool block = HasDocument() && CurrentView->Doc.HasBlock();
  for (const char* name : {"popCopyText", "popBlockDel"}) MenuItem(name)->setEnabled(block);
  for (const char* name : {"popCloseFile", "popCloseAllFile"}) MenuItem(name)->setEnabled(HasDocument());
  // With a block marked only copy, delete, save, close and exit stay.
  const QList<QAction*> items = PopupMenuMain->actions();
  // In this menu's order popLine2 is entry 6 and popOption is entry 19, the popInterface submenu's
  // entry counting as one. So entries 6 to 19, fourteen in all, hide while a block is marked. The
  // close items at 4 and 5 and the exit at 21 stay, and the hidden items from 22 on are not
  // touched.
  const qsizetype first = items.indexOf(MenuItem("popLine2"));
  const qsizetype last = items.indexOf(MenuItem("popOption"));
  for (qsizetype i = first; i <= last; ++i) items[i]->setVisible(!block);
}

void TMainForm::ApplyEnterSpaceKeys() {
  if (!PopupMenuMain) return;
  const bool exchanged = Settings.Options.EnterSpace != 0;
  // With Enter and Space exchanged, auto-scroll takes Return and the next page takes Space;
  // otherwise it is the other way round. This matches the key handler's autoScrollKey and
  // nextPageKey.
  MenuItem("popAutoScroll")->setShortcut(Key(exchanged ? Qt::Key_Return : Qt::Key_Space));
  MenuItem("mnuNextPage")->setShortcut(Key(exchanged ? Qt::Key_Space : Qt::Key_Return));
  ShowAutoScrollKeyText();
}

// Every view shares this one menu. PopupShortcut offers keys to it only while the focused view's
// PopupMenu is this same menu.
void TMainForm::AttachViewMenu(TLumView* view) { view->PopupMenu = PopupMenuMain; }

void TMainForm::CreateToolBar() {
  // The order of these calls is the left-to-right order of the controls in the single row.
  QHBoxLayout* row = CreateToolBarPanel();
  CreateToolButtons(row);
  CreateSpacingControls(row);
  CreateUpdateControls(row);
}

// The bar without frame or handle, and the panel that holds its controls in one row.
QHBoxLayout* TMainForm::CreateToolBarPanel() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setFloatable(false);
  // No context menu, so the user cannot hide the bar with Qt's own toggle menu. The style sheet
  // and zero margins leave no frame around the panel.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->setStyleSheet("QToolBar { border: 0px; padding: 0px; spacing: 0px; }");
  bar->layout()->setContentsMargins(0, 0, 0, 0);
  addToolBar(Qt::TopToolBarArea, bar);

  ToolBarPanel = new QWidget(bar);
  ToolBarPanel->setObjectName("ToolBarPanel");
  ToolBarPanel->setProperty("Tag", kToolBarHeight);
  ToolBarPanel->setFixedHeight(kToolBarHeight);
  // The panel spreads over the whole bar width, so the stretch added last can push the update
  // button to the right end.
  ToolBarPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  bar->addWidget(ToolBarPanel);
  auto* row = new QHBoxLayout(ToolBarPanel);
  // 1-pixel margins around 20-pixel controls fill the 22-pixel panel exactly.
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);
  return row;
}

void TMainForm::CreateToolButtons(QHBoxLayout* row) {
  const auto button = [this, row](const char* name, TToolGlyph glyph, const char* hint, std::function<void()> command,
                                  int width = kButtonSize) {
    return AddToolButton(ToolBarPanel, row, name, glyph, hint, std::move(command), width);
  };
  button("OpenButton", tgOpen, "문서 열기", [this] { RunOpenDialog(); });
  // The recent-files button is 10 pixels wide, half a normal button.
  OpenLastFileButton = button(
      "OpenLastFileButton", tgRecent, "최근문서 열기", [this] { ShowRecentFilesMenu(); }, 10);
  FolderButton = button("FolderButton", tgFavorites, "즐겨 찾기", [this] { ShowFavoritesMenu(); });
  button("CloseFileButton", tgClose, "현재 문서 닫기", [this] { CloseDocument(); });
  button("EditFileButton", tgEdit, "파일 편집", [this] { EditCurrentFile(); });
  BlockButton = button("BlockButton", tgBlock, "블럭 지정", [this] { SetBlockMode(!BlockMode()); });
  CopyButton = button("CopyButton", tgCopy, "복사하기", [this] { CopyBlock(); });
  // The copy button starts disabled.
  CopyButton->setEnabled(false);
  FilePrevButton = button("FilePrevButton", tgPrev, "이전 문서", [this] { OpenNeighbourFile(-1); });
  // The hint is set anew each time the pointer enters, so it shows what NeighbourHint returns at
  // that moment, not at build time.
  FilePrevButton->OnMouseEnter = [this] { FilePrevButton->setToolTip(NeighbourHint(-1)); };
  FileNextButton = button("FileNextButton", tgNext, "다음 문서", [this] { OpenNeighbourFile(+1); });
  FileNextButton->OnMouseEnter = [this] { FileNextButton->setToolTip(NeighbourHint(+1)); };
  button("ReloadButton", tgReload, "문서 새로 읽기", [this] { ReloadDocument(); });
  button("FindButton", tgFind, "문자열 찾기", [this] { ShowFindForm(); });
  button("ListButton", tgList, "제목 리스트", [this] { ToggleTitleList(); });
  button("AutoScrollButton", tgAutoScroll, "자동스크롤", [this] { ToggleAutoScroll(); });
  button("FullScreenButton", tgFullScreen, "전체화면", [this] { ToggleFullScreen(); });
  button("SetFontButton", tgFont, "글꼴 바꾸기", [this] { ToggleBitmapFont(); });
  button("OptionButton", tgOption, "환경 설정", [this] { OpenAtPage(0); });
  button("DeleteFileButton", tgDelete, "파일 삭제", [this] { DeleteCurrentFile(); });
}

// Line and character spacing: a number panel and its up-down control each.
void TMainForm::CreateSpacingControls(QHBoxLayout* row) {
  const auto spacing = [this, row](const char* editName, const char* upDownName, int min, int max, int position,
                                   const char* hint, void (TMainForm::*click)()) {
    return AddSpacingControl(ToolBarPanel, row, {editName, upDownName, min, max, position, hint},
                             [this, click] { (this->*click)(); });
  };
  // Line spacing steps from 0 to 50 and character spacing from -3 to 10. The starting values are
  // whatever Settings holds at build time; ShowSpacing writes the applied values later.
  std::tie(EditLineSpace, UpDownLineSpace) = spacing(
      "EditLineSpace", "UpDownLineSpace", 0, 50, Settings.Options.LineSpace, "줄간격 지정", &TMainForm::LineSpaceClick);
  std::tie(EditCharSpace, UpDownCharSpace) =
      spacing("EditCharSpace", "UpDownCharSpace", -3, 10, Settings.Options.CharSpace, "글자간격 지정",
              &TMainForm::CharSpaceClick);
}

// The download's progress bar, hidden until one runs, and the update button at the end.
void TMainForm::CreateUpdateControls(QHBoxLayout* row) {
  ProgressBar = new QProgressBar(ToolBarPanel);
  ProgressBar->setObjectName("ProgressBar");
  ProgressBar->setFixedHeight(kButtonSize - 4);
  ProgressBar->hide();
  row->addSpacing(4);
  // Stretch factor 1 lets the visible bar take the spare width. While it is hidden, the layout
  // ignores it and the stretch after it takes the space instead, which holds the update button at
  // the right end.
  row->addWidget(ProgressBar, 1);
  row->addStretch();
  UpdateButton =
      AddToolButton(ToolBarPanel, row, "UpdateButton", tgUpdate, "자동 업데이트", [this] { RunUpdateCheck(); });
}

}  // namespace lumora
