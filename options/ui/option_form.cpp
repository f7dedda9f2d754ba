// The options dialog: creation (FormCreate), the preview and the language switch.
#include "options/ui/option_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/tarn_page_control.h"
#include "chrome/up_down.h"
#include "engine/bitmap_font.h"
#include "options/preview_sample.h"
#include "options/ui/option_target.h"
#include "view/lum_view.h"

namespace lumora {

// The five hooks start empty; nothing in this file assigns them.
std::function<bool(QFont&)> TOptionForm::FontDialogHook;
std::function<bool(QColor&)> TOptionForm::ColorDialogHook;
std::function<bool(QString&)> TOptionForm::EditorDialogHook;
std::function<bool(QString&)> TOptionForm::FolderDialogHook;
std::function<void(TOptionForm&)> TOptionForm::ExecHook;

namespace {

// Captions of the six pages in page order; FormCreate shows the Korean ones, and ChkEngMenuClick
// picks by the language on show.
constexpr TTextPair kPageCaptions[6] = {{"환경 1", "Option 1"},    {"환경 2", "Option 2"},
                                        {"버튼설정", "Mouse"},     {"글꼴/색상", "Font/Color"},
                                        {"즐겨찾기", "Favorites"}, {"쉘 등록", "File Type"}};
constexpr TTextPair kGridHeadings[2] = {{"설명", "Filter"}, {"확장자", "Extension"}};

// Sets a check box or radio button from code; a change runs its handler as a click would.
void Check(QAbstractButton* button, std::int32_t value) { button->setChecked(value != 0); }

// Takes long so that every integer field formats through one function.
QString Number(long value) { return QString::number(value); }

}  // namespace

// Handlers are connected before FormCreate fills the controls, so the values it sets run them as
// clicks would (see Check).
TOptionForm::TOptionForm(TOptionTarget& target) : TTarnDialog(target.MainWindow()), target_(target) {
  CreatePages();
  NameControls();
  ConnectHandlers();
  FormCreate();
}

// The fields lose their focus while the dialog is taken apart; their handlers must not run.
TOptionForm::~TOptionForm() {
  // disconnect(this) drops only each edit's connections to this form.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->disconnect(this);
}

void TOptionForm::FormCreate() {
  const TSettings& settings = target_.Settings();
  resize(620, 420);
  target_.CenterOnMainForm(this);
  PageControl->setCurrentIndex(0);
  for (int i = 0; i < 6; ++i) PageControl->setTabText(i, QString::fromUtf8(kPageCaptions[i].Korean));
  for (int column = 0; column < 2; ++column)
    FilterGrid->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(kGridHeadings[column].Korean)));

  // The font lists follow the 16-dot set only; the 24-dot lists are shown but fixed.
  FindBitmapButton->setEnabled(!BitmapFont24);
  // The combos follow the button's state: both are disabled while the 24-dot set is in use.
  for (QComboBox* combo : FontCombos) combo->setEnabled(FindBitmapButton->isEnabled());
  Font24AtOpen = BitmapFont24;
  chkFont24->setChecked(BitmapFont24);

  PreparePreview();
  ViewChanged = false;

  // Favourite paths are turned from local file-name bytes into text; the first is selected, and
  // FavorRangeChanged runs even for an empty list.
  for (const std::string& folder : settings.FavoriteFolders) FavorListBox->addItem(QFile::decodeName(folder.c_str()));
  if (FavorListBox->count() > 0) FavorListBox->setCurrentRow(0);
  FavorRangeChanged();

  // The lists are built from the four stored font names before ShowFontLists puts them on screen.
  FontLists = FillFontLists(
      BitmapFont24, {settings.BitmapHanFont, settings.BitmapEngFont, settings.BitmapKgrFont, settings.BitmapSpcFont});
  ShowFontLists();

  Options = settings.Options;
  // Options becomes the dialog's working copy; TabSize is held to the view's 1 .. 8, so 0 shows as
  // 1 and 12 as 8.
  TabSize = std::clamp(settings.TabSize, 1, 8);
  EditMemo->setText(QFile::decodeName(settings.Editor.c_str()));
  // LoadControls reads Options and TabSize, so it must come after both are set.
  LoadControls();
  ReadShellState();
}

void TOptionForm::PreparePreview() {
  QWidget* main = target_.MainWindow();
  LumView->BeginUpdate();
  LumView->setFont(main->font());
  // The main window's palette gives the preview its background and text colours.
  LumView->SetColor(main->palette().color(QPalette::Window));
  LumView->SetTextColor(main->palette().color(QPalette::WindowText));
  LumView->Doc.ReplaceText(PreviewSampleText(), std::string(), 1);
  // This runs before FormCreate copies Options, so it reads the stored settings; the mapping is
  // the one ApplyViewSettings uses.
  LumView->SetFontType(target_.Settings().Options.UseBitmapFont ? (BitmapFont24 ? ftBitmap24 : ftBitmap16)
                                                                : ftTrueType);
  LumView->SetTextWordWrap();
  LumView->EndUpdate();
}

