/*
 * Prints a caption file's captions as lines of UTF-8 text for the windowless command. When reading
 * fails, it works out why by checking the file afterwards. PrintCaptions counts either a zero
 * result from Open or a call of the OnErrorOpen handler as a failure. FailureReason then picks the
 * message.
 */
#include "caption/caption_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/command_messages.h"
#include "base/quoted_name.h"
#include "caption/caption_file.h"
#include "caption/caption_time.h"
#include "caption/lum_caption.h"
#include "engine/display_line.h"

namespace lumora {

namespace {

// Why a caption file could not be read, found after the fact.
std::string FailureReason(const std::string& fileName) {
  struct stat info {};
  // The checks run in this order: the stat error, a folder, a size over kMaxCaptionFileBytes, a
  // binary file, then a file that cannot be opened. If the file passes every one, the reason is a
  // generic I/O error.
  if (::stat(fileName.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (uintmax_t(info.st_size) > kMaxCaptionFileBytes) return std::strerror(EFBIG);
  if (!IsTextFile(fileName)) return "not a text file";
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) return std::strerror(errno);
  std::fclose(file);
  return std::strerror(EIO);
}

}  // namespace

int PrintCaptions(const std::string& fileName, std::FILE* out, const std::string& shownName) {
  TLumCaption caption;
  bool unreadable = false;
  caption.OnErrorOpen = [&unreadable](TLumCaption&, const std::string&) { unreadable = true; };
  // Some failures only reach the handler and do not show in Open's result, so both are checked.
  if (caption.Open(fileName) == 0 || unreadable) {
    std::fprintf(stderr, "%s %s: %s\n", CommandText(kCannotOpenMessage),
                 (shownName.empty() ? QuotedName(fileName) : shownName).c_str(), FailureReason(fileName).c_str());
    return 1;
  }
  const TTarnHash& captions = caption.Captions();
  std::string text;
  // Each line is the key's number, a TAB, the caption converted from KS to UTF-8, and a line feed.
  for (int i = 0; i < captions.Count(); ++i) {
    const std::string& value = captions.Value(i);
    text += std::to_string(KeyNumber(captions.Key(i)));
    text += '\t';
    AppendKsLineAsUtf8(text, reinterpret_cast<const unsigned char*>(value.data()), int(value.size()), false);
    text += '\n';
  }
  // The whole text is built first and written in one call. A failed flush or a stream error makes
  // the result 1.
  std::fwrite(text.data(), 1, text.size(), out);
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace lumora
