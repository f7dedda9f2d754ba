/*
 * Lets Qt's file classes, and so its file dialogs, reach names whose bytes are not UTF-8. Spelling
 * and Bytes convert between a name's bytes and the dialog spelling, where each stray byte becomes
 * U+10FF00 + byte. create hands TByteNameEngine every spelled name and every folder whose listing
 * needs spellings, caching that per folder by modification time under a mutex. The engine answers
 * Qt's queries with stat, lstat, access, realpath and readlink on the name's bytes, and lists
 * folders through TByteNameIterator, which spells each entry. ToDialog and FromDialog convert at
 * the dialog's edges, and the delegate shows decoded names while the items keep their spellings.
 */
#include "shell/byte_name_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QDateTime>
#include <QFileDialog>
#include <QStyledItemDelegate>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "render/ks_qstring.h"
#include "render/path_text.h"

namespace lumora {
namespace {

constexpr char32_t kEscapeBase = 0x10FF00;  // + a byte 0x80..0xFF

bool IsEscape(char32_t ch) { return ch >= kEscapeBase + 0x80 && ch <= kEscapeBase + 0xFF; }

// A name's bytes in the dialog's spelling: its UTF-8 characters as themselves, every other
// byte (and each byte of an escape character found in the name itself) escaped.
QString Spelling(const std::string& bytes) {
  // For example, the stray byte 0xB0 arrives here as U+DCB0 and leaves the loop as U+10FFB0.
  const QString text = PathToQString(bytes);  // UTF-8 as characters, other bytes as U+DC80 + byte
  QString spelled;
  const auto escape = [&](unsigned char byte) {
    const char32_t ch = kEscapeBase + byte;
    spelled += QString::fromUcs4(&ch, 1);
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text[i];
    // A valid pair is one character outside the BMP and must be taken whole; i is advanced past
    // its second unit.
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      const QString pair = text.mid(i++, 2);
      if (IsEscape(pair.toUcs4().value(0))) {
        // A name that already holds an escape character has that character's own four UTF-8 bytes
        // escaped one by one. Bytes turns each back into one byte, and the four rejoin into the
        // original character.
        for (const char byte : pair.toStdString()) escape((unsigned char)byte);
      } else {
        spelled += pair;
      }
    } else if (unit.unicode() >= 0xDC80 && unit.unicode() <= 0xDCFF) {
      // Only the lone surrogates U+DC80..U+DCFF carry bytes, and subtracting 0xDC00 gives the byte
      // 0x80..0xFF.
      escape((unsigned char)(unit.unicode() - 0xDC00));
    } else {
      spelled += unit;
    }
  }
  return spelled;
}

// The bytes of a name in the dialog's spelling (or in PathToQString's).
std::string Bytes(const QString& spelled) {
  std::string bytes;
  for (qsizetype i = 0; i < spelled.size(); ++i) {
    const QChar unit = spelled[i];
    if (unit.isHighSurrogate() && i + 1 < spelled.size() && spelled[i + 1].isLowSurrogate()) {
      const QString pair = spelled.mid(i++, 2);
      const char32_t ch = pair.toUcs4().value(0);
      // An escape character gives back its single byte; any other pair gives its UTF-8 bytes.
      bytes += IsEscape(ch) ? std::string(1, char(ch - kEscapeBase)) : pair.toStdString();
    } else if (unit.unicode() >= 0xDC80 && unit.unicode() <= 0xDCFF) {
      // The PathToQString form is also accepted, so either spelling of a path gives the same
      // bytes.
      bytes += char(unit.unicode() - 0xDC00);
    } else {
      bytes += QString(unit).toStdString();
    }
  }
  return bytes;
}

bool HasEscapes(const QString& text) {
  // U+10FF80..U+10FFFF in UTF-16: D BFF followed by DF80..DFFF.
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i].unicode() == 0xDBFF && text[i + 1].unicode() >= 0xDF80) return true;
  // Text with no pair of units never matches.
  return false;
}

// The names of a folder as the file system has them, "." and ".." too; false when it cannot
// be read.
bool FolderNames(const std::string& folder, std::vector<std::string>& names) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return true;
}

// Whether a name of the folder needs the dialog's spelling.
bool HoldsByteNames(const std::string& folder) {
  std::vector<std::string> names;
  if (!FolderNames(folder, names)) return false;
  for (const std::string& name : names)
    if (!IsUtf8(name) || HasEscapes(QString::fromStdString(name))) return true;
  return false;
}

