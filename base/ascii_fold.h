// Comparing text with the ASCII letters folded, the way list types and find ignore case.
#pragma once

namespace lumora {

inline unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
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
