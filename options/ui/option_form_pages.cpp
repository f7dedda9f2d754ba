// The controls of the options dialog, page by page, with their Korean and English captions.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chrome/tarn_form.h"
#include "chrome/tarn_page_control.h"
#include "chrome/tool_icons.h"
#include "chrome/up_down.h"
#include "options/open_filter.h"
#include "options/shell_registration.h"
#include "options/ui/option_form.h"
#include "options/ui/wrap_up_down.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// The field's width grows with the characters it may hold: 14 pixels plus 8 for each character, so
// a 3-digit field is 38 pixels wide and the 6-digit scroll field is 62.
QLineEdit* NumberEdit(QWidget* parent, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setMaxLength(maxLength);
  edit->setFixedWidth(14 + 8 * maxLength);
  return edit;
}

// Unit captions are Latin-1 text and are not registered with the language table, so they read the
// same in Korean and English.
QLabel* UnitLabel(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// A row of a number field: label, edit, unit (or an up-down), stretched at the end.
QHBoxLayout* FieldRow(QWidget* label, QLineEdit* edit, QWidget* after) {
  auto* row = new QHBoxLayout;
  // A null label or trailing widget is skipped, so the row holds only the widgets that were given.
  if (label) row->addWidget(label);
  row->addWidget(edit);
  if (after) row->addWidget(after);
  row->addStretch(1);
  return row;
}

}  // namespace

// Records the control's caption with the language table and returns the control with its own type,
// so a member can be created, captioned and assigned in one expression.
template <typename T>
T* TOptionForm::Captioned(T* control, const TTextPair& text) {
  // Group boxes show their caption as a title and every other control through its text property,
  // so any control passed here needs one of the two.
  const char* property = qobject_cast<QGroupBox*>(control) ? "title" : "text";
  language_.Add(control, property, text);
  // The hint holds the other language's caption, as the design keeps English in it.
  language_.Add(control, "toolTip", {text.English, text.Korean});
  return control;
}

void TOptionForm::CreatePages() {
  setWindowTitle(QStringLiteral("Option"));
  PageControl = new TTarnPageControl(TarnForm2);
  PageControl->setIconSize(QSize(14, 14));
  Pages[0] = CreateOptionPage1();
  Pages[1] = CreateOptionPage2();
  Pages[2] = CreateMousePage();
  Pages[3] = CreateFontPage();
  Pages[4] = CreateFavoritesPage();
  Pages[5] = CreateFileTypePage();
  // icons[i] belongs to Pages[i], and both option pages share the options glyph; the array and the
  // Pages assignments above must be reordered together.
  const TToolGlyph icons[6] = {tgOption, tgOption, tgBlock, tgFont, tgFavorites, tgOpen};
  for (int i = 0; i < 6; ++i) PageControl->addTab(Pages[i], ToolIcon(icons[i]), QString());
  auto* layout = new QVBoxLayout(TarnForm2);
  layout->setContentsMargins(6, 6, 6, 6);
  // The stretch factor gives the page control all spare height, so the button bar keeps its
  // natural size at the bottom.
  layout->addWidget(PageControl, 1);
  layout->addWidget(CreateButtons());
}

