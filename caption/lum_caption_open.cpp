// Reading a caption file: a SAMI file gives one caption per SYNC tag, a plain text file one
// caption per non-empty line, AddStep apart.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "caption/caption_file.h"
#include "caption/caption_text.h"
#include "caption/caption_time.h"
#include "caption/lum_buf.h"
#include "caption/lum_caption.h"
#include "engine/document_form.h"
#include "engine/file_type.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {

const char kCannotReadMessage[] = " 파일을 읽을 수 없습니다.";
const char kLineMark = '\x04';  // in a SAMI file, a line break of the caption it stands in

// The file's lines as a string list reads them (CR LF, CR or LF ends a line, the text ends
// at its first NUL), joined with LF, in place. Joined with CR LF as the written rules have it,
// every CR would go again a few steps later: only the comment block keeps them.
void JoinLines(std::string& bytes) {
  const size_t size = std::min(bytes.size(), std::strlen(bytes.c_str()));
  size_t write = 0;
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\r') {
      if (i + 1 < size && bytes[i + 1] == '\n') ++i;
      bytes[write++] = '\n';
    } else {
      bytes[write++] = bytes[i];
    }
  }
  if (write > 0 && bytes[write - 1] == '\n') --write;
  bytes.resize(write);
}

// Every pair of LF bytes, in one pass from the left, becomes one LF.
void HalveLineFeedRuns(TLumBuf& buffer) {
  char* text = buffer.Text();
  const size_t length = buffer.Length();
  size_t write = 0;
  for (size_t read = 0; read < length; ++read) {
    text[write++] = text[read];
    if (text[read] == '\n' && read + 1 < length && text[read + 1] == '\n') ++read;
  }
  buffer.Cut(write);
}

// The captions of a SAMI file lie in its body. Players read files without a closing body
// tag, or without body tags at all, from the first SYNC tag to the end; the written form
// (both body tags) gives the same as the block between them.
void KeepBody(TLumBuf& buffer) {
  const char* text = buffer.Text();
  const size_t length = buffer.Length();
  size_t start = FindNoCase(text, length, "<BODY");
  size_t end = length;
  if (start == std::string::npos) start = FindNoCase(text, length, "<SYNC ");
  if (start == std::string::npos) {
    buffer.Clear();
    return;
  }
  const size_t close = FindNoCase(text, length, "</BODY>", start + 5);
  if (close != std::string::npos) end = close + 7;
  buffer.Assign(text + start, std::ptrdiff_t(end - start));
}

bool IsIndent(char c) { return c == ' ' || c == '\t'; }

// The lines of the text one after the other, without copying them. A plain text file is
// split at LF. A SAMI file is split before every SYNC tag, wherever it stands (players
// start a caption at each one, also when several share a line), the line mark and any
// indentation in front of the tag going with the split; a caption's own line breaks stay
// in its line.
class TCaptionLines {
 public:
  TCaptionLines(const char* text, size_t length, bool sami) : text_(text), length_(length), sami_(sami) {}

  bool Next(const char*& line, size_t& size) {
    if (at_ >= length_) return false;
    size_t end, next;
    if (!sami_) {
      const void* lf = std::memchr(text_ + at_, '\n', length_ - at_);
      end = lf ? size_t(static_cast<const char*>(lf) - text_) : length_;
      next = end + 1;
    } else {
      next = FindNoCase(text_, length_, "<SYNC ", at_ + 1);
      if (next == std::string::npos) next = end = length_;
      else end = TrimmedEnd(next);
    }
    line = text_ + at_;
    size = end - at_;
    at_ = next;
    return true;
  }

 private:
  size_t TrimmedEnd(size_t end) const {
    while (end > at_ && IsIndent(text_[end - 1])) --end;
    if (end > at_ && (text_[end - 1] == '\n' || text_[end - 1] == kLineMark)) --end;
    return end;
  }

  const char* text_;
  size_t length_;
  bool sami_;
  size_t at_ = 0;
};

