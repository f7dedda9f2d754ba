/*
 * Decides which MIME type an extension is associated through and keeps the program's own package
 * of types in the user's MIME database. KnownType scans the globs2 file of every data folder for
 * the heaviest glob equal to "*.ext", and IsTextType climbs the subclasses files looking for a
 * text/ ancestor. TypeOf keeps the known type only when both succeed, otherwise it uses OwnType's
 * generated name. PackageText writes one mime-type element per extension, PackageExtensions reads
 * the glob patterns back from that file, and UpdateMimeDatabase runs the external tool with a time
 * limit once the package has changed.
 */
#include "options/mime_database.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <vector>

#include "base/own_file.h"
#include "base/read_number.h"
#include "base/text_lines.h"
#include "options/xdg_folders.h"

// Passed to posix_spawnp so the tool runs with this process's environment.
extern char** environ;

namespace lumora {
namespace {

constexpr char kOwnTypePrefix[] = "text/x-lumora-";
// The tool's time limit, which UpdateMimeDatabase polls 20 times a second.
constexpr int kMimeUpdateSeconds = 30;

std::string MimeFolder() { return DataHome() + "/mime"; }

// The lines of a file of the MIME database; none when it is not a regular file to read.
std::vector<std::string> DatabaseLines(const std::string& path) {
  std::string text;
  ReadOwnFile(path, text);
  return SplitLines(text);
}

// The type the MIME database gives a file "x.<extension>" by its name alone (the heaviest
// simple glob), or "" when it knows none.
std::string KnownType(const std::string& extension) {
  const std::string pattern = "*." + extension;
  std::string best;
  long bestWeight = -1;
  for (const std::string& folder : DataFolders()) {
    // Each line reads weight:type:glob, with an optional fourth field of flags;
    // "50:text/plain:*.txt" gives weight 50, type text/plain and glob "*.txt".
    for (const std::string& line : DatabaseLines(folder + "/mime/globs2")) {
      if (line.empty() || line[0] == '#') continue;
      const size_t first = line.find(':');
      const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
      if (second == std::string::npos) continue;
      const size_t third = line.find(':', second + 1);
      const std::string glob =
          line.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
      // A "cs" anywhere after the third colon makes the match exact; otherwise the glob is
      // compared without regard to ASCII case.
      const bool caseSensitive = third != std::string::npos && line.find("cs", third) != std::string::npos;
      if (caseSensitive ? glob != pattern : strcasecmp(glob.c_str(), pattern.c_str()) != 0) continue;
      const long weight = ReadNumber(line.c_str());
      // Strictly greater, so at equal weight the first match found wins, which is the one from the
      // folder DataFolders lists earlier.
      if (weight > bestWeight) {
        bestWeight = weight;
        best = line.substr(first + 1, second - first - 1);
      }
    }
  }
  return best;
}

// True for a text type: text/..., or a type that is (through its parents) a kind of
// text/plain in the MIME database's sub-class lists.
bool IsTextType(const std::string& type) {
  // `seen` stops a type from being expanded twice, so a cycle in the subclass lists cannot loop
  // forever.
  std::set<std::string> seen;
  std::vector<std::string> pending = {type};
  while (!pending.empty()) {
    const std::string current = pending.back();
    pending.pop_back();
    // Checked before `seen`, so a text/ ancestor at any depth ends the walk at once.
    if (current.rfind("text/", 0) == 0) return true;
    if (!seen.insert(current).second) continue;
    for (const std::string& folder : DataFolders()) {
      for (const std::string& line : DatabaseLines(folder + "/mime/subclasses")) {
        const size_t blank = line.find(' ');
        // A subclasses line reads "child parent"; every parent listed for the current type is
        // queued.
        if (blank != std::string::npos && line.substr(0, blank) == current) pending.push_back(line.substr(blank + 1));
      }
    }
  }
  return false;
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
    // Undoes only the three entities XmlEscaped writes, one at a time from the left: "a&amp;lt;"
    // becomes "a&lt;", which is the original of the escaped "&lt;".
    if (text.compare(i, 5, "&amp;") == 0) {
      out += '&';
      i += 4;
    } else if (text.compare(i, 4, "&lt;") == 0) {
      out += '<';
      i += 3;
    } else if (text.compare(i, 4, "&gt;") == 0) {
      out += '>';
      i += 3;
    } else out += text[i];
  }
  return out;
}

}  // namespace

std::string MimePackagePath() { return MimeFolder() + "/packages/lumora.xml"; }

// Letters a..z and digits pass through, and every other byte, "_" included, becomes "_" plus two
// hex digits. Because "_" is escaped as well, the mapping can be reversed and distinct extensions
// give distinct names: "tar.gz" gives text/x-lumora-tar_2egz, and "Txt" gives text/x-lumora-_54xt.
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

std::string TypeOf(const std::string& extension) {
  const std::string known = KnownType(extension);
  // The known type is kept only when it is found and is a text type.
  return !known.empty() && IsTextType(known) ? known : OwnType(extension);
}

std::set<std::string> PackageExtensions() {
  std::set<std::string> extensions;
  std::string text;
  ReadOwnFile(MimePackagePath(), text);
  const std::string open = "<glob pattern=\"*.";
  // Each search resumes just past the previous opening; the extension runs up to the next quote
  // and is unescaped.
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const size_t end = text.find('"', at);
    // A pattern without a closing quote ends the scan.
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
  // The set iterates in sorted order, so the same extensions always produce the same text.
  for (const std::string& extension : extensions) {
    const std::string escaped = XmlEscaped(extension);
    text += "  <mime-type type=\"" + OwnType(extension) +
            "\">\n"
            "    <comment>" +
            escaped +
            " document</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <generic-icon name=\"text-x-generic\"/>\n"
            "    <glob pattern=\"*." +
            escaped +
            "\"/>\n"
            "  </mime-type>\n";
  }
  return text + "</mime-info>\n";
}

void UpdateMimeDatabase() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output and errors from the tool are discarded.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string tool = "update-mime-database";
  std::string folder = MimeFolder();
  char* argv[] = {tool.data(), folder.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp looks the tool up in PATH; if the tool does not start, for example because it is
  // not installed, nothing further happens.
  const int started = posix_spawnp(&pid, tool.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return;
  const timespec pause = {0, 50 * 1000 * 1000};
  // Up to 30 × 20 = 600 polls 50 ms apart. waitpid with WNOHANG returns the pid once the child has
  // ended, or -1 on error, and either ends the wait.
  for (int waited = 0; waited < kMimeUpdateSeconds * 20; ++waited) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return;
    nanosleep(&pause, nullptr);
  }
  // After the limit, the child is killed and then waited for so it does not remain a zombie.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace lumora