// The left half holds window and instance options with the history and favourites counts; the
// right half holds how documents are read and what happens at start.
QWidget* TOptionForm::CreateOptionPage1() {
  auto* page = new QWidget;
  grpLumora = Captioned(new QGroupBox(page), {"루모라", "Lumora"});
  chkSaveSize = Captioned(new QCheckBox(grpLumora), {"창크기를 기억합니다.", "Save Window Size"});
  chkSavePos = Captioned(new QCheckBox(grpLumora), {"창위치를 기억합니다.", "Save Window Position"});
  chkMultiWin = Captioned(new QCheckBox(grpLumora), {"다중창 보기기능 사용함", "Use Multi-Window"});
  chkOneExec = Captioned(new QCheckBox(grpLumora), {"루모라 한번만 실행", "Single Instance"});
  chkTray = Captioned(new QCheckBox(grpLumora), {"트레이에서 동작", "Use TrayMode"});
  chkTaskBar = Captioned(new QCheckBox(grpLumora), {"트레이사용시 작업줄표시", "if use tray, show TaskBar"});
  chkFastMode = Captioned(new QCheckBox(grpLumora), {"빠른출력모드 사용", "Use fast mode"});
  LabelMaxFile = Captioned(new QLabel(grpLumora), {"최근 문서", "History"});
  // Three digits match the 0 to 999 range of the up-down beside the field.
  EditMaxFile = NumberEdit(grpLumora, 3);
  UpDownMaxFile = new TUpDown(0, 999, grpLumora);
  LabelMaxFolder = Captioned(new QLabel(grpLumora), {"즐겨찾기", "Favorites"});
  EditMaxFolder = NumberEdit(grpLumora, 3);
  UpDownMaxFolder = new TUpDown(0, 999, grpLumora);
  auto* lumora = new QVBoxLayout(grpLumora);
  for (QWidget* box : {chkSaveSize, chkSavePos, chkMultiWin, chkOneExec, chkTray, chkTaskBar, chkFastMode})
    lumora->addWidget(box);
  // Each count row is label, edit and up-down, pushed to the left by FieldRow's stretch.
  lumora->addLayout(FieldRow(LabelMaxFile, EditMaxFile, UpDownMaxFile));
  lumora->addLayout(FieldRow(LabelMaxFolder, EditMaxFolder, UpDownMaxFolder));
  lumora->addStretch(1);

  grpHanCode = Captioned(new QGroupBox(page), {"문서 읽기", "Code Detect"});
  // The three radio buttons share grpHanCode as parent, so Qt's auto-exclusivity lets only one of
  // them be checked; the check boxes below are independent.
  chkHanCode = Captioned(new QRadioButton(grpHanCode), {"한글코드 자동인식", "AutoDetect Hangul Code"});
  chkMixedFile = Captioned(new QRadioButton(grpHanCode), {"혼합문서보기로 열기", "View as Mixed Mode"});
  chkAsciiMode = Captioned(new QRadioButton(grpHanCode), {"영문모드로 보기", "View as Ascii Mode"});
  chkAutoHwp = Captioned(new QCheckBox(grpHanCode), {"HWP 문서 자동인식", "AutoDetect HWP file"});
  chkAutoHtml = Captioned(new QCheckBox(grpHanCode), {"HTML 텍스트로 보여주기", "Convert Html"});
  chkReadBin = Captioned(new QCheckBox(grpHanCode), {"바이너리 파일 읽기허용", "Allow Bin format"});
  auto* hanCode = new QVBoxLayout(grpHanCode);
  // The list is typed explicitly because it mixes QRadioButton and QCheckBox pointers, and a
  // braced list cannot deduce one element type from those.
  for (QWidget* box :
       std::initializer_list<QWidget*>{chkHanCode, chkMixedFile, chkAsciiMode, chkAutoHwp, chkAutoHtml, chkReadBin})
    hanCode->addWidget(box);

  grpStartMode = Captioned(new QGroupBox(page), {"시작 모드", "Start Mode"});
  chkAutoOpen = Captioned(new QCheckBox(grpStartMode), {"시작시 파일열기 실행", "Auto OpenDialog"});
  chkOpenLastFile =
      Captioned(new QCheckBox(grpStartMode), {"시작시 마지막 문서 열기", "Open most recently file when started"});
  chkFullScreen = Captioned(new QCheckBox(grpStartMode), {"시작시 전체화면모드", "Full Screen when started"});
  auto* startMode = new QVBoxLayout(grpStartMode);
  for (QWidget* box : {chkAutoOpen, chkOpenLastFile, chkFullScreen}) startMode->addWidget(box);

  auto* right = new QVBoxLayout;
  right->addWidget(grpHanCode);
  right->addWidget(grpStartMode);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(page);
  // Equal stretch factors split the page width evenly between the two halves.
  layout->addWidget(grpLumora, 1);
  layout->addLayout(right, 1);
  return page;
}

