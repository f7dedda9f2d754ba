#include "caption/caption_text.h"

#include <algorithm>
#include <cstring>

#include "caption/lum_buf.h"

namespace lumora {
namespace {

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

bool SameNoCase(char a, char b) { return Lower(static_cast<unsigned char>(a)) == Lower(static_cast<unsigned char>(b)); }

bool MatchesAt(const char* text, size_t length, size_t at, const std::string& find) {
  return find.size() <= length - at && std::equal(find.begin(), find.end(), text + at, SameNoCase);
}

}  // namespace

size_t FindNoCase(const char* text, size_t length, const std::string& find, size_t from) {
  if (find.empty() || from > length || find.size() > length - from) return std::string::npos;
  const unsigned char first = static_cast<unsigned char>(find[0]);
  if (Lower(first) != first || (first >= 'a' && first <= 'z')) {
    const char* end = text + length;
    const char* found = std::search(text + from, end, find.begin(), find.end(), SameNoCase);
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

std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement,
                        bool all) {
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
  size_t read = 0, write = 0;
  bool replaced = false;
  while (read < length) {
    if ((all || !replaced) && MatchesAt(text, length, read, find)) {
      std::memcpy(text + write, replacement.data(), replacement.size());
      write += replacement.size();
      read += find.size();
      replaced = true;
    } else {
      text[write++] = text[read++];
    }
  }
  buffer.Cut(write);
}

std::string TextBlock(const std::string& text, const std::string& open, const std::string& close) {
  const size_t start = FindNoCase(text, open);
  if (start == std::string::npos) return std::string();
  const size_t end = FindNoCase(text, close, start + open.size());
  if (end == std::string::npos) return std::string();
  return text.substr(start, end + close.size() - start);
}

std::string RemoveBlocks(const std::string& text, const std::string& open, const std::string& close,
                         const std::string& replacement) {
  std::string result = text;
  for (;;) {
    const std::string block = TextBlock(result, open, close);
    if (block.empty()) return result;
    result = ReplaceText(result, block, replacement, true);
    if (replacement.size() >= block.size()) return result;
  }
}

}  // namespace lumora
