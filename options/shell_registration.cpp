#include "options/shell_registration.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "base/desktop_key_file.h"

extern char** environ;

namespace fs = std::filesystem;

namespace lumora {
namespace {

constexpr char kClassId[] = "Lumora.File.desktop";
constexpr char kViewId[] = "Lumora.View.desktop";
constexpr char kEditId[] = "Lumora.Edit.desktop";
constexpr char kEntryGroup[] = "Desktop Entry";
constexpr char kDefaultsGroup[] = "Default Applications";
constexpr char kOwnTypePrefix[] = "text/x-lumora-";
constexpr char kAnyFile[] = "application/octet-stream;";
constexpr int kMimeUpdateSeconds = 30;

// The menu texts are Korean in every interface language; the accelerator marks of the
// original menu keys ("(&V)") mean nothing to a desktop's menus and are left out.
constexpr char kViewName[] = "루모라로 보기";
constexpr char kEditName[] = "퀼로로 편집";
constexpr char kClassName[] = "Lumora TextFile";

const std::vector<std::vector<std::string>> kBoxExtensions = {
    {"txt"}, {"doc"}, {"cap"}, {"hwp"}, {"gal"}, {"iss"}, {"c", "cpp", "pas", "bas"}, {"nfo", "diz"}};

// ---------------------------------------------------------------- folders and files

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + fallback;
}

std::string DataHome() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }
std::string ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }
std::string ApplicationsFolder() { return DataHome() + "/applications"; }
std::string MimeFolder() { return DataHome() + "/mime"; }
std::string PackagePath() { return MimeFolder() + "/packages/lumora.xml"; }
std::string MimeAppsPath() { return ConfigHome() + "/mimeapps.list"; }
std::string EntryPath(const char* id) { return ApplicationsFolder() + "/" + id; }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    if (!WriteFileAtomically(file.Path, file.Text.data(), file.Text.size())) return CannotWrite(file.Path);
  return {};
}