// The left half holds screen layout, word wrap and auto-scroll; the right half holds the
// miscellaneous behaviour switches.
QWidget* TOptionForm::CreateOptionPage2() {
  auto* page = new QWidget;
  grpWindow = Captioned(new QGroupBox(page), {"화면설정", "Screen"});
  LabelTabSize = Captioned(new QLabel(grpWindow), {"탭크기지정", "Tab Size"});
  // Tab size takes two digits and the margins take three.
  EditTabSize = NumberEdit(grpWindow, 2);
  LabelLeftGap = Captioned(new QLabel(grpWindow), {"왼쪽 여백", "Left Margin"});
  EditLeftGap = NumberEdit(grpWindow, 3);
  LabelTopGap = Captioned(new QLabel(grpWindow), {"상단 여백", "Top  Margin"});
  EditTopGap = NumberEdit(grpWindow, 3);
  LabelWordRap = Captioned(new QLabel(grpWindow), {"자동줄바꿈", "WordWrap"});
  chkWordWrap = Captioned(new QRadioButton(grpWindow), {"창크기에 맞춤", "Window"});
  chkWordWrapUser = Captioned(new QRadioButton(grpWindow), {"사용자 지정", "User defined"});
  EditWordWrap = NumberEdit(grpWindow, 3);
  LabelAutoScroll = Captioned(new QLabel(grpWindow), {"자동스크롤", "Auto Scroll"});
  // Six digits for the auto-scroll interval, which its unit label gives in milliseconds.
  EditScrollText = NumberEdit(grpWindow, 6);
  chkScrollMode = Captioned(new QRadioButton(grpWindow), {"픽셀", "Pixel"});
  chkScrollMode2 = Captioned(new QRadioButton(grpWindow), {"줄", "Line"});
  chkScrollMode3 = Captioned(new QRadioButton(grpWindow), {"페이지", "Page"});
  chkScrollStop = Captioned(new QCheckBox(grpWindow), {"키입력시 스크롤 멈춤", "Stop, press any key"});
  chkWordWrap->setChecked(true);  // the designed choice
  // The column edit starts disabled to match the window-width choice checked above.
  EditWordWrap->setEnabled(false);
  // The two radio rows are separate choices.
  auto* wrapGroup = new QButtonGroup(grpWindow);
  // All five radio buttons have grpWindow as parent, so auto-exclusivity alone would make them one
  // choice; each exclusive QButtonGroup keeps its own single choice. The ids, 1 and 2 here and 0
  // to 2 for scrolling, are what checkedId reports.
  wrapGroup->addButton(chkWordWrap, 1);
  wrapGroup->addButton(chkWordWrapUser, 2);
  auto* scrollGroup = new QButtonGroup(grpWindow);
  scrollGroup->addButton(chkScrollMode, 0);
  scrollGroup->addButton(chkScrollMode2, 1);
  scrollGroup->addButton(chkScrollMode3, 2);

  auto* window = new QVBoxLayout(grpWindow);
  window->addLayout(FieldRow(LabelTabSize, EditTabSize, UnitLabel(grpWindow, "char")));
  window->addLayout(FieldRow(LabelLeftGap, EditLeftGap, UnitLabel(grpWindow, "pixel")));
  window->addLayout(FieldRow(LabelTopGap, EditTopGap, UnitLabel(grpWindow, "pixel")));
  window->addWidget(LabelWordRap);
  window->addWidget(chkWordWrap);
  // The user-defined radio button stands in the label slot, so the choice, its column count and
  // the "cols" unit share one row.
  auto* userWrap = FieldRow(chkWordWrapUser, EditWordWrap, UnitLabel(grpWindow, "cols"));
  window->addLayout(userWrap);
  window->addLayout(FieldRow(LabelAutoScroll, EditScrollText, UnitLabel(grpWindow, "ms")));
  auto* modes = new QHBoxLayout;
  // The three scroll modes sit on one row beneath the interval field.
  for (QWidget* radio : {chkScrollMode, chkScrollMode2, chkScrollMode3}) modes->addWidget(radio);
  modes->addStretch(1);
  window->addLayout(modes);
  window->addWidget(chkScrollStop);
  window->addStretch(1);

  grpEtc = Captioned(new QGroupBox(page), {"기타 설정", "etc"});
  chkUrlEnable = Captioned(new QCheckBox(grpEtc), {"URL자동반응 사용함", "Enable Check Url"});
  chkScrollBar = Captioned(new QCheckBox(grpEtc), {"전체화면시 스크롤바사용", "FullScreen ScrollBar"});
  chkPreview = Captioned(new QCheckBox(grpEtc), {"문서미리보기 사용", "Preview Text"});
  chkLastLine = Captioned(new QCheckBox(grpEtc), {"페이지이동시 이전줄 보임", "Page move, show last line"});
  chkEnterSpace = Captioned(new QCheckBox(grpEtc), {"엔터와 스페이스동작 바꿈", "Chage Enter/Space"});
  chkNextFile = Captioned(new QCheckBox(grpEtc), {"문서삭제후 다음문서열기", "NextFile after delete"});
  chkDelFile = Captioned(new QCheckBox(grpEtc), {"파일삭제시 바로 삭제", "Delete File Directly"});
  chkCloseBookMark = Captioned(new QCheckBox(grpEtc), {"책갈피 선택시 창닫기", "Close BookMark, when selected"});
  auto* etc = new QVBoxLayout(grpEtc);
  for (QWidget* box :
       {chkUrlEnable, chkScrollBar, chkPreview, chkLastLine, chkEnterSpace, chkNextFile, chkDelFile, chkCloseBookMark})
    etc->addWidget(box);
  etc->addStretch(1);

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(grpWindow, 1);
  layout->addWidget(grpEtc, 1);
  return page;
}

