#include "engine/url_detect.h"

#include <algorithm>
#include <string_view>

#include "base/ascii_fold.h"

namespace lumora {
namespace {

using Bytes = std::string_view;

bool IsDelimiter(unsigned char c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '"':
    case '\'':
    case '(':
    case ')':
    case '*':
    case ',':
    case ';':
    case '<':
    case '=':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}': return true;
    default: return false;
  }
}

unsigned char At(Bytes s, size_t i) { return static_cast<unsigned char>(s[i]); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiAlnum(unsigned char c) { return IsAsciiDigit(c) || IsAsciiLetter(c); }

bool HasAsciiAlnum(Bytes s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return IsAsciiAlnum(static_cast<unsigned char>(c)); });
}

bool StartsWithNoCase(Bytes word, Bytes prefix) {
  if (word.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (FoldAscii(At(word, i)) != At(prefix, i)) return false;
  }
  return true;
}

// The word never holds a delimiter (blanks, CR and LF included), so the tests below only have
// to refuse what may stand inside it.

// No empty label: a dot followed by a dot or a "/". A final dot is left to the end rule.
bool PassesTailTest(Bytes tail) {
  for (size_t i = 0; i + 1 < tail.size(); ++i)
    if (tail[i] == '.' && (tail[i + 1] == '.' || tail[i + 1] == '/')) return false;
  return true;
}

struct EndCut {
  Bytes address;
  bool droppedDots;  // a sentence dot (or several) was taken off
};

// Trailing dots go, and Hangul written straight after the last part is not part of the address.
EndCut CutByEndRule(Bytes word) {
  EndCut cut{word, false};
  while (!cut.address.empty() && cut.address.back() == '.') {
    cut.address.remove_suffix(1);
    cut.droppedDots = true;
  }
  const size_t separator = cut.address.find_last_of("/.?");
  const size_t lastPart = separator == Bytes::npos ? 0 : separator + 1;
  if (lastPart < cut.address.size() && At(cut.address, lastPart) < 0x80) {
    for (size_t i = lastPart; i < cut.address.size(); ++i)
      if (At(cut.address, i) >= 0x80) {
        cut.address = cut.address.substr(0, i);
        break;
      }
  }
  return cut;
}

constexpr Bytes kPrefixes[] = {"www",  "file", "mailto", "gopher", "http", "https",
                               "news", "nntp", "ftp",    "telnet", "wais", "mms"};

bool HasKnownPrefix(Bytes word) {
  for (const Bytes prefix : kPrefixes) {
    const size_t n = prefix.size();
    if (word.size() < n + 5 || !StartsWithNoCase(word, prefix)) continue;
    const size_t separator = word[n] == '.' ? 1 : word.substr(n, 3) == "://" ? 3 : 0;
    if (separator == 0) continue;
    const Bytes tail = word.substr(n + separator);
    if (tail.front() != '.' && PassesTailTest(tail)) return true;
  }
  return false;
}

// True when the last byte of `s` is the first byte of a double-byte character, so that the byte
// after it belongs to that character.
bool EndsInsideDoubleByte(Bytes s) {
  size_t i = 0;
  while (i < s.size()) i += At(s, i) >= 0x80 ? 2 : 1;
  return i > s.size();
}

bool IsMailAddress(Bytes word) {
  const size_t at = word.find('@');
  if (at == Bytes::npos || at == 0 || at + 1 >= word.size() || word[at + 1] == '.') return false;
  const Bytes user = word.substr(0, at);
  const Bytes host = word.substr(at + 1);
  if (std::count(user.begin(), user.end(), '.') > 1 || !HasAsciiAlnum(user) || EndsInsideDoubleByte(user) ||
      user.back() == ':' || user.back() == '.')
    return false;
  return host.find('@') == Bytes::npos && HasAsciiAlnum(host) && PassesTailTest(host);
}

bool IsBareHost(Bytes word, const EndCut& cut) {
  if (!IsAsciiAlnum(At(word, 0))) return false;
  const Bytes host = cut.address;
  const bool numeric = IsAsciiDigit(At(word, 0));
  int dots = 0;
  for (size_t i = 0; i < host.size(); ++i) {
    const unsigned char c = At(host, i);
    const unsigned char next = i + 1 < host.size() ? At(host, i + 1) : 0;
    if (IsAsciiLetter(c)) {
      if (numeric) return false;
    } else if (c == '~') {
      if (next == '~') return false;
    } else if (c == '.' || c == '/') {
      if (next == '.' || next == '/') return false;
      if (c == '.') ++dots;
    } else if (!IsAsciiDigit(c)) {
      return false;
    }
  }
  if (dots > 5 || host.size() < 7) return false;
  if (cut.droppedDots) --dots;
  return dots >= 1;
}

}  // namespace

std::string GetUrlString(int& pos, const unsigned char* line, int& length, int& kind) {
  kind = ukNone;
  if (line == nullptr || pos < 0 || pos >= length || IsDelimiter(line[pos])) return {};
  int first = pos;
  int end = pos + 1;
  while (first > 0 && !IsDelimiter(line[first - 1])) --first;
  while (end < length && !IsDelimiter(line[end])) ++end;

  const Bytes word(reinterpret_cast<const char*>(line) + first, size_t(end - first));
  const EndCut cut = CutByEndRule(word);
  const int found = HasKnownPrefix(word)    ? ukPrefix
                    : IsMailAddress(word)   ? ukMail
                    : IsBareHost(word, cut) ? ukHost
                                            : ukNone;
  if (found == ukNone) return {};
  kind = found;
  pos = first;
  length = int(cut.address.size());
  return std::string(cut.address);
}

}  // namespace lumora
