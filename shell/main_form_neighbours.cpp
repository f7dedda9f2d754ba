// The previous and next file of the current document's folder, and deleting the current file.
#include <QAbstractButton>
#include <algorithm>
#include <filesystem>

#include "base/ascii_fold.h"
#include "chrome/desktop.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "render/ks_qstring.h"
#include "render/path_text.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

struct TListedFile {
  std::string Key;   // the name with A-Z folded: the order and the comparisons
  std::string Name;  // the spelling on disk, which opens it
};

std::string Folded(const std::string& name) {
  std::string key = name;
  for (char& c : key) c = char(FoldAscii(static_cast<unsigned char>(c)));
  return key;
}

// The visible files of the folder whose extension the open filter names (a file without
// extension always counts), in case-insensitive order.
std::vector<TListedFile> ListedFiles(const std::string& folder, const std::string& filter) {
  std::vector<TListedFile> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(error)) continue;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && filter.find(Folded(name.substr(dot))) == std::string::npos) continue;
    files.push_back({Folded(name), std::move(name)});
  }
  std::sort(files.begin(), files.end(), [](const TListedFile& a, const TListedFile& b) {
    return a.Key != b.Key ? a.Key < b.Key : a.Name < b.Name;
  });
  return files;
}

}  // namespace

QString TMainForm::FindNeighbourFile(int direction) const {
  std::string reference = HasDocument() ? CurrentView->Doc.FileName : std::filesystem::current_path().string() + "/";
  const size_t slash = reference.rfind('/');
  const std::string folder = reference.substr(0, slash + 1);
  const std::string name = reference.substr(slash + 1);
  const std::vector<TListedFile> files = ListedFiles(folder, Settings.Filter);
  if (files.empty()) return {};
  // The exact spelling first: two names may differ only in case here.
  auto found = std::find_if(files.begin(), files.end(), [&](const TListedFile& f) { return f.Name == name; });
  if (found == files.end()) {
    const std::string key = Folded(name);
    found = std::lower_bound(files.begin(), files.end(), key,
                             [](const TListedFile& f, const std::string& k) { return f.Key < k; });
    if (found != files.end() && found->Key != key) found = files.end();
  }
  std::string answer;
  if (found == files.end()) {
    answer = files.front().Name;
  } else {
    const long index = long(found - files.begin()) + direction;
    if (files.size() < 2 || index < 0 || index >= long(files.size())) return {};
    answer = files[size_t(index)].Name;
  }
  return PathToQString(folder + answer);
}

QString TMainForm::NeighbourHint(int direction) const {
  const QString path = FindNeighbourFile(direction);
  if (path.isEmpty()) return Tr(direction < 0 ? msgFirstFile : msgLastFile);
  return PathForDisplay(path.mid(path.lastIndexOf('/') + 1));
}

void TMainForm::OpenNeighbourFile(int direction) {
  const QString path = FindNeighbourFile(direction);
  if (!path.isEmpty()) OpenFile(path, -1, -1);
  if (auto* button = findChild<QAbstractButton*>("FilePrevButton")) button->setToolTip(NeighbourHint(-1));
  if (auto* button = findChild<QAbstractButton*>("FileNextButton")) button->setToolTip(NeighbourHint(+1));
}

void TMainForm::DeleteCurrentFile() { DeleteCurrentFile(Settings.Options.DirectDelete != 0); }

// Deleting asks first, as the desktop's own file operations do; without direct deletion the
// file goes to the desktop's trash.
void TMainForm::DeleteCurrentFile(bool direct) {
  if (!HasDocument()) return;
  const QString next = FindNeighbourFile(+1);
  const QString path = PathToQString(CurrentView->Doc.FileName);
  const QString name = PathForDisplay(path.mid(path.lastIndexOf('/') + 1));
  const QString question = (direct ? LangText("'%1' 파일을 완전히 지우겠습니까?", "Delete '%1' permanently?")
                                   : LangText("'%1' 파일을 휴지통으로 보내겠습니까?", "Move '%1' to the trash?"))
                               .arg(name);
  if (ShowMessageBox(this, QMessageBox::Question, Tr(msgCaution), question, QMessageBox::Yes | QMessageBox::No) !=
      QMessageBox::Yes)
    return;
  // Qt's file calls spell a name in UTF-8: the file is handled by the name's own bytes.
  const std::string bytes = QStringToPath(path);
  std::error_code error;
  if (direct) std::filesystem::remove(bytes, error);
  else Desktop().MoveToTrash(bytes);
  if (std::filesystem::exists(bytes, error)) {
    // The trash refuses a disk without a trash folder of the user's own: say why.
    const QString message =
        direct ? LangText("'%1' 파일을 지울 수 없습니다.", "Cannot delete '%1'.")
               : LangText(
                     "'%1' 파일을 휴지통으로 보낼 수 없습니다. 이 디스크에 사용자 전용 휴지통 폴더가 없거나 "
                     "쓸 수 없습니다. 파일은 그대로 있습니다.",
                     "Cannot move '%1' to the trash: its disk has no trash folder of your own that can be "
                     "written. The file is kept.");
    ShowMessageBox(this, QMessageBox::Warning, path, message.arg(name), QMessageBox::Ok);
    return;
  }
  CloseDocument();
  RemoveRecentEntries(bytes);
  if (Settings.Options.NextFile && !next.isEmpty() && std::filesystem::exists(QStringToPath(next), error))
    OpenFile(next, -1, -1);
}

}  // namespace lumora
