/*
 * Opens a document file and, for a few foreign formats, replaces it with converted text.
 * CheckFileType opens only regular files and sets the kind from the extension. When a .hwp or .gal
 * extension or autoDetectHwp asks, it reads the head for a signature. A song file is converted in
 * process; other signed files are copied into a private temporary folder, passed to an external
 * converter, and File is reopened on the result. TCheckedFile owns the FILE and the folder, and
 * its destructor releases both while keeping errno.
 */
#include "engine/file_type.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "base/text_util.h"
#include "engine/program_home.h"

// The process environment, passed on to the converter by posix_spawn.
extern char** environ;

namespace fs = std::filesystem;

namespace lumora {
namespace {

constexpr size_t kSignatureBytes = 22;
// IMPlay files have a 154-byte header whose bytes 150..151 and 152..153 hold the record and line
// counts, low byte first. Then come 5-byte records, then 64-byte text lines.
constexpr size_t kIMPlayHeader = 154;
constexpr size_t kIMPlayRecord = 5;
constexpr size_t kIMPlayLine = 64;
constexpr int kPollMs = 200;
constexpr const char* kTempMarker = "$$temp$$";

// The extension keeps its dot, and a dot before the last slash does not count: "a.b/c" has none,
// while "x/y.HTML" gives ".HTML".
std::string Extension(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return name.substr(dot);
}

bool ExtensionStarts(const std::string& ext, const char* prefix) {
  const size_t n = std::strlen(prefix);
  return ext.size() >= n && strncasecmp(ext.c_str(), prefix, n) == 0;
}

bool ReadStream(FILE* file, std::vector<unsigned char>& bytes) {
  unsigned char chunk[65536];
  size_t read;
  while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + read);
  return !std::ferror(file);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

// Size of the file, or -1 when it cannot be opened.
long long OpenableSize(const std::string& path) {
  // The size is read through fopen, so a file that exists but cannot be read also gives -1.
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  struct stat info {};
  const long long size = fstat(fileno(file), &info) == 0 ? info.st_size : -1;
  std::fclose(file);
  return size;
}

void EndProcess(pid_t pid) {
  // A converter that has exited is reaped at once. Otherwise SIGTERM gets up to 20 checks 25 ms
  // apart, about half a second, before SIGKILL and a blocking wait leave no zombie.
  if (waitpid(pid, nullptr, WNOHANG) == pid) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 20; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int FileKindOfName(const std::string& name) {
  const std::string ext = Extension(name);
  if (ExtensionStarts(ext, ".htm")) return fkHtml;
  if (ExtensionStarts(ext, ".diz") || ExtensionStarts(ext, ".nfo")) return fkDescription;
  return fkText;
}

int SignatureKind(const unsigned char* head, size_t size) {
  static const char* const signatures[] = {"HWP Document File", "(c) KSR Galmuri File", "IMPlay Song"};
  // Returns 1 for HWP, 2 for Galmuri and 3 for IMPlay, the signature's place in the list. A head
  // shorter than a signature never matches it.
  for (int kind = 1; kind <= 3; ++kind) {
    const size_t n = std::strlen(signatures[kind - 1]);
    if (size >= n && std::memcmp(head, signatures[kind - 1], n) == 0) return kind;
  }
  return 0;
}

bool ConvertIMPlayText(const unsigned char* data, size_t size, std::string& text) {
  if (size < kIMPlayHeader) return false;
  const size_t records = data[150] | (size_t(data[151]) << 8);
  const size_t lines = data[152] | (size_t(data[153]) << 8);
  // Example: 2 records and 3 lines put the first line at 164 and need 356 bytes. A shorter file
  // gives false and leaves text untouched.
  const size_t first = kIMPlayHeader + records * kIMPlayRecord;
  if (first + lines * kIMPlayLine > size) return false;
  text.clear();
  // One byte more than a stored line, which has no terminator, so TrimLineEnd gets a
  // NUL-terminated string.
  char line[kIMPlayLine + 1];
  for (size_t i = 0; i < lines; ++i) {
    std::memcpy(line, data + first + i * kIMPlayLine, kIMPlayLine);
    line[kIMPlayLine] = 0;
    const int length = TrimLineEnd(line, -1);
    text.append(line, size_t(length));
    text += "\r\n";
  }
  return true;
}

bool RunExternalConverter(const std::string& converterPath, const std::string& input, const std::string& output,
                          int timeoutMs) {
  std::error_code error;
  // A stale output is removed first, so the size watched below belongs only to this run.
  fs::remove(output, error);
  if (access(converterPath.c_str(), X_OK) != 0) return false;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string folder = fs::path(converterPath).parent_path().string();
  // The converter runs with its own folder as working directory. args must outlive argv, which
  // points into it.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<std::string> args = {converterPath, input, output};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, converterPath.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;

  // The output is complete once its size stops changing between two looks; an output that
  // stays empty is taken as empty after ten looks.
  long long lastSize = 0;
  int emptyLooks = 0;
  bool done = false;
  // Each look waits kPollMs, so a timeout of 10,000 ms allows at most 50 looks.
  for (int waited = 0; waited < timeoutMs && !done; waited += kPollMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    const long long size = OpenableSize(output);
    if (size < 0) {
      // Gone without writing anything: no point in waiting out the bound.
      if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
      continue;
    }
    // Example: sizes 0, 4096, 8192, 8192 finish at the fourth look. emptyLooks is never reset, so
    // it counts every unchanged empty look.
    if (size != lastSize) {
      lastSize = size;
    } else if (size != 0 || ++emptyLooks > 9) {
      done = true;
    }
  }
  // The converter is stopped even after a complete output, and the input copy is removed.
  // Returning false here means the time bound ran out.
  EndProcess(pid);
  fs::remove(input, error);
  return done;
}

TCheckedFile::~TCheckedFile() {
  const int reason = errno;  // the reason of a failed check outlives its clean-up
  if (File) std::fclose(File);
  if (!tempFolder_.empty()) {
    std::error_code error;
    fs::remove_all(tempFolder_, error);
  }
  errno = reason;
}

std::unique_ptr<TCheckedFile> CheckFileType(const std::string& fileName, bool autoDetectHwp, int converterTimeoutMs) {
  std::unique_ptr<TCheckedFile> checked(new TCheckedFile);
  // The file is opened once, without waiting: a FIFO or a device is no document (opening a
  // FIFO would wait for a writer, reading a device might never end).
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  int error = 0;
  // The checks run in order and keep the first errno. fd is closed by hand because no FILE owns it
  // until fdopen succeeds.
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0) error = errno;
  else if (S_ISDIR(info.st_mode)) error = EISDIR;
  else if (!S_ISREG(info.st_mode)) error = EINVAL;
  else if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  else if (!(checked->File = fdopen(fd, "rb"))) error = errno;
  if (error != 0) {
    close(fd);
    errno = error;
    return nullptr;
  }
  checked->Kind = FileKindOfName(fileName);
  const std::string ext = Extension(fileName);
  const bool foreignExtension = strcasecmp(ext.c_str(), ".hwp") == 0 || strcasecmp(ext.c_str(), ".gal") == 0;
  if (!foreignExtension && !autoDetectHwp) return checked;

  unsigned char head[kSignatureBytes] = {};
  const size_t got = std::fread(head, 1, sizeof head, checked->File);
  const int signature = SignatureKind(head, got);
  // Rewinding lets the caller read from the start. A failure here returns null, and the destructor
  // closes File.
  if (std::ferror(checked->File) || std::fseek(checked->File, 0, SEEK_SET) != 0) return nullptr;
  if (!signature) return checked;

  // Converted text lives in a private folder of the user, never at a fixed shared name. A
  // conversion that fails for no reason of the system leaves errno 0.
  std::string pattern = (fs::temp_directory_path() / "lumora-XXXXXX").string();
  {
    TSignalsHeld held;  // made and registered before any signal can come in between
    if (!mkdtemp(pattern.data())) return nullptr;
    checked->tempFolder_ = pattern;
    checked->TempFileName = pattern + "/" + kTempMarker + ".$$$";
    checked->signalCleanups_.push_back(std::make_unique<TSignalCleanup>(pattern, true));
    for (const std::string& file : {checked->TempFileName, pattern + "/" + kTempMarker + ext})
      checked->signalCleanups_.push_back(std::make_unique<TSignalCleanup>(file));
  }
  const std::string copy = pattern + "/" + kTempMarker + ext;
  if (signature == 3) {
    std::vector<unsigned char> song;
    std::string text;
    if (!ReadStream(checked->File, song)) return nullptr;
    errno = 0;
    if (!ConvertIMPlayText(song.data(), song.size(), text) || !WriteFileBytes(checked->TempFileName, text))
      return nullptr;
  } else {
    fs::copy_options overwrite = fs::copy_options::overwrite_existing;
    std::error_code error;
    if (!fs::copy_file(fileName, copy, overwrite, error)) {
      errno = error.value();
      return nullptr;
    }
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, error);
    if (!RunExternalConverter(ExeDirPath(kConverterName), copy, checked->TempFileName, converterTimeoutMs)) {
      errno = 0;
      return nullptr;
    }
  }
  std::fclose(checked->File);
  // File now reads the converted text; if it cannot be opened, the destructor still removes the
  // folder.
  checked->File = std::fopen(checked->TempFileName.c_str(), "rb");
  if (!checked->File) return nullptr;
  return checked;
}

}  // namespace lumora
