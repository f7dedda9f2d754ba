// Turns HTML markup into readable plain text in one forward pass.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

// Converts the text up to its first NUL byte or `length` bytes, whichever comes first:
// tags are removed, block tags become line breaks, entities and numeric character references
// (&#44032; &#xAC00;) become characters in `code` (KS, Johab or Shift-JIS; '?' for a
// character that code has no place for), scripts, styles and comments are dropped and runs
// of blanks collapse. The result ends with one LF; the caller adds the NUL and any spare room.
std::string StripHtml(const unsigned char* text, size_t length, int code = 0);

}  // namespace lumora