// For example, "/a/b" gives "/a", "/a" gives "/", and "a" gives ".".
QString Parent(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QStringLiteral(".");
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

class TByteNameIterator : public QAbstractFileEngineIterator {
 public:
  TByteNameIterator(QDir::Filters filters, const QStringList& nameFilters, const std::string& folder)
      : QAbstractFileEngineIterator(filters, nameFilters) {
    std::vector<std::string> names;
    FolderNames(folder, names);
    for (const std::string& name : names) names_ << Spelling(name);
  }
  QString next() override {
    if (!hasNext()) return {};
    // index_ starts at -1, so the first next() moves to entry 0; hasNext is true while an entry
    // remains after index_.
    ++index_;
    return currentFilePath();
  }
  bool hasNext() const override { return index_ + 1 < names_.size(); }
  QString currentFileName() const override { return names_.value(index_); }

 private:
  QStringList names_;
  qsizetype index_ = -1;
};

// A file or folder reached by its bytes: what Qt's file information and folder listing ask.
class TByteNameEngine : public QAbstractFileEngine {
 public:
  explicit TByteNameEngine(const QString& name) { setFileName(name); }

  void setFileName(const QString& name) override {
    name_ = name;
    // The bytes are fixed once per name, so each later query uses them directly.
    bytes_ = Bytes(name);
  }
  bool caseSensitive() const override { return true; }
  bool isRelativePath() const override { return !name_.startsWith('/'); }

  FileFlags fileFlags(FileFlags type) const override {
    FileFlags flags;
    struct stat info, link;
    // lstat comes first, so a link whose target is gone still reports LinkType, but not
    // ExistsFlag.
    const bool linked = lstat(bytes_.c_str(), &link) == 0;
    if (!linked) return flags;
    if (S_ISLNK(link.st_mode)) flags |= LinkType;
    if (stat(bytes_.c_str(), &info) != 0) return flags;
    flags |= ExistsFlag | LocalDiskFlag;
    if (S_ISDIR(info.st_mode)) flags |= DirectoryType;
    else if (S_ISREG(info.st_mode)) flags |= FileType;
    // Hidden follows the Unix rule of a leading dot in the base name.
    if (fileName(BaseName).startsWith('.')) flags |= HiddenFlag;
    if (bytes_ == "/") flags |= RootFlag;
    if (type & PermsMask) {
      const struct {
        mode_t Mode;
        FileFlag Flag;
      } perms[] = {{S_IRUSR, ReadOwnerPerm}, {S_IWUSR, WriteOwnerPerm}, {S_IXUSR, ExeOwnerPerm},
                   {S_IRGRP, ReadGroupPerm}, {S_IWGRP, WriteGroupPerm}, {S_IXGRP, ExeGroupPerm},
                   {S_IROTH, ReadOtherPerm}, {S_IWOTH, WriteOtherPerm}, {S_IXOTH, ExeOtherPerm}};
      for (const auto& perm : perms)
        if (info.st_mode & perm.Mode) flags |= perm.Flag;
      // The user's own permissions come from access on the real file, not from the mode bits
      // above.
      if (access(bytes_.c_str(), R_OK) == 0) flags |= ReadUserPerm;
      if (access(bytes_.c_str(), W_OK) == 0) flags |= WriteUserPerm;
      if (access(bytes_.c_str(), X_OK) == 0) flags |= ExeUserPerm;
    }
    // Only the flags that were asked for are returned.
    return flags & type;
  }

  qint64 size() const override {
    struct stat info;
    return stat(bytes_.c_str(), &info) == 0 ? qint64(info.st_size) : 0;
  }

  QDateTime fileTime(FileTime time) const override {
    struct stat info;
    if (time == BirthTime || stat(bytes_.c_str(), &info) != 0) return {};
    const timespec& when = time == AccessTime ? info.st_atim : time == MetadataChangeTime ? info.st_ctim : info.st_mtim;
    // Nanoseconds are cut to milliseconds. For example, 10 s and 999999999 ns give 10999 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(when.tv_sec) * 1000 + when.tv_nsec / 1000000);
  }

  uint ownerId(FileOwner owner) const override {
    struct stat info;
    // uint(-2) is what is returned when stat fails.
    if (stat(bytes_.c_str(), &info) != 0) return uint(-2);
    return owner == OwnerUser ? info.st_uid : info.st_gid;
  }

  QString fileName(FileName file) const override {
    switch (file) {
      // A name with no slash has lastIndexOf equal to -1, so mid(0) returns the whole name.
      case BaseName: return name_.mid(name_.lastIndexOf('/') + 1);
      case PathName: return Parent(name_);
      case AbsoluteName: return Absolute();
      case AbsolutePathName: return Parent(Absolute());
      case CanonicalName:
      case CanonicalPathName: {
        char resolved[PATH_MAX];
        // realpath yields bytes, which are spelled again so the result can find the file through
        // this engine.
        if (!realpath(bytes_.c_str(), resolved)) return {};
        const QString canonical = Spelling(resolved);
        return file == CanonicalName ? canonical : Parent(canonical);
      }
      case AbsoluteLinkTarget: {
        char target[PATH_MAX];
        // readlink does not end the text with a NUL, so only length bytes are taken.
        const ssize_t length = readlink(bytes_.c_str(), target, sizeof target);
        if (length <= 0) return {};
        const QString link = Spelling(std::string(target, size_t(length)));
        // A relative target is joined to the link's own folder, not to the current folder.
        return link.startsWith('/') ? link : Parent(Absolute()) + '/' + link;
      }
      default: return name_;
    }
  }

  Iterator* beginEntryList(QDir::Filters filters, const QStringList& nameFilters) override {
    // Qt owns and deletes the iterator.
    return new TByteNameIterator(filters, nameFilters, bytes_);
  }

 private:
  QString Absolute() const {
    if (!isRelativePath()) return name_;
    char folder[PATH_MAX];
    // The current folder's bytes are spelled like any other path, so they join name_ in one
    // spelling.
    return Spelling(getcwd(folder, sizeof folder) ? folder : "") + '/' + name_;
  }

  QString name_;
  std::string bytes_;
};

class TDecodedNameDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    // Only text with escapes is turned back into bytes, re-read through PathToQString and passed
    // to PathForDisplay; any other text is shown unchanged.
    return HasEscapes(text) ? PathForDisplay(PathToQString(Bytes(text))) : text;
  }
};

}  // namespace

