/*
 * Keeps a stamp per watched path (existence, device, inode, size, and change times) and reports
 * files whose stamps move. Any event on a file or its folder restarts a single-shot timer. When
 * the timer fires, Check re-syncs the watcher and compares fresh stamps with the known ones,
 * calling OnChanged for each differing file that exists. Stamps move only through SetFiles for new
 * paths and through Stamp, which the handler calls, so an unstamped change keeps being reported.
 */
#include "shell/document_file_watch.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileSystemWatcher>
#include <QStringList>
#include <set>

namespace lumora {
namespace {

// Qt's decodeName turns bytes into the watcher's QString. Rewatch compares through encodeName, so
// paths are matched as bytes.
QString Path(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // For example, "/a" gives "/", "a/b" gives "a", and "a", which has no slash, gives "".
  return slash == 0 ? "/" : path.substr(0, slash == std::string::npos ? 0 : slash);
}

// For example, 2 s and 5 ns give 2000000005.
long long Nanoseconds(const timespec& time) { return time.tv_sec * 1000000000LL + time.tv_nsec; }

}  // namespace

bool TDocumentFileWatch::TStamp::operator==(const TStamp& other) const {
  // Device and inode catch a file replaced by rename even when its size and times match the old
  // one.
  return Exists == other.Exists && Device == other.Device && Inode == other.Inode && Size == other.Size &&
         ModifiedNs == other.ModifiedNs && StatusChangedNs == other.StatusChangedNs;
}

TDocumentFileWatch::TDocumentFileWatch(QObject* parent) : QObject(parent), watcher_(new QFileSystemWatcher(this)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &TDocumentFileWatch::Check);
  // A file replaced by rename drops out of the file watch; its folder's watch still sees the
  // new one arrive.
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
  // Each event restarts the timer, so a burst of events leads to one Check, 250 ms after the last
  // event.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
}

TDocumentFileWatch::TStamp TDocumentFileWatch::StampOf(const std::string& path) {
  TStamp stamp;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = info.st_dev;
  stamp.Inode = info.st_ino;
  stamp.Size = info.st_size;
  stamp.ModifiedNs = Nanoseconds(info.st_mtim);
  stamp.StatusChangedNs = Nanoseconds(info.st_ctim);
  return stamp;
}

void TDocumentFileWatch::SetFiles(const std::vector<std::string>& paths) {
  std::map<std::string, TStamp> files;
  for (const std::string& path : paths) {
    const auto known = files_.find(path);
    // A path already known keeps its stamp; only new paths are stamped now.
    files[path] = known != files_.end() ? known->second : StampOf(path);
  }
  files_ = std::move(files);
  Rewatch();
}

void TDocumentFileWatch::Stamp(const std::string& path) {
  const auto known = files_.find(path);
  if (known != files_.end()) known->second = StampOf(path);
}

// The watcher holds exactly the watched files that exist and their folders.
void TDocumentFileWatch::Rewatch() {
  std::set<std::string> wanted;
  for (const auto& [path, stamp] : files_) {
    // A missing file is not watched, but its folder is, so its return raises directoryChanged.
    if (StampOf(path).Exists) wanted.insert(path);
    wanted.insert(FolderOf(path));
  }
  QStringList stale;
  for (const QString& watched : watcher_->files() + watcher_->directories())
    if (!wanted.count(QFile::encodeName(watched).toStdString())) stale << watched;
  // Stale paths go first, so a path that comes back is added fresh below.
  if (!stale.isEmpty()) watcher_->removePaths(stale);
  const QStringList current = watcher_->files() + watcher_->directories();
  QStringList added;
  for (const std::string& path : wanted)
    if (!current.contains(Path(path))) added << Path(path);
  if (!added.isEmpty()) watcher_->addPaths(added);
}

void TDocumentFileWatch::Check() {
  // A file replaced by rename has dropped out of the watcher; rewatching first puts the new file
  // under watch again.
  Rewatch();
  std::vector<std::string> changed;
  for (const auto& [path, stamp] : files_) {
    const TStamp now = StampOf(path);
    // A file that is gone keeps its document on show until a file of that name is back.
    if (now.Exists && !(now == stamp)) changed.push_back(path);
  }
  // The changed paths are collected first and each is checked again here, because the handler may
  // change files_ through SetFiles while the reports run.
  for (const std::string& path : changed)
    if (files_.count(path) && OnChanged) OnChanged(path);
}

}  // namespace lumora
