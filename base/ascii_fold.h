// Comparing text with the ASCII letters folded, the way list types, find, INI names and
// markup ignore case. Bytes beyond ASCII never change, whatever the locale says.
#pragma once
#include <string>

namespace lumora {

inline unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

inline bool SameFoldingAscii(char a, char b) {
  return FoldAscii(static_cast<unsigned char>(a)) == FoldAscii(static_cast<unsigned char>(b));
}

// The text with A-Z lowered to a-z, byte by byte.
inline std::string LowerAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
  return text;
}

// True when the texts are equal with A-Z folded to a-z, byte by byte.
inline bool SameTextFoldingAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameFoldingAscii(a[i], b[i])) return false;
  return true;
}

// True when the `length` bytes at `text` equal `word`. Single-byte characters of the word
// compare with A-Z folded to a-z; a double-byte character compares exactly, so that a trail
// byte that happens to be a letter never makes two different syllables equal.
inline bool EqualFoldingAscii(const unsigned char* text, const unsigned char* word, int length) {
  for (int i = 0; i < length; ++i) {
    if (word[i] >= 0x80) {
      if (text[i] != word[i] || (i + 1 < length && text[i + 1] != word[i + 1])) return false;
      ++i;
    } else if (FoldAscii(text[i]) != FoldAscii(word[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace lumora
