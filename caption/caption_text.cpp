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
  // One walk from the left. Each block found is replaced where it stands; with an empty
  // replacement the walk looks back over the join, so a block that the removal closes up is
  // found too. A file of tens of thousands of different tags therefore costs one pass, not
  // one pass per tag.
  std::string rest = text, result;
  result.reserve(text.size());
  size_t from = 0;
  for (;;) {
    const size_t start = FindNoCase(rest.data(), rest.size(), open, from);
    const size_t end = start == std::string::npos ? start : FindNoCase(rest.data(), rest.size(), close, start + open.size());
    if (end == std::string::npos) break;
    result.append(rest, from, start - from);
    from = end + close.size();
    if (!replacement.empty()) {
      result += replacement;
      continue;
    }
    // The removal joins what came before with what follows: an opening the join completes
    // starts the walk again from there (rare: only broken markup does it).
    const size_t keep = std::min(result.size(), open.empty() ? size_t(0) : open.size() - 1);
    if (keep == 0) continue;
    const std::string seam = result.substr(result.size() - keep) + rest.substr(from, open.size());
    const size_t again = FindNoCase(seam.data(), seam.size(), open, 0);
    if (again != std::string::npos && again < keep) {
      rest = result.substr(result.size() - keep) + rest.substr(from);
      result.resize(result.size() - keep);
      from = 0;
    }
  }
  result.append(rest, from, std::string::npos);
  return result;
}

}  // namespace lumora
