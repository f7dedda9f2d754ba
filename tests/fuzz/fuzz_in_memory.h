// What lets the document fuzz targets run thousands of inputs a second: the input lies in a
// memory file that the engine opens by an ordinary name, and one document is reused.
#pragma once
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/lum_document.h"

namespace lumora::fuzz {

// A memory file reached through names in a private folder (symbolic links to it), so that
// the name's extension still decides how a file is read. Nothing is written to disk.
class TMemoryFile {
 public:
  TMemoryFile() {
    char pattern[] = "/tmp/lumora-fuzz-XXXXXX";
    folder_ = mkdtemp(pattern);
    fd_ = memfd_create("lumora-fuzz-input", 0);
    target_ = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(fd_);
  }
  TMemoryFile(const TMemoryFile&) = delete;
  TMemoryFile& operator=(const TMemoryFile&) = delete;

  // A name for the file; the same name each time it is asked for.
  std::string Path(const std::string& name) const {
    const std::string path = folder_ + "/" + name;
    if (access(path.c_str(), F_OK) != 0 && symlink(target_.c_str(), path.c_str()) != 0) abort();
    return path;
  }

  // Makes the private folder the program home, holding the shipped kanji table: Shift-JIS
  // is then converted with the real table, loaded once (a missing table is looked for again
  // at every conversion).
  void MakeProgramHome() const {
    const std::string table = folder_ + "/Kanji.tbl";
    if (access(table.c_str(), F_OK) != 0 && symlink(LUMORA_SOURCE_DATA "/Kanji.tbl", table.c_str()) != 0) abort();
    setenv("LUMORA_HOME", folder_.c_str(), 1);
  }

  void Set(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0 || (size > 0 && pwrite(fd_, data, size, 0) != ssize_t(size))) abort();
  }

 private:
  std::string folder_, target_;
  int fd_ = -1;
};

// The one document of a target, put back to the state a new one has before each input.
// Building a new document costs its whole line index (2 MB), which dominated every run.
inline TLumDocument& FreshDocument() {
  static TLumDocument document;
  static const int converterTimeout = document.ConverterTimeoutMs;
  document.Clear();
  document.FileSize = 0;
  document.FileName.clear();
  document.UnicodeBom = 0;
  document.HanCode = 0;
  document.FileKind = 1;
  document.Modified = false;
  document.AutoDetect = true;
  document.MixMode = false;
  document.AutoDetectHwp = true;
  document.ViewHtml = true;
  document.ConverterTimeoutMs = converterTimeout;
  document.WrapCols = 256;
  document.TabSize = 4;
  document.BoxBlock = false;
  document.BlockStartLine = document.BlockEndLine = document.BlockStartOffset = document.BlockEndOffset = 0;
  return document;
}

}  // namespace lumora::fuzz
