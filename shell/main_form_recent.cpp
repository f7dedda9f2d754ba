// The recent files with their reading places and the favourite folders, and their pop-ups.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "chrome/language_texts.h"
#include "render/ks_qstring.h"
#include "render/path_text.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

QString Path(const std::string& bytes) { return PathToQString(bytes); }

// With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole string is the name: "a.txt"
// stays "a.txt".
std::string NamePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Only a-z change. Bytes above 127 are left as they are, so non-ASCII names compare byte for byte.
std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

// An empty name is no part of a name (every file name would "contain" it).
bool Contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

// Menu captions show "&" as it is.
QString MenuCaption(const QString& text) { return QString(text).replace('&', "&&"); }

}  // namespace

// The passes run from strictest to loosest, and the first pass with any match decides; within a
// pass the earliest entry wins. For "/a/Book1.txt" and a list holding only "/b/BOOK1.TXT.bak", the
// first pass fails on the full path. If the name test of the second pass fails too, the third pass
// succeeds, because "BOOK1.TXT.BAK" contains "BOOK1.TXT". The result is -1 when no pass matches.
int TMainForm::FindRecentEntry(const std::vector<TRecentFile>& list, const std::string& path) {
  const std::string name = NamePart(path);
  const std::string upperName = UpperAscii(name);
  const std::function<bool(const std::string&)> passes[] = {
      [&](const std::string& caption) { return TIniFile::SameName(caption, path); },
      [&](const std::string& caption) { return TIniFile::SameName(NamePart(caption), name); },
      [&](const std::string& caption) { return Contains(UpperAscii(NamePart(caption)), upperName); },
      [&](const std::string& caption) { return Contains(upperName, UpperAscii(NamePart(caption))); },
  };
  for (const auto& matches : passes)
    for (size_t i = 0; i < list.size(); ++i)
      if (matches(list[i].FileName)) return int(i);
  return -1;
}

// A path that is empty or has no '/' is ignored. Older entries for the same file are removed
// first, so each file appears once, and the newest entry goes to the front before the list is cut
// to MaxFile. The saved place is the byte offset where the top line starts, or 0 when there is no
// text.
void TMainForm::AddRecentFile(const QString& path, const TLumView* view) {
  const std::string bytes = QStringToPath(path);
  const size_t slash = bytes.rfind('/');
  if (bytes.empty() || slash == std::string::npos) return;
  RemoveRecentEntries(bytes);
  TRecentFile entry{bytes, 0};
  if (view && view->Doc.Buffer() && view->LineCount() > 0) {
    // A top line past the end is pulled back to the last one: TopLine 120 with 100 lines reads
    // LineStart[99].
    const int top = std::clamp(view->TopLine(), 0, view->LineCount() - 1);
    entry.Pos = view->Doc.LineStart[top];
  }
  Settings.RecentFiles.insert(Settings.RecentFiles.begin(), entry);
  TrimRecentFiles();
  if (Settings.Options.AutoFolderAdd) AddFavoriteFolder(Path(bytes.substr(0, slash + 1)));
}

void TMainForm::RemoveRecentEntries(const std::string& path) {
  auto& list = Settings.RecentFiles;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const TRecentFile& entry) { return TIniFile::SameName(entry.FileName, path); }),
             list.end());
}

void TMainForm::TrimRecentFiles() {
  // A negative limit counts as 0 and empties the list.
  const size_t keep = size_t(std::max(0, Settings.Options.MaxFile));
  if (Settings.RecentFiles.size() > keep) Settings.RecentFiles.resize(keep);
}

// The folder moves to the front without a duplicate. The list is cut to MaxFolder only when
// folders are added automatically; otherwise it keeps every folder added here.
void TMainForm::AddFavoriteFolder(const QString& folder) {
  const std::string bytes = QStringToPath(folder);
  if (bytes.empty()) return;
  auto& list = Settings.FavoriteFolders;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const std::string& entry) { return TIniFile::SameName(entry, bytes); }),
             list.end());
  list.insert(list.begin(), bytes);
  if (Settings.Options.AutoFolderAdd) TrimFavoriteFolders();
}

