// Apply, OK and Cancel of the options dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "options/ui/apply_view_settings.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// Turns a check box or radio button into the record's 1 or 0 flag.
std::int32_t Flag(const QAbstractButton* button) { return button->isChecked() ? 1 : 0; }

// TrimMenu: a list keeps its first `limit` entries.
template <typename T>
void CutList(std::vector<T>& list, std::int32_t limit) {
  // A negative limit counts as zero and empties the list; a list already within the limit stays as
  // it is.
  if (list.size() > size_t(std::max(0, limit))) list.resize(size_t(std::max(0, limit)));
}

}  // namespace

// Order matters here: the changes to MixedFile, EngMenu and MultiWin are found by comparing the
// working copy with settings.Options, so those checks must run before settings.Options is
// overwritten.
void TOptionForm::ApplyOptions() {
  TSettings& settings = target_.Settings();
  TViewerOptions& o = Options;
  settings.Editor = QFile::encodeName(EditMemo->text()).toStdString();

  // TakeControls runs first so that the comparisons below see the state of the check boxes.
  TakeControls(o);
  BitmapFont24 = chkFont24->isChecked();
  TLumDocument::ReadBinary = chkReadBin->isChecked();
  target_.SetFastViewMode(chkFastMode->isChecked());

  if (o.MixedFile != settings.Options.MixedFile) ViewChanged = true;
  settings.TabSize = TabSize;
  o.EngMenu = Flag(chkEngMenu);
  if (o.EngMenu != settings.Options.EngMenu) target_.SwitchLanguage(o.EngMenu);
  // Turning multiple windows off closes every open document.
  if (!o.MultiWin && settings.Options.MultiWin) target_.CloseAllDocuments();
  settings.Options = o;

  // The recent and favourite lists are cut after settings.Options is stored, using the MaxFile and
  // MaxFolder just taken.
  StoreRecentAndFavorites(settings, o);
  StoreFontChoice();

  RefreshViews(settings);
  if (o.OneExecute) target_.PublishInstance();
  // The filter grid is stored before WriteSettings, so the file written holds it.
  settings.Filter = StoreFilterGrid();
  target_.UpdateStatusBar();
  target_.WriteSettings();
  target_.SetTrayActive(o.Tray != 0);
  // The taskbar entry is shown when the tray is off or when TaskBar is set alongside it.
  target_.ShowTaskBarEntry(!o.Tray || o.TaskBar);
  target_.ApplyEnterSpaceKeys();
  // Cleared so that a later Apply in the same session redraws only what changes after this one.
  ViewChanged = false;
}

// The check boxes and drop-down lists of every page into the record.
void TOptionForm::TakeControls(TViewerOptions& o) const {
  o.AutoDetectCode = Flag(chkHanCode);
  o.MixedFile = Flag(chkMixedFile);
  o.AsciiMode = Flag(chkAsciiMode);
  o.AutoDetectHwp = Flag(chkAutoHwp);
  o.ViewHtml = Flag(chkAutoHtml);
  o.SaveSize = Flag(chkSaveSize);
  o.SavePosition = Flag(chkSavePos);
  o.UseBitmapFont = Flag(chkUseBitmapFont);
  o.OneExecute = Flag(chkOneExec);
  o.MultiWin = Flag(chkMultiWin);
  o.DirectDelete = Flag(chkDelFile);
  o.ExecuteMemo = Flag(chkMemoKill);
  o.MouseExit = Flag(chkMouseExit);
  o.AutoCopy = Flag(chkAutoCopy);
  o.BlockAutoPopup = Flag(chkAutoPopupMenu);
  o.BlockAutoFree = Flag(chkBlockFree);
  o.ScrollStop = Flag(chkScrollStop);
  o.ScrollDirection = Flag(chkChangeMouseButton);
  o.LeftRightScroll = Flag(chkLeftRightScroll);
  o.AutoFolderAdd = Flag(chkAutoFolder);
  o.AutoOpenDialog = Flag(chkAutoOpen);
  o.UrlEnable = Flag(chkUrlEnable);
  o.Preview = Flag(chkPreview);
  o.NextFile = Flag(chkNextFile);
  o.ScrollBar = Flag(chkScrollBar);
  o.LastLine = Flag(chkLastLine);
  o.Tray = Flag(chkTray);
  o.TaskBar = Flag(chkTaskBar);
  o.EnterSpace = Flag(chkEnterSpace);
  o.ReadBinary = Flag(chkReadBin);
  o.OpenLastFile = Flag(chkOpenLastFile);
  o.FullScreen = Flag(chkFullScreen);
  o.CloseBookMark = Flag(chkCloseBookMark);
  o.EscKey = ComboEsc->currentIndex();
  o.Wheel = ComboWheel->currentIndex();
}

void TOptionForm::StoreRecentAndFavorites(TSettings& settings, const TViewerOptions& o) {
  // Example: 12 recent files with MaxFile 10 keep the first ten.
  CutList(settings.RecentFiles, o.MaxFile);
  // Each entry, from the last to the first, goes to the head: the favourites take the list's order.
  settings.FavoriteFolders.clear();
  for (int i = FavorListBox->count() - 1; i >= 0; --i) target_.AddFavoriteFolder(FavorListBox->item(i)->text());
  // Example: five list entries with MaxFolder 3 leave the first three in list order.
  CutList(settings.FavoriteFolders, o.MaxFolder);
}

// The current document shows the new settings; a changed look goes to the main window.
void TOptionForm::RefreshViews(const TSettings& settings) {
  TLumView* view = target_.CurrentView();
  // settings.FastMode is read after ApplyOptions has called SetFastViewMode.
  if (ViewChanged) {
    if (view) {
      view->BeginUpdate();
      view->SetPutMode(settings.FastMode ? pmFast : pmNormal);
      view->EndUpdate();
    }
    ShowLookInMainWindow();
  }
  // The current view takes the applied settings on every Apply, changed look or not.
  if (view) {
    view->BeginUpdate();
    target_.ApplyViewSettings();
    view->EndUpdate();
  }
}

// The preview's font and colours become the main window's, and so every document's.
void TOptionForm::ShowLookInMainWindow() {
  QWidget* main = target_.MainWindow();
  main->setFont(LumView->font());
  QPalette colours = main->palette();
  colours.setColor(QPalette::Window, LumView->Color());
  colours.setColor(QPalette::WindowText, LumView->TextColor());
  main->setPalette(colours);
  for (TLumView* view : main->findChildren<TLumView*>()) {
    view->SetColor(LumView->Color());
    view->SetTextColor(LumView->TextColor());
  }
  TSettings& settings = target_.Settings();
  settings.FontName = LumView->font().family().toStdString();
  // A font sized in pixels reports a point size of -1, so the stored size is then kept.
  if (LumView->font().pointSize() > 0) settings.FontSize = LumView->font().pointSize();
}

void TOptionForm::CancelOptions() {
  BitmapFont24 = Font24AtOpen;
  // With 24-pixel fonts off at opening, the bitmap fonts are prepared again from the settings,
  // which hold the last applied choice.
  if (!Font24AtOpen) PrepareBitmapFonts(target_.Settings());
}

void TOptionForm::reject() {
  // Every reject path, including Esc and the caption's close button, undoes the bitmap font state
  // before the dialog closes.
  CancelOptions();
  TTarnDialog::reject();
}

}  // namespace lumora
