// Finding a web address, a mail address or a bare host name in the word under the pointer.
#pragma once
#include <string>

namespace lumora {

// Kinds of address that GetUrlString reports.
enum TUrlKind : int {
  ukNone = 0,
  ukPrefix = 1,  // begins with a known prefix ("http://...", "www....")
  ukMail = 2,    // opened with "mailto:" in front
  ukHost = 3,    // opened with "http://" in front
};

// Looks at the word of `line` (`length` bytes) that holds the byte `pos`. When the word is an
// address, returns its text, sets `pos` to the word's first byte, `length` to the address's
// length and `kind` to its TUrlKind. Otherwise returns an empty text, sets `kind` to ukNone
// and leaves `pos` and `length` alone. Never reads outside line[0, length).
std::string GetUrlString(int& pos, const unsigned char* line, int& length, int& kind);

}  // namespace lumora