// One label and combo each for the mouse buttons, double click, Esc key and wheel go on the left
// and the button switches on the right; the external editor path runs across both below.
QWidget* TOptionForm::CreateMousePage() {
  auto* page = new QWidget;
  grpMouseButton = Captioned(new QGroupBox(page), {"마우스 버튼 / ESC키", "Mouse Button / ESC key"});
  LabelLeftButton = Captioned(new QLabel(grpMouseButton), {"좌측버튼", "Left:"});
  LabelMiddleButton = Captioned(new QLabel(grpMouseButton), {"중간버튼", "Middle:"});
  LabelRightButton = Captioned(new QLabel(grpMouseButton), {"우측버튼", "Right:"});
  LabelDoubleClick = Captioned(new QLabel(grpMouseButton), {"더블클릭", "DBLClick"});
  LabelESC = Captioned(new QLabel(grpMouseButton), {"ESC 키", "ESC key"});
  LabelWheel = Captioned(new QLabel(grpMouseButton), {"휠 버튼", "Wheel"});
  // labels[i] and combos[i] form row i; combos holds the addresses of the member pointers so the
  // loop can create each combo and store it in its member.
  QLabel* labels[6] = {LabelLeftButton, LabelMiddleButton, LabelRightButton, LabelDoubleClick, LabelESC, LabelWheel};
  QComboBox** combos[6] = {&ComboLeftButton,  &ComboMiddleButton, &ComboRightButton,
                           &ComboDoubleClick, &ComboEsc,          &ComboWheel};
  auto* buttons = new QGridLayout(grpMouseButton);
  for (int i = 0; i < 6; ++i) {
    *combos[i] = new QComboBox(grpMouseButton);
    buttons->addWidget(labels[i], i, 0);
    buttons->addWidget(*combos[i], i, 1);
  }
  // Row 6, one past the last used row, takes the spare height so the six rows stay packed at the
  // top.
  buttons->setRowStretch(6, 1);

  grpButtonOption = Captioned(new QGroupBox(page), {"버튼 설정", "Button Option"});
  chkMouseExit = Captioned(new QCheckBox(grpButtonOption), {"좌우 함께 클릭시 종료", "Exit when L/R click"});
  chkLeftRightScroll = Captioned(new QCheckBox(grpButtonOption), {"좌우 스크롤 사용", "Use Horz Scroll"});
  chkChangeMouseButton = Captioned(new QCheckBox(grpButtonOption), {"스크롤 방향 바꿈", "Change Scroll Direction"});
  chkAutoCopy = Captioned(new QCheckBox(grpButtonOption), {"블럭지정시 자동복사", "Auto Block Copy"});
  chkBlockFree = Captioned(new QCheckBox(grpButtonOption), {"블럭복사후 블럭해제", "Auto Free Block"});
  chkAutoPopupMenu = Captioned(new QCheckBox(grpButtonOption), {"블럭지정시 자동 팝업메뉴", "Auto PopupMenu"});
  auto* options = new QVBoxLayout(grpButtonOption);
  for (QWidget* box :
       {chkMouseExit, chkLeftRightScroll, chkChangeMouseButton, chkAutoCopy, chkBlockFree, chkAutoPopupMenu})
    options->addWidget(box);
  options->addStretch(1);

  frmEditor = Captioned(new QGroupBox(page), {"문서 편집기", "Editor"});
  // The editor path field has no caption of its own; the group title names it.
  EditMemo = new QLineEdit(frmEditor);
  OpenFileButton = new QPushButton(QStringLiteral("..."), frmEditor);
  OpenFileButton->setFixedWidth(28);
  chkMemoKill = Captioned(new QCheckBox(frmEditor), {"에디터 실행시 뷰어종료", "Exit, if run Quillo"});
  auto* editor = new QGridLayout(frmEditor);
  editor->addWidget(EditMemo, 0, 0);
  editor->addWidget(OpenFileButton, 0, 1);
  // The exit check box spans both columns beneath the path and its browse button.
  editor->addWidget(chkMemoKill, 1, 0, 1, 2);

  auto* layout = new QGridLayout(page);
  layout->addWidget(grpMouseButton, 0, 0);
  layout->addWidget(grpButtonOption, 0, 1);
  layout->addWidget(frmEditor, 1, 0, 1, 2);
  return page;
}

