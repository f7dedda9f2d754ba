// Documents of the main window: one view per document on a tab, opening, packages, closing,
// reloading and switching tabs.
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "chrome/my_tray_icon.h"
#include "engine/kanji_table.h"
#include "engine/program_home.h"
#include "options/ui/apply_view_settings.h"
#include "render/ks_qstring.h"
#include "render/path_text.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

std::string Bytes(const QString& path) { return QStringToPath(path); }
QString Path(const std::string& bytes) { return PathToQString(bytes); }

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Tests that start the real program learn what it opened from the file named by
// LUMORA_TEST_REPORT: one path a line. Without the variable nothing is written.
void ReportOpenedFile(const QString& path) {
  const char* report = std::getenv("LUMORA_TEST_REPORT");
  if (!report || !*report) return;
  QFile file(QFile::decodeName(report));
  if (file.open(QIODevice::Append)) file.write(QByteArray::fromStdString(Bytes(path)) + '\n');
}

// A tab shows the file's name; "&" is doubled so that it is no accelerator.
QString TabCaption(const QString& path) {
  QString name = PathForDisplay(path.mid(path.lastIndexOf('/') + 1));
  return name.replace('&', "&&");
}

// The file names of a package: one a line, only the name and extension count (a drive or
// folder written in the line is ignored), trailing blanks and line ends dropped.
std::vector<std::string> PackageNames(const std::string& package) {
  std::vector<std::string> names;
  std::ifstream file(package, std::ios::binary);
  if (!file) return names;
  const QByteArray text = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
  for (const QByteArray& raw : text.split('\n')) {
    std::string line = raw.toStdString();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    const size_t cut = line.find_last_of("/\\:");
    if (cut != std::string::npos) line.erase(0, cut + 1);
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

}  // namespace

bool TMainForm::OpenFile(const QString& path, int code, int position) {
  // Only a regular file can be a package: anything else goes to the loader, which refuses
  // it with its message and without waiting for it.
  if (QFileInfo(path).suffix().compare("lumo", Qt::CaseInsensitive) == 0 && IsRegularFile(Bytes(path))) {
    switch (ShowMessageBox(this, QMessageBox::Question, Tr(msgCaution), Tr(msgPackageQuestion),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes: OpenPackage(path, code, position); return true;
      case QMessageBox::No: break;
      default: return false;
    }
  }
  return OpenDocument(path, code, position);
}

void TMainForm::OpenPackage(const QString& path, int code, int position) {
  AddRecentFile(path, nullptr);
  const std::string package = Bytes(path);
  const std::string folder = package.substr(0, package.rfind('/') + 1);
  for (const std::string& name : PackageNames(package)) {
    // The name as the package writes it, else the spelling on disk that matches it.
    std::string file = folder + name;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
      const std::string found = FindNameIgnoringCase(folder, name);
      if (!found.empty()) file = folder + found;
    }
    OpenDocument(Path(file), code, position);
  }
}

bool TMainForm::OpenDocument(const QString& path, int code, int position) {
  TLumView* view = SelectDocumentView(path);
  RestoreAndRaise();
  view->PrevTopLine = 0;
  view->BeginUpdate();
  if (code == -1 && Settings.Options.AsciiMode) code = 2;
  const int result = view->LoadFromFile(Path(view->Doc.FileName), code, -1);
  if (result <= 0) {
    view->Updating = false;
    ShowMessageBox(this, QMessageBox::Warning, PathForDisplay(path),
                   Tr(result == 0 ? msgCannotOpenFile : msgBinaryFile));
    // The document that failed goes, whichever was brought forward meanwhile.
    int own = TabSetFileName->count() - 1;
    while (own >= 0 && TabView(own) != view) --own;
    if (own < 0) return false;
    if (CurrentView != view) TabSetFileNameClick(own);
    CloseDocument();
    RemoveRecentEntries(Bytes(path));
    return false;
  }
  view->setEnabled(true);  // loading indexed the text at the view's width already
  SetDocumentCaption(path);
  int top = 0;
  if (position == -1) {
    const int entry = FindRecentEntry(Settings.RecentFiles, Bytes(path));
    if (entry >= 0) {
      top = view->GetCurLinePos(Settings.RecentFiles[entry].Pos);
      Settings.RecentFiles.erase(Settings.RecentFiles.begin() + entry);
    }
  } else if (position >= 0) {
    top = view->GetCurLinePos(position);
  }
  top = std::max(0, std::min(top, view->LineCount() - view->PageLines));
  view->Doc.TopLine = top;
  view->PrevTopLine = top;
  documentArea_->setCurrentWidget(view);
  view->EndUpdate();
  view->setFocus();
  AddRecentFile(Path(view->Doc.FileName), view);
  NoteDocumentFile(view);
  UpdateStatusBar();
  if (KanjiTableMissingFor(view->Doc.HanCode))
    ShowFlashMessage(LangText(kKanjiTableMissingKorean, kKanjiTableMissing), 4000);
  FollowTitleList(true);
  // Characters a Unicode file holds and KS does not show as '?': say how many there are.
  if (view->Doc.UnkeptChars > 0)
    ShowFlashMessage(
        LangText("%1개의 문자는 표시할 수 없어 ?로 보입니다.", "%1 characters cannot be shown: they show as ?")
            .arg(view->Doc.UnkeptChars),
        2000);
  ReportOpenedFile(path);
  // The line limit holds, but the reader is told once that the text goes on; the status bar
  // keeps saying it.
  if (view->Doc.TextCut()) ShowFlashMessage(Tr(msgLinesCut), 1000);
  return true;
}

TLumView* TMainForm::SelectDocumentView(const QString& path) {
  StopAutoScroll();
  if (TabSetFileName->count() > 0) {
    CurrentView->setEnabled(false);
    int index = FindDocumentTab(path);
    const bool onTab = index >= 0;
    if (index < 0 && !Settings.Options.MultiWin) {
      AddRecentFile(Path(CurrentView->Doc.FileName), CurrentView);
      index = 0;
    } else if (index >= 0) {
      AddRecentFile(Path(TabView(index)->Doc.FileName), TabView(index));
    }
    if (index >= 0) {
      TLumView* view = TabView(index);
      CurrentView = view;
      TabSetFileName->setCurrentIndex(index);
      view->Clear();
      view->Doc.Modified = false;  // the text it was about is gone
      // A tab found by a name that differs in case keeps the spelling on disk.
      std::error_code error;
      if (!onTab || std::filesystem::exists(Bytes(path), error) || !std::filesystem::exists(view->Doc.FileName, error))
        view->Doc.FileName = Bytes(path);
      SetTabCaption(index, Path(view->Doc.FileName));
      view->setEnabled(true);
      view->SetBorderStyle(IsFullScreen() ? bsNone : bsSingle);
      return view;
    }
  }
  TLumView* view = CreateDocumentView();
  view->Doc.FileName = Bytes(path);
  const int index = TabSetFileName->addTab(TabCaption(path));
  TabSetFileName->setTabData(index, QVariant::fromValue<QObject*>(view));
  TabSetFileName->setCurrentIndex(index);
  PlaceTabStrip();
  return view;
}

TLumView* TMainForm::CreateDocumentView() {
  auto* view = new TLumView(documentArea_);
  view->SetColor(palette().color(QPalette::Window));
  view->SetTextColor(palette().color(QPalette::WindowText));
  documentArea_->addWidget(view);
  view->resize(documentArea_->size());
  CurrentView = view;
  documentArea_->setCurrentWidget(view);
  connect(view, &TLumView::OnChange, this, &TMainForm::UpdateStatusBar);
  connect(view, &TLumView::OnExit, this, &TMainForm::LumViewExit);
  connect(view, &TLumView::OnDblClick, this, &TMainForm::LumViewDblClick);
  connect(view, &TLumView::OnMouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) { LumViewMouseDown(button); });
  connect(view, &TLumView::OnMouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) { LumViewMouseUp(button); });
  connect(view, &TLumView::OnMouseMove, this, [this](Qt::KeyboardModifiers, int, int) { LumViewMouseMove(); });
  view->viewport()->installEventFilter(this);
  AttachViewMenu(view);
  view->SetViewHtml(Settings.Options.ViewHtml != 0);
  lumora::ApplyViewSettings(*view, Settings, IsFullScreen());
  return view;
}

