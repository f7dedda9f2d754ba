// Small text helpers shared by the engine and the windows.
#pragma once
#include <algorithm>
#include <cstring>

namespace lumora {

// Cuts trailing blanks, CR and LF (writes a NUL) and returns the new length; a negative
// length means: measure up to the NUL.
inline int TrimLineEnd(char* text, int length) {
  if (length < 0) length = int(std::strlen(text));
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\r' || text[length - 1] == '\n')) --length;
  text[length] = 0;
  return length;
}

// The end of a piece of about `wanted` bytes of [from, limit) that a double-byte code converts
// alone as it does inside the whole: behind a line feed when one follows soon, else behind
// the last whole character (a byte of 0x80 or above with the byte after it, unless that is
// NUL) that reaches `from + wanted`. Long texts go piece by piece so that their converted
// copy never needs the room of the whole.
inline int PieceEnd(const unsigned char* text, int from, int limit, int wanted) {
  if (limit - from <= wanted) return limit;
  const int target = from + wanted;
  const int searchEnd = std::min(limit, target + wanted);
  if (const void* lf = std::memchr(text + target, '\n', size_t(searchEnd - target)))
    return int(static_cast<const unsigned char*>(lf) - text) + 1;
  int i = from;
  while (i < target) i += text[i] >= 0x80 && i + 1 < limit && text[i + 1] != 0 ? 2 : 1;
  return i;
}

}  // namespace lumora