// A preview view sits on the left with the user-colour switch above it; the right column holds the
// font and colour buttons, the bitmap-font switch, four font combos and a search button.
QWidget* TOptionForm::CreateFontPage() {
  auto* page = new QWidget;
  chkUserColor = Captioned(new QCheckBox(page), {"사용자 색상을 사용합니다.", "Use user defined color"});
  LumView = new TLumView(page);
  LumView->setMinimumSize(300, 180);
  SetFontButton = Captioned(new QPushButton(page), {"글꼴", "Font"});
  SetFontColorButton = Captioned(new QPushButton(page), {"글자색", "Text"});
  SetMemoColorButton = Captioned(new QPushButton(page), {"바탕색", "B/G"});
  chkUseBitmapFont = Captioned(new QCheckBox(page), {"비트맵 글꼴", "Bitmap font"});
  // chkFont24 is hidden, never placed in a layout, and has a fixed caption outside the language
  // table.
  chkFont24 = new QCheckBox(QStringLiteral("24x24"), page);
  chkFont24->setVisible(false);
  FindBitmapButton = Captioned(new QPushButton(page), {"검색", "Find"});
  ComboHan = new QComboBox(page);
  ComboEng = new QComboBox(page);
  ComboKgr = new QComboBox(page);
  ComboSpc = new QComboBox(page);
  // FontCombos keeps the Han, Eng, Kgr, Spc order, which is also their top-to-bottom order in the
  // side column.
  FontCombos = {ComboHan, ComboEng, ComboKgr, ComboSpc};

  auto* side = new QVBoxLayout;
  for (QWidget* button : {SetFontButton, SetFontColorButton, SetMemoColorButton}) side->addWidget(button);
  side->addSpacing(8);
  side->addWidget(chkUseBitmapFont);
  for (QComboBox* combo : FontCombos) side->addWidget(combo);
  side->addWidget(FindBitmapButton);
  side->addStretch(1);
  auto* layout = new QGridLayout(page);
  layout->addWidget(chkUserColor, 0, 0);
  layout->addWidget(LumView, 1, 0);
  // The side column spans both grid rows, beside the check box and the preview.
  layout->addLayout(side, 0, 1, 2, 1);
  // Column 0 and row 1 take all spare space, so the preview grows with the page.
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(1, 1);
  return page;
}

