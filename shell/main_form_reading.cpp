// The reading aids of the main window: find, go to line, bookmarks, title list, list types.
#include <QComboBox>
#include <QTabBar>

#include "chrome/interface_language.h"
#include "reading/bookmarks.h"
#include "reading/ui/book_mark_form.h"
#include "reading/ui/find_form.h"
#include "reading/ui/list_edit_form.h"
#include "reading/ui/list_option_form.h"
#include "reading/ui/move_form.h"
#include "reading/ui/title_list_form.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {

// The find window is created on the first call and then kept and reused. It gets the current view
// through a function, so each search reads the view that is current at that moment rather than the
// one at creation.
void TMainForm::ShowFindForm() {
  if (!findForm_) {
    findForm_ = new TFindForm(this);
    findForm_->CurrentView = [this] { return CurrentView; };
  }
  findForm_->show();
  findForm_->raise();
  findForm_->activateWindow();
}

// The search is repeated only when the window exists and holds a word; otherwise the window is
// opened so one can be entered.
void TMainForm::FindNext() {
  if (findForm_ && !findForm_->EditWord->currentText().isEmpty()) findForm_->FindButtonClick();
  else ShowFindForm();
}

void TMainForm::ShowMoveForm() {
  if (!HasDocument()) return;
  RunMoveForm(*CurrentView, this, [this](QWidget& form) { CenterOnMainForm(&form); });
}

// The bookmark dialog calls back to open a document. A path already open in a tab is switched to,
// with a tab click only when that tab is not the current one. Any other path is opened at the
// bookmark's offset, and null is returned when opening fails.
void TMainForm::ShowBookMarkForm() {
  TBookMarkForm form(this);
  form.CurrentView = [this] { return CurrentView; };
  form.OpenDocument = [this](const QString& path, int offset) -> TLumView* {
    const int tab = HasDocument() ? FindDocumentTab(path) : -1;
    if (tab < 0) return OpenFile(path, -1, offset) ? CurrentView : nullptr;
    if (CurrentView != TabView(tab)) TabSetFileNameClick(tab);
    return CurrentView;
  };
  form.CloseOnGo = Settings.Options.CloseBookMark != 0;
  CenterOnMainForm(&form);
  form.exec();
}

void TMainForm::AddBookMark() {
  TBookmark bookmark;
  if (!HasDocument() || !GetBookmarkInfo(CurrentView->Doc, CurrentView->DisplayOptions(), bookmark)) return;
  if (!StorableBookmark(bookmark)) {
    TellUnstorableBookmark(this);
    return;
  }
  if (AddBookmark(bookmark) == TBookmarkAdd::NotWritten) TellBookmarkNotWritten(this);
  else ShowFlashMessage(LangText("책갈피를 추가했습니다.", "Added BookMark"), 500);
}

// The form is created even while all documents are closing, but it is not shown then. The stale
// flag makes it rebuild its list only after the document has changed, and it is cleared once the
// list is shown.
void TMainForm::ShowTitleList() {
  if (!titleListForm_) {
    titleListForm_ = new TTitleListForm(this);
    titleListForm_->CurrentView = [this] { return CurrentView; };
    titleListForm_->OnMainSetFocus = [this] {
      raise();
      activateWindow();
    };
    titleListForm_->OnEditListTypes = [this] { ShowListOptionForm(); };
    titleListForm_->OnRefresh = [this] { TitleListStale = false; };
    titleListForm_->FullScreen = [this] { return IsFullScreen(); };
  }
  if (closingAll_) return;
  titleListForm_->ShowTitleList(TitleListStale);
  TitleListStale = false;
  // The find window stays above the title list.
  if (findForm_ && findForm_->isVisible()) findForm_->raise();
}

void TMainForm::ToggleTitleList() {
  if (TitleListVisible()) titleListForm_->hide();
  else ShowTitleList();
}

// A document change only marks the list stale, and only a visible list is brought up to date.
// Without a document the list is emptied.
void TMainForm::FollowTitleList(bool documentChanged) {
  if (documentChanged) TitleListStale = true;
  if (!TitleListVisible()) return;
  if (HasDocument()) ShowTitleList();
  else titleListForm_->ClearTitleList();
}

bool TMainForm::TitleListVisible() const { return titleListForm_ && titleListForm_->isVisible(); }

void TMainForm::PlaceTitleList() {
  if (titleListForm_) titleListForm_->ApplyPosition();
}

void TMainForm::ShowListOptionForm() {
  // The dialogs copy the main window's actual stay-on-top flag, so they open at the same level as
  // the window.
  const bool topMost = windowFlags() & Qt::WindowStaysOnTopHint;
  TListOptionForm form(this);
  form.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
  form.PrepareEditForm = [this, topMost](TListEditForm& edit) {
    edit.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    CenterOnMainForm(&edit);
  };
  CenterOnMainForm(&form);
  form.exec();
  // The list follows the types whether the dialog ended with OK or not.
  if (titleListForm_) titleListForm_->RefreshList();
}

}  // namespace lumora