void TOptionForm::LoadControls() {
  const TViewerOptions o = Options;  // the handlers below change the working copy as they run
  // The language first: the lists then take the working values in the right language.
  chkEngMenu->setChecked(o.EngMenu != 0);
  // FillActionLists selects each list's working value, read from Options before any check box
  // below fires its handler.
  FillActionLists();

  Check(chkSaveSize, o.SaveSize);
  Check(chkSavePos, o.SavePosition);
  Check(chkMultiWin, o.MultiWin);
  Check(chkOneExec, o.OneExecute);
  Check(chkTray, o.Tray);
  Check(chkTaskBar, o.TaskBar);
  // FastMode lives in TSettings, not in the options record.
  chkFastMode->setChecked(target_.Settings().FastMode);
  Check(chkHanCode, o.AutoDetectCode);
  Check(chkMixedFile, o.MixedFile);
  Check(chkAsciiMode, o.AsciiMode);
  Check(chkAutoHwp, o.AutoDetectHwp);
  Check(chkAutoHtml, o.ViewHtml);
  Check(chkReadBin, o.ReadBinary);
  Check(chkAutoOpen, o.AutoOpenDialog);
  Check(chkOpenLastFile, o.OpenLastFile);
  Check(chkFullScreen, o.FullScreen);

  // Only the user-column radio is set here; with type 0 the radio buttons keep the state they
  // already have.
  if (o.WordWrapType != 0) chkWordWrapUser->setChecked(true);
  QRadioButton* scrollModes[3] = {chkScrollMode, chkScrollMode2, chkScrollMode3};
  // A ScrollMode outside 0 .. 2 leaves all three radios as they were.
  if (o.ScrollMode >= 0 && o.ScrollMode <= 2) scrollModes[o.ScrollMode]->setChecked(true);
  Check(chkScrollStop, o.ScrollStop);
  Check(chkUrlEnable, o.UrlEnable);
  Check(chkScrollBar, o.ScrollBar);
  Check(chkPreview, o.Preview);
  Check(chkLastLine, o.LastLine);
  Check(chkEnterSpace, o.EnterSpace);
  Check(chkNextFile, o.NextFile);
  Check(chkDelFile, o.DirectDelete);
  Check(chkCloseBookMark, o.CloseBookMark);

  Check(chkMouseExit, o.MouseExit);
  Check(chkLeftRightScroll, o.LeftRightScroll);
  Check(chkChangeMouseButton, o.ScrollDirection);
  Check(chkAutoCopy, o.AutoCopy);
  Check(chkBlockFree, o.BlockAutoFree);
  Check(chkAutoPopupMenu, o.BlockAutoPopup);
  Check(chkMemoKill, o.ExecuteMemo);
  Check(chkAutoFolder, o.AutoFolderAdd);

  EditMaxFile->setText(Number(o.MaxFile));
  EditMaxFolder->setText(Number(o.MaxFolder));
  EditScrollText->setText(Number(o.ScrollText));
  EditWordWrap->setText(Number(o.WordWrapSize));
  // The clamped TabSize is shown, not the stored one.
  EditTabSize->setText(Number(TabSize));
  EditLeftGap->setText(Number(o.LeftGap));
  EditTopGap->setText(Number(o.TopGap));
  UpDownMaxFile->SetPosition(o.MaxFile);
  UpDownMaxFolder->SetPosition(o.MaxFolder);

  Check(chkUserColor, o.UserColor);
  Check(chkUseBitmapFont, o.UseBitmapFont);
}

// The six lists in the language on show, each selecting its working value.
void TOptionForm::FillActionLists() {
  // 0 shows Korean, any other value English.
  const int language = language_.Shown();
  struct TList {
    QComboBox* Combo;
    const TItemListPair* Items;
    std::int32_t Value;
  };
  const TList lists[6] = {{ComboLeftButton, &kLeftButtonItems, Options.LeftButton},
                          {ComboMiddleButton, &kOtherButtonItems, Options.MiddleButton},
                          {ComboRightButton, &kOtherButtonItems, Options.RightButton},
                          {ComboDoubleClick, &kDoubleClickItems, Options.DoubleClick},
                          {ComboEsc, &kEscKeyItems, Options.EscKey},
                          {ComboWheel, &kWheelItems, Options.Wheel}};
  for (const TList& list : lists) {
    // Blocks the combo's signals so no connected handler runs while the list is cleared and
    // refilled.
    const QSignalBlocker quiet(list.Combo);
    const TItemList& items = language == 0 ? list.Items->Korean : list.Items->English;
    list.Combo->clear();
    for (std::size_t i = 0; i < items.Count; ++i) list.Combo->addItem(QString::fromUtf8(items.Items[i]));
    // A value outside the list selects nothing: 7 in a five-item list gives -1.
    list.Combo->setCurrentIndex(list.Value >= 0 && list.Value < list.Combo->count() ? list.Value : -1);
  }
}

void TOptionForm::ChkEngMenuClick(bool checked) {
  // When Switch returns false the captions and lists are left as they are.
  if (!language_.Switch(checked ? 1 : 0)) return;
  const int language = language_.Shown();
  // TextIn picks each pair's text for the language just switched to.
  for (int i = 0; i < 6; ++i) PageControl->setTabText(i, QString::fromUtf8(TextIn(kPageCaptions[i], language)));
  for (int column = 0; column < 2; ++column)
    FilterGrid->horizontalHeaderItem(column)->setText(QString::fromUtf8(TextIn(kGridHeadings[column], language)));
  // The lists are refilled in the new language, each still selecting its working value from
  // Options.
  FillActionLists();
}

}  // namespace lumora
