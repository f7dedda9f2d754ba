#include "caption/caption_file.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/document_form.h"
#include "engine/file_type.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

}  // namespace

bool IsTextFile(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  TFile file(std::fopen(path.c_str(), "rb"));
  if (!file) return true;
  char head[2047];
  const size_t read = std::fread(head, 1, sizeof head, file.get());
  if (std::memchr(head, 0, read) == nullptr) return true;
  // UTF-16 is full of zero bytes; the viewer's own test tells it from a binary file.
  const int encoding =
      DecideDocumentForm(reinterpret_cast<const unsigned char*>(head), read, true, fkText, false).Encoding;
  return encoding == teUtf16Le || encoding == teUtf16Be;
}

bool ReadCaptionFile(const std::string& path, std::string& bytes) {
  TFile file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  struct stat info;
  if (::fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode) ||
      uintmax_t(info.st_size) > kMaxCaptionFileBytes)
    return false;
  // The file may grow while it is read: the bound holds for what is read, too.
  bytes.clear();
  bytes.reserve(size_t(info.st_size));
  char chunk[65536];
  size_t read;
  while ((read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    if (bytes.size() + read > kMaxCaptionFileBytes) return false;
    bytes.append(chunk, read);
  }
  return !std::ferror(file.get());
}

}  // namespace lumora
