// Small text helpers shared by the engine and the windows.
#pragma once
#include <cstring>

namespace lumora {

// Cuts trailing blanks, CR and LF (writes a NUL) and returns the new length; a negative
// length means: measure up to the NUL.
inline int TrimLineEnd(char* text, int length) {
  if (length < 0) length = int(std::strlen(text));
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\r' || text[length - 1] == '\n'))
    --length;
  text[length] = 0;
  return length;
}

}  // namespace lumora