// Called for every name Qt's file classes meet while this lives (on any thread, under Qt's
// lock): plain system calls only. Names with escaped bytes are this engine's; so are the
// folders that hold such names, so that their listing keeps them.
QAbstractFileEngine* TByteNameFiles::create(const QString& fileName) const {
  // A spelled name always gets this engine, because only it can turn the spelling back into bytes.
  if (HasEscapes(fileName)) return new TByteNameEngine(fileName);
  const std::string bytes = fileName.toStdString();
  struct stat info;
  // A name that does not exist or is not a folder is left to Qt's own engine, which is what
  // returning null does.
  if (bytes.empty() || stat(bytes.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
  // A folder is read again only when it changed: Qt asks about each folder many times.
  std::lock_guard<std::mutex> lock(foldersLock_);
  // The map is keyed by the folder's bytes, and a new key starts with Seen false, so its first
  // request always reads the folder.
  TFolderState& known = folders_[bytes];
  if (!known.Seen || known.Changed.tv_sec != info.st_mtim.tv_sec || known.Changed.tv_nsec != info.st_mtim.tv_nsec) {
    known = {true, info.st_mtim, HoldsByteNames(bytes)};
  }
  // Only folders holding such names are taken over, so the listings of all other folders stay
  // Qt's.
  return known.ByteNames ? new TByteNameEngine(fileName) : nullptr;
}

// The path becomes bytes first, then the dialog spelling, so stray bytes move from U+DC80 + byte
// to U+10FF00 + byte.
QString TByteNameFiles::ToDialog(const QString& path) { return Spelling(QStringToPath(path)); }

QString TByteNameFiles::FromDialog(const QString& path) { return PathToQString(Bytes(path)); }

void ShowDecodedNames(QFileDialog& dialog) {
  // Only views with these object names get the delegate. Each delegate has its view as parent, so
  // the view deletes it.
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
    if (view->objectName() == "listView" || view->objectName() == "treeView")
      view->setItemDelegate(new TDecodedNameDelegate(view));
}

}  // namespace lumora
