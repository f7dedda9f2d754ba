#include "options/shell_registration.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "base/ascii_fold.h"
#include "base/atomic_file.h"
#include "base/desktop_key_file.h"
#include "options/mime_database.h"
#include "options/xdg_folders.h"

namespace fs = std::filesystem;

namespace lumora {
namespace {

constexpr char kClassId[] = "Lumora.File.desktop";
constexpr char kViewId[] = "Lumora.View.desktop";
constexpr char kEditId[] = "Lumora.Edit.desktop";
constexpr char kEntryGroup[] = "Desktop Entry";
constexpr char kDefaultsGroup[] = "Default Applications";
constexpr char kAnyFile[] = "application/octet-stream;";

// The menu texts are Korean in every interface language; the accelerator marks of the
// original menu keys ("(&V)") mean nothing to a desktop's menus and are left out.
constexpr char kViewName[] = "루모라로 보기";
constexpr char kEditName[] = "퀼로로 편집";
constexpr char kClassName[] = "Lumora TextFile";

const std::vector<std::vector<std::string>> kBoxExtensions = {
    {"txt"}, {"doc"}, {"cap"}, {"hwp"}, {"gal"}, {"iss"}, {"c", "cpp", "pas", "bas"}, {"nfo", "diz"}};

// ---------------------------------------------------------------- folders and files

std::string ApplicationsFolder() { return DataHome() + "/applications"; }
std::string MimeAppsPath() { return ConfigHome() + "/mimeapps.list"; }
std::string EntryPath(const char* id) { return ApplicationsFolder() + "/" + id; }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

TShellMessage Refused(std::string korean, std::string english) { return {std::move(korean), std::move(english)}; }

TShellMessage CannotWrite(const std::string& path) {
  return Refused("다음 위치에 쓸 수 없습니다. 권한을 확인하세요.\n" + path,
                 "Cannot write here; check the permissions.\n" + path);
}

// Creates the folder when needed and makes sure files can be put into it, before anything is
// written, so that a read-only folder leaves every file as it was.
bool WritableFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

struct TPendingFile {
  std::string Path;
  std::string Text;
};

// Checks every folder first, then replaces each file whole.
TShellMessage WriteAll(const std::vector<TPendingFile>& files) {
  for (const TPendingFile& file : files) {
    const std::string folder = fs::path(file.Path).parent_path().string();
    if (!WritableFolder(folder)) return CannotWrite(folder);
  }
  for (const TPendingFile& file : files)
    if (!WriteOwnFile(file.Path, file.Text.data(), file.Text.size())) return CannotWrite(file.Path);
  return {};
}

// ---------------------------------------------------------------- outside text

bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + size_t(length) > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + size_t(k)]) & 0xC0) != 0x80) return false;
    i += size_t(length);
  }
  return true;
}

// A desktop entry is a command line: text that could end the quoted argument, the line or the
// entry is refused rather than escaped. So is "%": written as the rules ask ("%%"), GLib looks
// for the program under the doubled name, does not find it and ignores the entry.
bool FitsCommand(const std::string& path) {
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '%') return false;
  return ValidUtf8(path);
}

// An extension goes into a glob pattern and a type name: no quotes, line breaks, path
// separators or pattern characters (a "*" would claim every file).
bool FitsExtension(const std::string& extension) {
  for (unsigned char c : extension)
    if (c < 0x20 || c == 0x7F || std::string("\"'`/\\*?[]").find(char(c)) != std::string::npos) return false;
  return ValidUtf8(extension);
}

TShellMessage CheckProgram(const std::string& programPath) {
  if (!programPath.empty() && FitsCommand(programPath)) return {};
  return Refused("프로그램 경로에 바탕화면 항목에 넣을 수 없는 글자(따옴표, 줄바꿈, %)가 있어 등록하지 않았습니다.",
                 "The program path holds a character a desktop entry cannot take (a quote, a line "
                 "break or %); nothing was registered.");
}

// Programs that open a file with the desktop's own choice of application: as the handler of
// an entry for every file they may choose that entry again, and start themselves endlessly.
bool IsDesktopOpener(const std::string& path) {
  static const std::set<std::string> kOpeners = {"xdg-open",  "gio",       "gvfs-open",  "gnome-open", "kde-open",
                                                 "kde-open5", "kioclient", "kioclient5", "exo-open",   "mimeopen",
                                                 "mimeo",     "see",       "run-mailcap"};
  return kOpeners.count(fs::path(path).filename().string()) > 0;
}

