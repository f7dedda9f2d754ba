// Helpers of the reading tests: KS text written as UTF-8 in the source, and documents.
#pragma once
#include <stdlib.h>

#include <string>

#include "engine/display_line.h"
#include "engine/han_convert.h"
#include "engine/ks_unicode.h"
#include "engine/lum_document.h"

namespace lumora::test {

// The KS bytes of a UTF-8 text (Basic Multilingual Plane only).
inline std::string Ks(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += char(c);
      ++i;
      continue;
    }
    const int extra = c >= 0xE0 ? 2 : 1;
    char32_t ch = c & (extra == 2 ? 0x0F : 0x1F);
    for (int k = 1; k <= extra; ++k) ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    i += size_t(extra) + 1;
    const unsigned ks = UnicodeToKs(char16_t(ch));
    out += char(ks >> 8);
    out += char(ks & 0xFF);
  }
  return out;
}

inline std::string Johab(const std::string& utf8) {
  std::string text = Ks(utf8);
  ConvertHanCode(0, 1, reinterpret_cast<unsigned char*>(text.data()));
  return text;
}

// UTF-8 of KS bytes, for readable expectations.
inline std::string Utf8(const std::string& ks) {
  std::string out;
  AppendKsLineAsUtf8(out, reinterpret_cast<const unsigned char*>(ks.data()), int(ks.size()), false);
  return out;
}

// A document holding the text (KS unless told otherwise), unwrapped at 256 columns.
inline void SetText(TLumDocument& document, const std::string& text, int code = 0) {
  document.ReplaceText(text, "memory.txt", code);
}

// Points the program home at a folder for the life of the object.
class ProgramHomeAt {
 public:
  explicit ProgramHomeAt(const std::string& folder) { setenv("LUMORA_HOME", folder.c_str(), 1); }
  ~ProgramHomeAt() { unsetenv("LUMORA_HOME"); }
};

}  // namespace lumora::test