TDesktopKeyFile LoadKeyFile(const std::string& path) {
  TDesktopKeyFile file;
  file.Load(path);
  return file;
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
// entry is refused rather than escaped.
bool FitsCommand(const std::string& path) {
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`') return false;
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
  return Refused("프로그램 경로에 바탕화면 항목에 넣을 수 없는 글자(따옴표, 줄바꿈)가 있어 등록하지 않았습니다.",
                 "The program path holds a character a desktop entry cannot take (a quote or a line "
                 "break); nothing was registered.");
}

// Programs that open a file with the desktop's own choice of application: as the handler of
// an entry for every file they may choose that entry again, and start themselves endlessly.
bool IsDesktopOpener(const std::string& path) {
  static const std::set<std::string> kOpeners = {"xdg-open", "gio", "gvfs-open", "gnome-open", "kde-open",
                                                 "kde-open5", "kioclient", "kioclient5", "exo-open",
                                                 "mimeopen", "mimeo", "see", "run-mailcap"};
  return kOpeners.count(fs::path(path).filename().string()) > 0;
}

TShellMessage CheckEditor(const std::string& editorPath) {
  if (editorPath.empty() || IsDesktopOpener(editorPath))
    return Refused("편집기 경로를 먼저 입력하세요. 비어 있거나 바탕화면의 열기 프로그램(xdg-open 등)이면 파일을 "
                   "다시 자기에게 넘기므로 등록하지 않았습니다.",
                   "Enter the editor's path first: with none, or with the desktop's opener (xdg-open and "
                   "the like), the entry would hand the file back to itself; nothing was registered.");
  if (FitsCommand(editorPath)) return {};
  return Refused("편집기 경로에 따옴표나 줄바꿈은 쓸 수 없습니다. 등록하지 않았습니다.",
                 "The editor path cannot hold quotes or line breaks; nothing was registered.");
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
  if (program.find_first_of(kReserved) == std::string::npos) {
    std::string bare;
    for (char c : program) bare += c == '%' ? std::string("%%") : std::string(1, c);
    return bare + " %f";
  }
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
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

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// ---------------------------------------------------------------- MIME types

// The data folders whose "mime" sub-folder makes the MIME database, the user's first.
std::vector<std::string> MimeFolders() {
  std::vector<std::string> folders = {DataHome()};
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) folders.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// The type the MIME database gives a file "x.<extension>" by its name alone (the heaviest
// simple glob), or "" when it knows none.
std::string KnownType(const std::string& extension) {
  const std::string pattern = "*." + extension;
  std::string best;
  long bestWeight = -1;
  for (const std::string& folder : MimeFolders()) {
    std::ifstream globs(folder + "/mime/globs2");
    for (std::string line; std::getline(globs, line);) {
      if (line.empty() || line[0] == '#') continue;
      const size_t first = line.find(':');
      const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
      if (second == std::string::npos) continue;
      const size_t third = line.find(':', second + 1);
      const std::string glob = line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
      const bool caseSensitive = third != std::string::npos && line.find("cs", third) != std::string::npos;
      if (caseSensitive ? glob != pattern : strcasecmp(glob.c_str(), pattern.c_str()) != 0) continue;
      const long weight = std::atol(line.c_str());
      if (weight > bestWeight) {
        bestWeight = weight;
        best = line.substr(first + 1, second - first - 1);
      }
    }
  }
  return best;
}

// Our own type for an extension the database does not know: letters and digits as they are,
// every other byte as "_" and two hex digits, so that any extension makes a valid, distinct name.
std::string OwnType(const std::string& extension) {
  static const char kHex[] = "0123456789abcdef";
  std::string name = kOwnTypePrefix;
  for (unsigned char c : extension) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name += char(c);
    } else {
      name += '_';
      name += kHex[c >> 4];
      name += kHex[c & 15];
    }
  }
  return name;
}

// True for a text type: text/..., or a type that is (through its parents) a kind of
// text/plain in the MIME database's sub-class lists.
bool IsTextType(const std::string& type) {
  std::set<std::string> seen;
  std::vector<std::string> pending = {type};
  while (!pending.empty()) {
    const std::string current = pending.back();
    pending.pop_back();
    if (current.rfind("text/", 0) == 0) return true;
    if (!seen.insert(current).second) continue;
    for (const std::string& folder : MimeFolders()) {
      std::ifstream subclasses(folder + "/mime/subclasses");
      for (std::string line; std::getline(subclasses, line);) {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos && line.substr(0, blank) == current)
          pending.push_back(line.substr(blank + 1));
      }
    }
  }
  return false;
}

// The type an extension is associated through: the database's own type for exactly its glob
// when that is a text type, else ours. A binary format's type (a capture, a statistics file)
// is never claimed: it holds other globs and files that are no text.
std::string TypeOf(const std::string& extension) {
  const std::string known = KnownType(extension);
  return !known.empty() && IsTextType(known) ? known : OwnType(extension);
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string XmlUnescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 5, "&amp;") == 0) { out += '&'; i += 4; }
    else if (text.compare(i, 4, "&lt;") == 0) { out += '<'; i += 3; }
    else if (text.compare(i, 4, "&gt;") == 0) { out += '>'; i += 3; }
    else out += text[i];
  }
  return out;
}

// The extensions our package gives a type, read from the globs we wrote.
std::set<std::string> PackageExtensions() {
  std::set<std::string> extensions;
  const std::string text = ReadAll(PackagePath());
  const std::string open = "<glob pattern=\"*.";
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const size_t end = text.find('"', at);
    if (end == std::string::npos) break;
    extensions.insert(XmlUnescaped(text.substr(at, end - at)));
  }
  return extensions;
}

std::string PackageText(const std::set<std::string>& extensions) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Written by Lumora for the file types it was asked to open. -->\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const std::string& extension : extensions) {
    const std::string escaped = XmlEscaped(extension);
    text += "  <mime-type type=\"" + OwnType(extension) + "\">\n"
            "    <comment>" + escaped + " document</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <generic-icon name=\"text-x-generic\"/>\n"
            "    <glob pattern=\"*." + escaped + "\"/>\n"
            "  </mime-type>\n";
  }
  return text + "</mime-info>\n";
}

// Rebuilds the user's MIME database after our package changed, when the tool is installed.
// Started without a shell; a run that overruns is ended.
void UpdateMimeDatabase() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string tool = "update-mime-database";
  std::string folder = MimeFolder();
  char* argv[] = {tool.data(), folder.data(), nullptr};
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, tool.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return;
  const timespec pause = {0, 50 * 1000 * 1000};
  for (int waited = 0; waited < kMimeUpdateSeconds * 20; ++waited) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return;
    nanosleep(&pause, nullptr);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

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
  const TDesktopKeyFile mimeApps = LoadKeyFile(MimeAppsPath());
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
    TDesktopKeyFile entry = LoadKeyFile(EntryPath(kViewId));
    SetDesktopEntry(entry, kViewName, ExecLine(programPath));
    entry.Set(kEntryGroup, "MimeType", kAnyFile);
    files.push_back({EntryPath(kViewId), entry.Text()});
  }
  if (memo) {
    TDesktopKeyFile entry = LoadKeyFile(EntryPath(kEditId));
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
  TDesktopKeyFile mimeApps = LoadKeyFile(MimeAppsPath());
  TDesktopKeyFile entry = LoadKeyFile(EntryPath(kClassId));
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
  if (classTypes.empty())
    entry.Remove(kEntryGroup, "MimeType");
  else
    entry.Set(kEntryGroup, "MimeType", JoinDesktopList(classTypes));

  if (packageChanged) files.push_back({PackagePath(), PackageText(packaged)});
  files.push_back({EntryPath(kClassId), entry.Text()});
  if (!extensions.empty()) files.push_back({MimeAppsPath(), mimeApps.Text()});
  TShellMessage result = WriteAll(files);
  if (result.Ok() && packageChanged) UpdateMimeDatabase();
  return result;
}

TShellMessage RemoveExtensions(const TExtensionBoxes& boxes, const std::string& otherExtension) {
  if (TShellMessage refused = CheckOther(boxes[kOtherExtensionBox], otherExtension); !refused.Ok()) return refused;
  TDesktopKeyFile mimeApps = LoadKeyFile(MimeAppsPath());
  TDesktopKeyFile entry = LoadKeyFile(EntryPath(kClassId));
  std::vector<std::string> classTypes = SplitDesktopList(entry.Get(kEntryGroup, "MimeType"));
  bool changed = false;
  for (const std::string& extension : BoxExtensions(boxes, otherExtension)) {
    const std::string type = TypeOf(extension);
    if (!DefaultIsOurs(mimeApps, type)) continue;  // another program's, or none
    std::vector<std::string> apps = SplitDesktopList(mimeApps.Get(kDefaultsGroup, type));
    apps.erase(std::remove(apps.begin(), apps.end(), kClassId), apps.end());
    if (apps.empty())
      mimeApps.Remove(kDefaultsGroup, type);
    else
      mimeApps.Set(kDefaultsGroup, type, JoinDesktopList(apps));
    classTypes.erase(std::remove(classTypes.begin(), classTypes.end(), type), classTypes.end());
    changed = true;
  }
  if (!changed) return {};
  std::vector<TPendingFile> files = {{MimeAppsPath(), mimeApps.Text()}};
  if (entry.HasGroup(kEntryGroup)) {
    if (classTypes.empty())
      entry.Remove(kEntryGroup, "MimeType");
    else
      entry.Set(kEntryGroup, "MimeType", JoinDesktopList(classTypes));
    files.push_back({EntryPath(kClassId), entry.Text()});
  }
  return WriteAll(files);
}

TFilterGrid SplitFilter(const std::string& filter) {
  TFilterGrid grid;
  const std::string text = filter.substr(0, 8191);
  size_t piece = 0;
  for (size_t start = 0; start <= text.size() && piece < size_t(kFilterRows) * 2;) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      grid[piece / 2][piece % 2] = text.substr(start, end - start);
      ++piece;
    }
    start = end + 1;
  }
  return grid;
}

std::string JoinFilter(const TFilterGrid& grid) {
  std::string joined;
  int row = 0;
  for (; row < kFilterRows && !grid[size_t(row)][0].empty(); ++row) {
    if (row > 0) joined += '|';
    joined += grid[size_t(row)][0] + "|" + grid[size_t(row)][1];
  }
  if (row > 0 && row < kFilterRows) joined += '|';
  // Lower case as the system lowers KS text: single-byte letters only; a double-byte
  // character stays whole, whatever its trail byte looks like.
  for (size_t i = 0; i < joined.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(joined[i]);
    if (c >= 0x80 && i + 1 < joined.size() && joined[i + 1] != 0)
      ++i;
    else if (c >= 'A' && c <= 'Z')
      joined[i] = char(c - 'A' + 'a');
  }
  return joined;
}

}  // namespace lumora
