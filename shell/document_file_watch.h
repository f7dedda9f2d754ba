// Watches the files of the open documents on disk and reports one whose content has changed,
// whether it was rewritten in place or replaced by another file of the same name (editors
// that write a copy and rename it).
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QFileSystemWatcher;

namespace lumora {

class TDocumentFileWatch : public QObject {
  Q_OBJECT

 public:
  // How long the file must stay quiet before it counts as changed: a writer's truncate and
  // write come as several events.
  static constexpr int kSettleMs = 250;

  explicit TDocumentFileWatch(QObject* parent = nullptr);

  // The files to watch (paths as the file system spells them). Files already watched keep
  // their known state; new ones are taken as they are now.
  void SetFiles(const std::vector<std::string>& paths);
  // Takes a watched file as it is now as its known state (after loading or writing it).
  void Stamp(const std::string& path);

  // Runs for a watched file that exists and differs from its known state. The handler decides
  // what to do and stamps the file; until then every further change reports it again.
  std::function<void(const std::string& path)> OnChanged;

 private:
  struct TStamp {
    bool Exists = false;
    unsigned long long Device = 0, Inode = 0;
    long long Size = 0, ModifiedNs = 0, StatusChangedNs = 0;
    bool operator==(const TStamp& other) const;
  };
  static TStamp StampOf(const std::string& path);
  void Rewatch();
  void Check();

  QFileSystemWatcher* watcher_;
  QTimer settle_;
  std::map<std::string, TStamp> files_;
};

}  // namespace lumora