TShellMessage CheckEditor(const std::string& editorPath) {
  if (editorPath.empty() || IsDesktopOpener(editorPath))
    return Refused(
        "편집기 경로를 먼저 입력하세요. 비어 있거나 바탕화면의 열기 프로그램(xdg-open 등)이면 파일을 "
        "다시 자기에게 넘기므로 등록하지 않았습니다.",
        "Enter the editor's path first: with none, or with the desktop's opener (xdg-open and "
        "the like), the entry would hand the file back to itself; nothing was registered.");
  if (FitsCommand(editorPath)) return {};
  return Refused("편집기 경로에 따옴표, 줄바꿈, %는 쓸 수 없습니다. 등록하지 않았습니다.",
                 "The editor path cannot hold quotes, line breaks or %; nothing was registered.");
}

TShellMessage CheckOther(bool checked, const std::string& other) {
  if (!checked || other.empty() || FitsExtension(other)) return {};
  return Refused("기타 확장자에는 따옴표, 줄바꿈, / \\ * ? [ ] 를 쓸 수 없습니다. 아무것도 바꾸지 않았습니다.",
                 "The Other extension cannot hold quotes, line breaks or / \\ * ? [ ]; nothing was changed.");
}

// The Exec value that starts `program` with the clicked file. A path without reserved
// characters stands bare, as xdg-utils reads only a bare first word; any other is quoted as
// one argument.
std::string ExecLine(const std::string& program) {
  static const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";
  if (program.find_first_of(kReserved) == std::string::npos) return program + " %f";
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += "\" %f";
  // The value itself escapes its backslashes once more.
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

// ---------------------------------------------------------------- MIME types

// ---------------------------------------------------------------- associations

std::vector<std::string> BoxExtensions(const TExtensionBoxes& boxes, const std::string& other) {
  std::vector<std::string> extensions;
  for (int box = 0; box < kExtensionBoxCount; ++box) {
    if (!boxes[size_t(box)]) continue;
    if (box == kOtherExtensionBox) {
      if (!other.empty()) extensions.push_back(LowerAscii(other));
    } else {
      for (const std::string& extension : kBoxExtensions[size_t(box)]) extensions.push_back(extension);
    }
  }
  return extensions;
}

bool DefaultIsOurs(const TDesktopKeyFile& mimeApps, const std::string& type) {
  const std::vector<std::string> apps = SplitDesktopList(mimeApps.Get(kDefaultsGroup, type));
  return !apps.empty() && apps.front() == kClassId;
}

void SetDesktopEntry(TDesktopKeyFile& entry, const char* name, const std::string& exec) {
  entry.Set(kEntryGroup, "Type", "Application");
  entry.Set(kEntryGroup, "Name", name);
  entry.Set(kEntryGroup, "Exec", exec);
  entry.Set(kEntryGroup, "Terminal", "false");
  entry.Set(kEntryGroup, "NoDisplay", "true");
}

}  // namespace

TShellState ReadShellState() {
  TShellState state;
  state.View = Exists(EntryPath(kViewId));
  state.Memo = Exists(EntryPath(kEditId));
  if (!Exists(EntryPath(kClassId))) return state;
  TDesktopKeyFile mimeApps;
  mimeApps.Load(MimeAppsPath());
  for (int box = 0; box < kOtherExtensionBox; ++box) {
    bool all = true;
    for (const std::string& extension : kBoxExtensions[size_t(box)])
      all = all && DefaultIsOurs(mimeApps, TypeOf(extension));
    state.Extensions[size_t(box)] = all;
  }
  return state;
}

TShellMessage RegisterShellMenu(bool view, bool memo, const std::string& programPath, const std::string& editorPath) {
  if (view) {
    if (TShellMessage refused = CheckProgram(programPath); !refused.Ok()) return refused;
  }
  if (memo) {
    if (TShellMessage refused = CheckEditor(editorPath); !refused.Ok()) return refused;
  }
  std::vector<TPendingFile> files;
  if (view) {
    // A file that is there but cannot be read is never written over.
    TDesktopKeyFile entry;
    if (!entry.Load(EntryPath(kViewId))) return CannotWrite(EntryPath(kViewId));
    SetDesktopEntry(entry, kViewName, ExecLine(programPath));
    entry.Set(kEntryGroup, "MimeType", kAnyFile);
    files.push_back({EntryPath(kViewId), entry.Text()});
  }
  if (memo) {
    TDesktopKeyFile entry;
    if (!entry.Load(EntryPath(kEditId))) return CannotWrite(EntryPath(kEditId));
    SetDesktopEntry(entry, kEditName, ExecLine(editorPath));
    entry.Set(kEntryGroup, "MimeType", kAnyFile);
    files.push_back({EntryPath(kEditId), entry.Text()});
  }
  return WriteAll(files);
}

