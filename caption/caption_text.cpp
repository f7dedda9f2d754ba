#include "caption/caption_text.h"

#include <algorithm>
#include <cstring>

#include "base/ascii_fold.h"
#include "caption/lum_buf.h"

namespace lumora {
namespace {

bool MatchesAt(const char* text, size_t length, size_t at, const std::string& find) {
  return find.size() <= length - at && std::equal(find.begin(), find.end(), text + at, SameFoldingAscii);
}

}  // namespace

size_t FindNoCase(const char* text, size_t length, const std::string& find, size_t from) {
  if (find.empty() || from > length || find.size() > length - from) return std::string::npos;
  const unsigned char first = static_cast<unsigned char>(find[0]);
  if (FoldAscii(first) != first || (first >= 'a' && first <= 'z')) {
    const char* end = text + length;
    const char* found = std::search(text + from, end, find.begin(), find.end(), SameFoldingAscii);
    return found == end ? std::string::npos : size_t(found - text);
  }
  // Markup starts with a byte that has no case: jump from one of its places to the next.
  const size_t last = length - find.size();
  for (size_t at = from; at <= last;) {
    const void* hit = std::memchr(text + at, first, last - at + 1);
    if (!hit) break;
    at = size_t(static_cast<const char*>(hit) - text);
    if (MatchesAt(text, length, at, find)) return at;
    ++at;
  }
  return std::string::npos;
}

std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement, bool all) {
  size_t at = FindNoCase(text, find);
  if (at == std::string::npos) return text;
  std::string result;
  result.reserve(text.size());
  size_t done = 0;
  while (at != std::string::npos) {
    result.append(text, done, at - done).append(replacement);
    done = at + find.size();
    at = all ? FindNoCase(text, find, done) : std::string::npos;
  }
  return result.append(text, done, std::string::npos);
}

void ReplaceInPlace(TLumBuf& buffer, const std::string& find, const std::string& replacement, bool all) {
  if (find.empty() || replacement.size() > find.size()) return;
  char* text = buffer.Text();
  const size_t length = buffer.Length();
  size_t at = FindNoCase(text, length, find);
  if (at == std::string::npos) return;
  size_t write = at;
  while (at != std::string::npos) {
    std::memcpy(text + write, replacement.data(), replacement.size());
    write += replacement.size();
    const size_t read = at + find.size();
    at = all ? FindNoCase(text, length, find, read) : std::string::npos;
    const size_t end = at == std::string::npos ? length : at;
    std::memmove(text + write, text + read, end - read);
    write += end - read;
  }
  buffer.Cut(write);
}

std::string TextBlock(const char* text, size_t length, const std::string& open, const std::string& close) {
  const size_t start = FindNoCase(text, length, open);
  if (start == std::string::npos) return std::string();
  const size_t end = FindNoCase(text, length, close, start + open.size());
  if (end == std::string::npos) return std::string();
  return std::string(text + start, end + close.size() - start);
}

namespace {

// Removes every block in one walk from the left, compacting the text towards its start;
// the result's length. After a removal the walk looks back over the join, so that a block
// the removal closes up goes too (only broken markup does that). A file of tens of
// thousands of different tags therefore costs one pass, not one pass per tag.
size_t RemoveBlocksInPlace(char* text, size_t length, const std::string& open, const std::string& close) {
  size_t write = 0, read = 0;
  for (;;) {
    const size_t start = FindNoCase(text, length, open, read);
    const size_t end = start == std::string::npos ? start : FindNoCase(text, length, close, start + open.size());
    if (end == std::string::npos) break;
    std::memmove(text + write, text + read, start - read);
    write += start - read;
    read = end + close.size();
    // The join of what was kept and what follows: when it completes an opening, the kept
    // bytes of that opening go back in front of the rest (the removed block left room).
    const size_t keep = std::min(write, open.size() - 1);
    if (keep == 0) continue;
    std::string seam(text + write - keep, keep);
    seam.append(text + read, std::min(open.size(), length - read));
    const size_t again = FindNoCase(seam, open);
    if (again != std::string::npos && again < keep) {
      std::memmove(text + read - keep, text + write - keep, keep);
      read -= keep;
      write -= keep;
    }
  }
  std::memmove(text + write, text + read, length - read);
  return write + length - read;
}

}  // namespace

void RemoveBlocks(TLumBuf& buffer, const std::string& open, const std::string& close) {
  if (open.empty() || close.empty()) return;
  buffer.Cut(RemoveBlocksInPlace(buffer.Text(), buffer.Length(), open, close));
}

std::string RemoveBlocks(const std::string& text, const std::string& open, const std::string& close,
                         const std::string& replacement) {
  if (open.empty() || close.empty()) return text;
  std::string result = text;
  if (replacement.empty()) {
    result.resize(RemoveBlocksInPlace(result.data(), result.size(), open, close));
    return result;
  }
  // A replacement is never searched again, so that one that rebuilds its block ends.
  result.clear();
  size_t from = 0;
  for (;;) {
    const size_t start = FindNoCase(text, open, from);
    const size_t end = start == std::string::npos ? start : FindNoCase(text, close, start + open.size());
    if (end == std::string::npos) break;
    result.append(text, from, start - from).append(replacement);
    from = end + close.size();
  }
  return result.append(text, from, std::string::npos);
}

}  // namespace lumora
