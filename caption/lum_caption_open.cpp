// Reading a caption file: a SAMI file gives one caption per SYNC tag, a plain text file one
// caption per non-empty line, AddStep apart.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "caption/caption_file.h"
#include "caption/caption_text.h"
#include "caption/caption_time.h"
#include "caption/lum_buf.h"
#include "caption/lum_caption.h"

namespace lumora {
namespace {

const char kCannotReadMessage[] = " 파일을 읽을 수 없습니다.";
const char kLineMark = '\x04';  // a caption's own line breaks while the text is split at SYNC tags

// The file's lines as a string list reads them (CR LF, CR or LF ends a line, the text ends
// at its first NUL), joined with CR LF.
std::string JoinedLines(const std::string& bytes) {
  const size_t size = std::min(bytes.size(), std::strlen(bytes.c_str()));
  std::string text;
  text.reserve(size + size / 16);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') {
      text += bytes[i];
      continue;
    }
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') ++i;
    text += "\r\n";
  }
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  return text;
}

// Lines split at LF; a final LF ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(const char* text, size_t length) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < length) {
    const void* lf = std::memchr(text + start, '\n', length - start);
    const size_t end = lf ? size_t(static_cast<const char*>(lf) - text) : length;
    lines.emplace_back(text + start, end - start);
    start = end + 1;
  }
  return lines;
}

size_t CountNoCase(const std::string& text, const std::string& find) {
  size_t count = 0;
  for (size_t at = FindNoCase(text, find); at != std::string::npos; at = FindNoCase(text, find, at + find.size()))
    ++count;
  return count;
}

// What `times` rounds of "replace the first occurrence of find" leave, in one pass: the text
// written so far never holds an occurrence, so each round's first occurrence is the next
// one that ends in the text still to come. Exact for replacements without find's bytes.
std::string ReplaceFirstTimes(const std::string& text, const std::string& find, const std::string& replacement,
                              size_t times) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (times > 0 && out.size() >= find.size() &&
        FindNoCase(out, find, out.size() - find.size()) != std::string::npos) {
      out.replace(out.size() - find.size(), find.size(), replacement);
      --times;
    }
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A caption as it is stored: trimmed, its FONT tags balanced, on one line.
std::string CleanCaption(std::string caption) {
  std::replace(caption.begin(), caption.end(), kLineMark, '\n');
  const auto first = std::find_if_not(caption.begin(), caption.end(), IsBlank);
  const auto last = std::find_if_not(caption.rbegin(), std::string::reverse_iterator(first), IsBlank).base();
  caption = std::string(first, last);

  const size_t opened = CountNoCase(caption, "<FONT ");
  const size_t closed = CountNoCase(caption, "</FONT>");
  if (closed < opened) caption = ReplaceFirstTimes(caption, "<FONT ", ">", opened - closed);
  if (opened < closed) caption = ReplaceFirstTimes(caption, "</FONT>", "", closed - opened);

  caption.erase(std::remove_if(caption.begin(), caption.end(), [](char c) { return c == '\r' || c == '\n'; }),
                caption.end());
  if (FindNoCase(caption, "&nbsp;") == 0 && caption.size() == 6) caption.clear();
  if (FindNoCase(caption, "<BR>") == 0 && caption.size() == 4) caption.clear();
  return caption;
}

// Reading is true from the first caption to the end, whatever a handler throws.
class TReadingScope {
 public:
  explicit TReadingScope(bool& reading) : reading_(reading) { reading_ = true; }
  ~TReadingScope() { reading_ = false; }
  TReadingScope(const TReadingScope&) = delete;
  TReadingScope& operator=(const TReadingScope&) = delete;

 private:
  bool& reading_;
};

}  // namespace

int TLumCaption::Open(const std::string& path) {
  if (!IsTextFile(path)) return 0;
  std::string bytes;
  if (!ReadCaptionFile(path, bytes)) {
    if (!reading_ && OnErrorOpen) OnErrorOpen(*this, path.substr(path.rfind('/') + 1) + kCannotReadMessage);
    return 1;
  }
  openedFile_ = path;
  OpenText(bytes);
  return 1;
}

void TLumCaption::OpenText(const std::string& bytes) {
  std::string text = JoinedLines(bytes);
  const TLumCaptionType type = FindNoCase(text, "<SAMI>") != std::string::npos ? ectCaption : ectText;
  captionType_ = type;

  const std::string info = TextBlock(text, "<!--", "-->");
  if (!info.empty()) text = ReplaceText(text, info, "", true);
  if (type == ectCaption) text = TextBlock(text, "<BODY", "</BODY>");
  static const char* const kDroppedBlocks[][2] = {
      {"<P ", ">"}, {"<TITLE>", "</TITLE>"}, {"<SCRIPT", "</SCRIPT>"}, {"<STYLE", "</STYLE>"}};
  for (const auto& block : kDroppedBlocks) text = RemoveBlocks(text, block[0], block[1], "");

  TLumBuf buffer(text.data(), std::ptrdiff_t(text.size()));
  text = std::string();
  for (const char* tag : {"<SAMI>", "</SAMI>", "<HEAD>", "</HEAD>", "<BODY>", "</BODY>"})
    ReplaceInPlace(buffer, tag, "", true);
  for (const char* tag : {"<BR>", "<FONT ", "</FONT>", " COLOR=", " STYLE="}) ReplaceInPlace(buffer, tag, tag, true);
  ReplaceInPlace(buffer, "\r", "", true);

  TReadingScope reading(reading_);
  if (!info.empty() && OnReadInfo) OnReadInfo(*this, info);
  ReplaceInPlace(buffer, "\n\n", "\n", true);
  if (type == ectCaption) {
    ReplaceInPlace(buffer, "\n", std::string(1, kLineMark), true);
    ReplaceInPlace(buffer, std::string(1, kLineMark) + "<SYNC ", "\n<SYNC ", true);
  }

  std::vector<std::string> lines = SplitLines(buffer.Text(), buffer.Length());
  buffer.Clear();
  const int count = int(lines.size());
  captions_ = TTarnHash(int(std::min<long long>(count + 0LL + kReadSpareCapacity, kMaxCapacity)));
  if (OnReadBegin) OnReadBegin(*this, 0, count);

  long long n = 0;
  for (int i = 0; i < count; ++i) {
    if (OnRead && i % 100 == 0) OnRead(*this, i + 1, count);
    const std::string& line = lines[size_t(i)];
    std::string time, caption;
    if (type == ectText) {
      time = std::to_string((n + 1) * AddStep);
      caption = line;
    } else {
      // The time is every digit and minus sign up to the first '>', the caption what follows.
      const size_t close = line.find('>');
      if (close != std::string::npos) {
        std::copy_if(line.begin(), line.begin() + std::ptrdiff_t(close), std::back_inserter(time),
                     [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
      }
      caption = close == std::string::npos ? line : line.substr(close + 1);
    }
    if (time.compare("0") <= 0) time = "1";  // empty, zero or negative
    if (caption.empty()) continue;
    caption = CleanCaption(std::move(caption));
    if (Add(time, caption) == 1 && OnChange) {
      int number = 0;
      ParseTime(time, number);
      OnChange(*this, number, caption);
    }
    ++n;
  }
  if (OnReadEnd) OnReadEnd(*this, 0, count);
}

}  // namespace lumora
