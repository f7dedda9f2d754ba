// Documents whose files another program changes: the view reloads the file in place and keeps
// its reading place; a document changed here is only reloaded when the user agrees.
#include <QFile>
#include <QTabBar>

#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "shell/document_file_watch.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr TTextPair kReloadChangedFile = {
    "다른 프로그램이 파일을 바꾸었습니다.\r\n파일을 다시 읽고 여기서 고친 내용을 버리겠습니까?",
    "The file has been changed by another program.\r\nReload it and drop the changes made here?"};

QString Path(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace

void TMainForm::WatchDocumentFiles() {
  if (!fileWatch_) {
    fileWatch_ = new TDocumentFileWatch(this);
    fileWatch_->OnChanged = [this](const std::string& path) { DocumentFileChanged(path); };
  }
  std::vector<std::string> files;
  for (int i = 0; i < TabSetFileName->count(); ++i) files.push_back(TabView(i)->Doc.FileName);
  fileWatch_->SetFiles(files);
}

void TMainForm::DocumentFileChanged(const std::string& path) {
  if (askingReload_) return;
  const int index = FindDocumentTab(Path(path));
  if (index < 0) return;
  // This change is dealt with, whatever the answer; a later one is reported again.
  fileWatch_->Stamp(path);
  if (TabView(index)->Doc.Modified) {
    askingReload_ = true;
    const QMessageBox::StandardButton answer = ShowMessageBox(
        this, QMessageBox::Question, Path(path), Tr(kReloadChangedFile), QMessageBox::Yes | QMessageBox::No);
    askingReload_ = false;
    // The tabs may have changed while the question was open.
    const int now = FindDocumentTab(Path(path));
    if (answer != QMessageBox::Yes || now < 0) return;
    fileWatch_->Stamp(path);
    ReloadChangedDocument(TabView(now));
    return;
  }
  ReloadChangedDocument(TabView(index));
}

// Loading over the document keeps the byte where the top line starts, so the reader stays at
// the same place; the code is kept as the Reload command keeps it.
void TMainForm::ReloadChangedDocument(TLumView* view) {
  const QString path = Path(view->Doc.FileName);
  const int result = view->LoadFromFile(path, view->Doc.HanCode, -1);
  if (result == 0) return;  // unreadable for now: the text on show stays
  if (result < 0) {
    // It is no text any more: the document goes, as an open of it would have told.
    TabSetFileNameClick(FindDocumentTab(path));
    ShowMessageBox(this, QMessageBox::Warning, path, Tr(msgBinaryFile));
    CloseDocument();
    return;
  }
  view->SetTextWordWrap();
  view->ShowText(view->TopLine());
  if (view != CurrentView) return;
  UpdateStatusBar();
  FollowTitleList(true);
}

}  // namespace lumora