void TMainForm::TrimFavoriteFolders() {
  const size_t keep = size_t(std::max(0, Settings.Options.MaxFolder));
  if (Settings.FavoriteFolders.size() > keep) Settings.FavoriteFolders.resize(keep);
}

void TMainForm::AddFavoriteFolder() {
  if (!HasDocument()) return;
  const std::string& path = CurrentView->Doc.FileName;
  AddFavoriteFolder(Path(path.substr(0, path.rfind('/') + 1)));
  ShowFlashMessage(Tr(msgFolderAdded), 1000);
}

// A file that exists is returned unchanged. Otherwise its own entries are dropped first, so the
// name search can only land on a different recent file, whose path is returned. The original path
// is returned when nothing matches.
QString TMainForm::ResolveMissingFile(const QString& path) {
  std::error_code error;
  if (std::filesystem::exists(QStringToPath(path), error)) return path;
  const std::string bytes = QStringToPath(path);
  RemoveRecentEntries(bytes);
  const int entry = FindRecentEntry(Settings.RecentFiles, bytes);
  if (entry < 0) return path;
  ShowFlashMessage(Tr(msgNearFile), 1000);
  return Path(Settings.RecentFiles[entry].FileName);
}

void TMainForm::OpenRecentEntry(const QString& path) { OpenFile(ResolveMissingFile(path), -1, -1); }

// Clearing the remembered file makes a cancelled dialog leave the next plain open dialog to start
// in the last folder used. Of several chosen files, only the first is opened.
void TMainForm::OpenFavoriteFolder(const QString& folder) {
  openDialogFile_.clear();
  const QStringList files = ExecOpenDialog(folder);
  if (!files.isEmpty()) OpenFile(files.first(), -1, -1);
}

// The menus are filled when they open: an item must not be destroyed while its own click runs.
void TMainForm::FillRecentFilesMenu() {
  // Clearing deletes the previous actions. Each new action captures its path by value, so its
  // click does not depend on the list changing later.
  RecentFilesMenu->clear();
  for (const TRecentFile& entry : Settings.RecentFiles) {
    const QString path = Path(entry.FileName);
    connect(RecentFilesMenu->addAction(MenuCaption(PathForDisplay(path))), &QAction::triggered, this,
            [this, path] { OpenRecentEntry(path); });
  }
}

void TMainForm::FillFavoritesMenu() {
  FavoritesMenu->clear();
  for (const std::string& entry : Settings.FavoriteFolders) {
    const QString folder = Path(entry);
    connect(FavoritesMenu->addAction(MenuCaption(PathForDisplay(folder))), &QAction::triggered, this,
            [this, folder] { OpenFavoriteFolder(folder); });
  }
}

void TMainForm::ShowRecentFilesMenu() { ShowListMenu(RecentFilesMenu, "OpenLastFileButton"); }

void TMainForm::ShowFavoritesMenu() { ShowListMenu(FavoritesMenu, "FolderButton"); }

// Under the tool button, one pixel to its left; at the client origin while the tool bar is
// hidden. The button stays down while the menu is open.
void TMainForm::ShowListMenu(QMenu* menu, const char* buttonName) {
  auto* button = findChild<QAbstractButton*>(buttonName);
  const QWidget* toolBar = findChild<QWidget*>("ToolBarPanel");
  // The menu opens at the client origin unless the tool bar and the button are both there and
  // shown.
  QPoint at = centralWidget()->mapToGlobal(QPoint(0, 0));
  if (button && toolBar && toolBar->isVisible() && Settings.Options.ShowToolBar)
    at = QPoint(button->mapToGlobal(QPoint(-1, 0)).x(), toolBar->mapToGlobal(QPoint(0, toolBar->height())).y());
  if (button) button->setDown(true);
  // exec blocks until the menu closes, so the button is released only after a choice is made or
  // the menu is dismissed.
  menu->exec(at);
  if (button) button->setDown(false);
}

}  // namespace lumora