// The time of a SYNC line: the value of its Start attribute, from the characters before
// the first '>' (quotes around it are dropped, a further attribute such as End does not
// join it). Without a Start attribute, every digit and minus sign among those characters.
std::string SyncTime(const char* tag, size_t length) {
  auto isTimeChar = [](char c) { return (c >= '0' && c <= '9') || c == '-'; };
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  for (size_t at = FindNoCase(tag, length, "START"); at != std::string::npos;
       at = FindNoCase(tag, length, "START", at + 1)) {
    size_t i = at + 5;
    while (i < length && isBlank(tag[i])) ++i;
    if (i >= length || tag[i] != '=') continue;
    ++i;
    while (i < length && (isBlank(tag[i]) || tag[i] == '"' || tag[i] == '\'')) ++i;
    std::string time;
    for (; i < length && !isBlank(tag[i]) && tag[i] != '"' && tag[i] != '\''; ++i)
      if (isTimeChar(tag[i])) time += tag[i];
    return time;
  }
  std::string time;
  std::copy_if(tag, tag + length, std::back_inserter(time), isTimeChar);
  return time;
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
  const auto last = std::find_if_not(caption.rbegin(), caption.rend(), IsBlank).base();
  caption.erase(last, caption.end());
  caption.erase(caption.begin(), std::find_if_not(caption.begin(), caption.end(), IsBlank));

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

// A UTF-8 or UTF-16 file's text as KS, in place; `encoding` and `mark` tell what it was.
void ReadAsKs(std::string& bytes, int& encoding, bool& mark) {
  auto* text = reinterpret_cast<unsigned char*>(bytes.data());
  const TDocumentForm form = DecideDocumentForm(text, bytes.size(), false, fkText, true);
  encoding = form.Encoding;
  mark = form.BomBytes > 0;
  if (encoding == teLegacy) return;
  int unkept = 0;
  bytes.resize(UnicodeToKsText(encoding, text + form.BomBytes, bytes.size() - size_t(form.BomBytes), text, unkept));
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
  OpenText(std::move(bytes));
  return 1;
}

// Every edit is made in place in the one buffer that holds the file, so that a file takes
// about its own size in memory.
void TLumCaption::OpenText(std::string bytes) {
  ReadAsKs(bytes, fileEncoding_, fileMark_);
  JoinLines(bytes);
  TLumBuf buffer(std::move(bytes));
  const TLumCaptionType type =
      FindNoCase(buffer.Text(), buffer.Length(), "<SAMI>") != std::string::npos ? ectCaption : ectText;
  captionType_ = type;

  const std::string info = TextBlock(buffer.Text(), buffer.Length(), "<!--", "-->");
  if (!info.empty()) ReplaceInPlace(buffer, info, "", true);
  if (type == ectCaption) KeepBody(buffer);
  static const char* const kDroppedBlocks[][2] = {
      {"<P ", ">"}, {"<TITLE>", "</TITLE>"}, {"<SCRIPT", "</SCRIPT>"}, {"<STYLE", "</STYLE>"}};
  for (const auto& block : kDroppedBlocks) RemoveBlocks(buffer, block[0], block[1]);

  for (const char* tag : {"<SAMI>", "</SAMI>", "<HEAD>", "</HEAD>", "<BODY>", "</BODY>"})
    ReplaceInPlace(buffer, tag, "", true);
  for (const char* tag : {"<BR>", "<FONT ", "</FONT>", " COLOR=", " STYLE="}) ReplaceInPlace(buffer, tag, tag, true);

  TReadingScope reading(reading_);
  // The comment block as the file's lines hold it, CR LF between them.
  if (!info.empty() && OnReadInfo) OnReadInfo(*this, ReplaceText(info, "\n", "\r\n", true));
  HalveLineFeedRuns(buffer);

  const char* line;
  size_t size;
  int count = 0;
  for (TCaptionLines lines(buffer.Text(), buffer.Length(), type == ectCaption); lines.Next(line, size);) ++count;
  captions_ = TTarnHash(int(std::min<long long>(count + 0LL + kReadSpareCapacity, kMaxCapacity)));
  if (OnReadBegin) OnReadBegin(*this, 0, count);

  long long n = 0;
  TCaptionLines lines(buffer.Text(), buffer.Length(), type == ectCaption);
  for (int i = 0; lines.Next(line, size); ++i) {
    if (OnRead && i % 100 == 0) OnRead(*this, i + 1, count);
    if (size == 0) continue;  // an empty line takes no time
    std::string time, caption;
    if (type == ectText) {
      time = std::to_string((n + 1) * AddStep);
      caption.assign(line, size);
    } else {
      // The time comes from the tag up to the first '>', the caption is what follows.
      const void* found = std::memchr(line, '>', size);
      const size_t close = found ? size_t(static_cast<const char*>(found) - line) : std::string::npos;
      if (close != std::string::npos) time = SyncTime(line, close);
      if (close == std::string::npos) caption.assign(line, size);
      else caption.assign(line + close + 1, size - close - 1);
    }
    if (time.compare("0") <= 0) time = "1";  // empty, zero or negative
    if (caption.empty()) continue;
    caption = CleanCaption(std::move(caption));
    std::string key;
    if (AddCaption(time, std::move(caption), key) == 1 && OnChange) {
      int number = 0;
      ParseTime(time, number);
      OnChange(*this, number, captions_.ValueOf(key));
    }
    ++n;
  }
  if (OnReadEnd) OnReadEnd(*this, 0, count);
}

}  // namespace lumora