TLumView* TMainForm::TabView(int index) const {
  return static_cast<TLumView*>(TabSetFileName->tabData(index).value<QObject*>());
}

int TMainForm::FindDocumentTab(const QString& path) const {
  const std::string bytes = Bytes(path);
  for (int i = 0; i < TabSetFileName->count(); ++i)
    if (TIniFile::SameName(TabView(i)->Doc.FileName, bytes)) return i;
  return -1;
}

void TMainForm::SetTabCaption(int index, const QString& path) { TabSetFileName->setTabText(index, TabCaption(path)); }

void TMainForm::PlaceTabStrip() { TabSetFileName->setVisible(TabSetFileName->count() >= 2 && !IsFullScreen()); }

bool TMainForm::CloseDocument() {
  if (!HasDocument() || !QuerySaveChanges()) return false;
  TLumView* view = CurrentView;
  AddRecentFile(Path(view->Doc.FileName), view);
  const int index = TabSetFileName->currentIndex();
  // The view may be the sender of the event that closes it: it goes once that is over.
  view->Clear();
  view->setEnabled(false);
  documentArea_->removeWidget(view);
  view->hide();
  view->deleteLater();
  TabSetFileName->removeTab(index);
  WatchDocumentFiles();
  CurrentView = nullptr;
  if (TabSetFileName->count() > 0) {
    const int next = std::min(index, TabSetFileName->count() - 1);
    CurrentView = TabView(next);
    CurrentView->BeginUpdate();
    CurrentView->setEnabled(true);
    ApplyViewSettings();
    documentArea_->setCurrentWidget(CurrentView);
    TabSetFileName->setCurrentIndex(next);
    CurrentView->SetTextWordWrap();
    CurrentView->EndUpdate();
    SetDocumentCaption(Path(CurrentView->Doc.FileName));
    PlaceTabStrip();
    UpdateStatusBar();
    FollowTitleList(false);
    return true;
  }
  ResetCaption();
  LumView1->SetBorderStyle(IsFullScreen() ? bsNone : bsSingle);
  documentArea_->setCurrentWidget(LumView1);
  PlaceTabStrip();
  UpdateStatusBar();
  FollowTitleList(false);
  return false;
}