// The favourites list has an arrow pair beside it, with Add, Del, Sort and the auto-add switch on
// a row below.
QWidget* TOptionForm::CreateFavoritesPage() {
  auto* page = new QWidget;
  FavorListBox = new QListWidget(page);
  FavorMove = new TWrapUpDown(page);
  // A negative Increment makes the upper arrow lower the position and the lower arrow raise it,
  // matching list indices that grow downward.
  FavorMove->Increment = -1;
  // With Wrap, a step past one end lands on the other: with Max 4 at position 0, the upper arrow
  // gives -1, which becomes 4.
  FavorMove->Wrap = true;
  // Max starts at 0, a range of one position, until it is set for the list's entries.
  FavorMove->Max = 0;
  FavorAddButton = Captioned(new QPushButton(page), {"추가", "Add"});
  FavorDelButton = Captioned(new QPushButton(page), {"삭제", "Del"});
  FavorSortButton = Captioned(new QPushButton(page), {"정렬", "Sort"});
  chkAutoFolder = Captioned(new QCheckBox(page), {"즐겨찾기 자동 등록", "Add Folder Automatically"});
  auto* buttons = new QHBoxLayout;
  for (QWidget* button : {FavorAddButton, FavorDelButton, FavorSortButton}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(chkAutoFolder);
  auto* layout = new QGridLayout(page);
  layout->addWidget(FavorListBox, 0, 0);
  layout->addWidget(FavorMove, 0, 1, Qt::AlignVCenter);
  layout->addLayout(buttons, 1, 0, 1, 2);
  return page;
}

// The open-dialog filter grid sits on the left; the shell-menu and file-type registration groups
// are stacked on the right.
QWidget* TOptionForm::CreateFileTypePage() {
  auto* page = new QWidget;
  // kFilterRows rows of two columns, the same shape that FillFilterGrid and StoreFilterGrid read
  // and write.
  FilterGrid = new QTableWidget(kFilterRows, 2, page);
  FilterGrid->setColumnWidth(0, 160);
  FilterGrid->setColumnWidth(1, 207);
  // Rows are 16 pixels high and have no row numbers.
  FilterGrid->verticalHeader()->setDefaultSectionSize(16);
  FilterGrid->verticalHeader()->setVisible(false);
  FilterGrid->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #d2d2d2; }"));

  grpShellMenu = Captioned(new QGroupBox(page), {"탐색기 메뉴 등록", "Shell Menu"});
  LabelShellMenu = Captioned(new QLabel(grpShellMenu), {"마우스 오른쪽 버튼 메뉴에 뷰어와 퀼로를 등록합니다.",
                                                        "Register right button menu, Lumora & Quillo"});
  LabelShellMenu->setWordWrap(true);
  chkView = Captioned(new QCheckBox(grpShellMenu), {"루모라", "Lumora"});
  chkMemo = Captioned(new QCheckBox(grpShellMenu), {"퀼로", "Quillo"});
  RegEditButton = Captioned(new QPushButton(grpShellMenu), {"등록", "Add"});
  DelRegEditButton = Captioned(new QPushButton(grpShellMenu), {"삭제", "Del"});
  // The warning has a Korean caption only; its English caption is empty.
  WarnLabel = Captioned(new QLabel(grpShellMenu),
                        {"문제가 생길 경우에는 이 기능을 삭제한후, 확장자 연결메뉴를 사용하세요.", ""});
  WarnLabel->setWordWrap(true);
  QPalette warn = WarnLabel->palette();
  warn.setColor(QPalette::WindowText, QColor(0x30, 0x50, 0x80));  // 8409136
  WarnLabel->setPalette(warn);
  auto* shellMenu = new QGridLayout(grpShellMenu);
  shellMenu->addWidget(LabelShellMenu, 0, 0, 1, 4);
  shellMenu->addWidget(chkView, 1, 0);
  shellMenu->addWidget(chkMemo, 1, 1);
  shellMenu->addWidget(RegEditButton, 1, 2);
  shellMenu->addWidget(DelRegEditButton, 1, 3);
  shellMenu->addWidget(WarnLabel, 2, 0, 1, 4);

  grpFileType = Captioned(new QGroupBox(page), {"확장자 연결", "File type"});
  // Nine captions, one for each ExtensionBoxes entry, indexed 0 to 8.
  const char* extensionCaptions[9] = {
      "txt", "doc", "cap", "hwp", "gal", "iss", "Source file(c,cpp,pas,bas)", "Internet file(nfo,diz)", "Other"};
  auto* fileType = new QGridLayout(grpFileType);
  for (int i = 0; i < 9; ++i) {
    ExtensionBoxes[i] = new QCheckBox(QString::fromLatin1(extensionCaptions[i]), grpFileType);
    // The first six boxes fill two rows of three: i = 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
    // The later boxes each take row i - 4 across three columns: i = 6 lands on row 2 and i = 7 on
    // row 3.
    fileType->addWidget(ExtensionBoxes[i], i < 6 ? i / 3 : i - 4, i < 6 ? i % 3 : 0, 1, i < 6 ? 1 : 3);
  }
  OtherExtEdit = new QLineEdit(grpFileType);
  // The free-form extension edit goes on row 4, the row of the Other box.
  fileType->addWidget(OtherExtEdit, 4, 1, 1, 2);
  RegExtButton = Captioned(new QPushButton(grpFileType), {"등록", "Add"});
  DelRegExtButton = Captioned(new QPushButton(grpFileType), {"삭제", "Del"});
  // The register and remove buttons share row 5, below all the boxes.
  fileType->addWidget(RegExtButton, 5, 1);
  fileType->addWidget(DelRegExtButton, 5, 2);

  auto* right = new QVBoxLayout;
  right->addWidget(grpShellMenu);
  right->addWidget(grpFileType);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(FilterGrid, 1);
  layout->addLayout(right, 1);
  return page;
}

// Ok, Cancel and Apply are pushed to the right of a margin-free bar, with Ok as the default
// button.
QWidget* TOptionForm::CreateButtons() {
  auto* bar = new QWidget(TarnForm2);
  OkButton = Captioned(new QPushButton(bar), {"확인", "Ok"});
  NoButton = Captioned(new QPushButton(bar), {"취소", "Cancel"});
  ApplyButton = Captioned(new QPushButton(bar), {"적용", "Apply"});
  OkButton->setDefault(true);
  // chkEngMenu is created hidden and outside the layout, with a fixed caption.
  chkEngMenu = new QCheckBox(QStringLiteral("English Menu"), bar);
  chkEngMenu->setVisible(false);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  for (QPushButton* button : {OkButton, NoButton, ApplyButton}) {
    // Without auto-default a focused button does not take over Enter, so Enter keeps pressing Ok.
    button->setAutoDefault(false);
    layout->addWidget(button);
  }
  OkButton->setDefault(true);
  return bar;
}

}  // namespace lumora
