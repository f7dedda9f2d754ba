// The character set an HTML page names for itself in a meta tag.
#pragma once
#include <cstddef>

namespace lumora {

struct TDeclaredCharset {
  bool Known = false;  // the page names a set the viewer reads
  int Encoding = 0;    // TTextEncoding: teUtf8, or teLegacy with Code
  int Code = -1;       // THanCode of a legacy set: KS, Johab or Shift-JIS
};

// Looks at the first 1,024 bytes for <meta charset=...> or the charset of
// <meta http-equiv="Content-Type" content="...; charset=...">. Sets the viewer cannot read
// (Latin ones, for instance) leave the page to detection.
TDeclaredCharset DeclaredHtmlCharset(const unsigned char* text, size_t size);

}  // namespace lumora