bool TMainForm::QuerySaveChanges() {
  if (!CurrentView->Doc.Modified) return true;
  switch (ShowMessageBox(this, QMessageBox::Question, PathForDisplay(Path(CurrentView->Doc.FileName)),
                         Tr(msgSaveChanges), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: {
      QString path;
      int code = 0;
      bool append = false;
      // A save that fails keeps the document open: closing it would lose the changes.
      return RunSaveDialog(path, code, append) && WriteDocument(path, code, append);
    }
    case QMessageBox::No: return true;
    default: return false;
  }
}

bool TMainForm::QuerySaveAllChanges() {
  if (!HasDocument()) return true;
  for (int i = 0; i < TabSetFileName->count(); ++i) {
    if (!TabView(i)->Doc.Modified) continue;
    // The question is about the document on show, in a window the user can see.
    if (!isVisible() || isMinimized()) RestoreAndRaise();
    if (i != TabSetFileName->currentIndex()) TabSetFileNameClick(i);
    if (!QuerySaveChanges()) return false;
  }
  return true;
}

void TMainForm::CloseAllDocuments() {
  closingAll_ = true;
  while (CloseDocument()) {}
  closingAll_ = false;
}

void TMainForm::ReloadDocument() {
  if (HasDocument()) OpenFile(Path(CurrentView->Doc.FileName), CurrentView->Doc.HanCode, -1);
}

void TMainForm::TabSetFileNameClick(int index) {
  if (!HasDocument()) {
    if (TrayIcon) TrayIcon->SetToolTip(TitleText);
    return;
  }
  if (index < 0 || index >= TabSetFileName->count()) return;
  StopAutoScroll();
  SetBlockMode(false);
  CurrentView->setEnabled(false);
  CurrentView = TabView(index);
  TabSetFileName->setCurrentIndex(index);
  CurrentView->BeginUpdate();
  ApplyViewSettings();
  CurrentView->SetTextWordWrap();
  documentArea_->setCurrentWidget(CurrentView);
  CurrentView->EndUpdate();
  CurrentView->setFocus();
  const QString path = Path(CurrentView->Doc.FileName);
  SetDocumentCaption(path);
  UpdateStatusBar();
  FollowTitleList(false);
  show();
  if (TrayIcon) TrayIcon->SetToolTip(PathForDisplay(path.mid(path.lastIndexOf('/') + 1)) + " - " + TitleText);
}

// A right click first chooses the tab, as a left click does, then shows the context menu.
void TMainForm::TabSetFileNameMouseUp(const QPoint& point) {
  TabSetFileNameClick(TabSetFileName->tabAt(point));
  if (PopupMenuMain) PopupMenuMain->popup(TabSetFileName->mapToGlobal(point));
}

void TMainForm::SetDocumentCaption(const QString& path) { setWindowTitle(PathForDisplay(path) + " - " + TitleText); }

void TMainForm::ResetCaption() {
  setWindowTitle(TitleText);
  ShowAutoScrollChecked(false);
  UpdateStatusBar();
}

void TMainForm::StopAutoScroll() {
  if (!CurrentView || !CurrentView->AutoScroll()) return;
  CurrentView->SetAutoScroll(false);
  ShowAutoScrollChecked(false);
}

void TMainForm::ApplyViewSettings() {
  ShowSpacing();
  if (CurrentView) lumora::ApplyViewSettings(*CurrentView, Settings, IsFullScreen());
}

}  // namespace lumora