TShellMessage RemoveShellMenu(bool view, bool memo) {
  for (const char* id : {view ? kViewId : nullptr, memo ? kEditId : nullptr}) {
    if (!id) continue;
    std::error_code error;
    fs::remove(EntryPath(id), error);
    if (error) return CannotWrite(EntryPath(id));
  }
  return {};
}

TShellMessage RegisterExtensions(const TExtensionBoxes& boxes, const std::string& otherExtension,
                                 const std::string& programPath) {
  if (TShellMessage refused = CheckProgram(programPath); !refused.Ok()) return refused;
  if (TShellMessage refused = CheckOther(boxes[kOtherExtensionBox], otherExtension); !refused.Ok()) return refused;

  std::vector<TPendingFile> files;
  std::set<std::string> packaged = PackageExtensions();
  bool packageChanged = false;
  TDesktopKeyFile mimeApps;
  if (!mimeApps.Load(MimeAppsPath())) return CannotWrite(MimeAppsPath());
  TDesktopKeyFile entry;
  if (!entry.Load(EntryPath(kClassId))) return CannotWrite(EntryPath(kClassId));
  std::vector<std::string> classTypes = SplitDesktopList(entry.Get(kEntryGroup, "MimeType"));
  const std::vector<std::string> extensions = BoxExtensions(boxes, otherExtension);
  for (const std::string& extension : extensions) {
    const std::string type = TypeOf(extension);
    if (type == OwnType(extension)) packageChanged = packaged.insert(extension).second || packageChanged;
    std::vector<std::string> apps = SplitDesktopList(mimeApps.Get(kDefaultsGroup, type));
    apps.erase(std::remove(apps.begin(), apps.end(), kClassId), apps.end());
    apps.insert(apps.begin(), kClassId);
    mimeApps.Set(kDefaultsGroup, type, JoinDesktopList(apps));
    if (std::find(classTypes.begin(), classTypes.end(), type) == classTypes.end()) classTypes.push_back(type);
  }
  SetDesktopEntry(entry, kClassName, ExecLine(programPath));
  if (classTypes.empty()) entry.Remove(kEntryGroup, "MimeType");
  else entry.Set(kEntryGroup, "MimeType", JoinDesktopList(classTypes));

  if (packageChanged) files.push_back({MimePackagePath(), PackageText(packaged)});
  files.push_back({EntryPath(kClassId), entry.Text()});
  if (!extensions.empty()) files.push_back({MimeAppsPath(), mimeApps.Text()});
  TShellMessage result = WriteAll(files);
  if (result.Ok() && packageChanged) UpdateMimeDatabase();
  return result;
}

TShellMessage RemoveExtensions(const TExtensionBoxes& boxes, const std::string& otherExtension) {
  if (TShellMessage refused = CheckOther(boxes[kOtherExtensionBox], otherExtension); !refused.Ok()) return refused;
  TDesktopKeyFile mimeApps;
  if (!mimeApps.Load(MimeAppsPath())) return CannotWrite(MimeAppsPath());
  TDesktopKeyFile entry;
  if (!entry.Load(EntryPath(kClassId))) return CannotWrite(EntryPath(kClassId));
  std::vector<std::string> classTypes = SplitDesktopList(entry.Get(kEntryGroup, "MimeType"));
  bool changed = false;
  for (const std::string& extension : BoxExtensions(boxes, otherExtension)) {
    const std::string type = TypeOf(extension);
    if (!DefaultIsOurs(mimeApps, type)) continue;  // another program's, or none
    std::vector<std::string> apps = SplitDesktopList(mimeApps.Get(kDefaultsGroup, type));
    apps.erase(std::remove(apps.begin(), apps.end(), kClassId), apps.end());
    if (apps.empty()) mimeApps.Remove(kDefaultsGroup, type);
    else mimeApps.Set(kDefaultsGroup, type, JoinDesktopList(apps));
    classTypes.erase(std::remove(classTypes.begin(), classTypes.end(), type), classTypes.end());
    changed = true;
  }
  if (!changed) return {};
  std::vector<TPendingFile> files = {{MimeAppsPath(), mimeApps.Text()}};
  if (entry.HasGroup(kEntryGroup)) {
    if (classTypes.empty()) entry.Remove(kEntryGroup, "MimeType");
    else entry.Set(kEntryGroup, "MimeType", JoinDesktopList(classTypes));
    files.push_back({EntryPath(kClassId), entry.Text()});
  }
  return WriteAll(files);
}

}  // namespace lumora
