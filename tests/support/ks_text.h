// KS text written as UTF-8 in a test's source, and back for readable expectations.
#pragma once
#include <string>

#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/ks_unicode.h"

namespace lumora::test {

// The KS bytes of a UTF-8 text (ASCII stays as it is; Basic Multilingual Plane only).
inline std::string Ks(const std::string& utf8) {
  std::string ks;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      ks += char(lead);
      ++i;
      continue;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t ch = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    i += size_t(extra) + 1;
    const unsigned code = UnicodeToKs(char16_t(ch));
    ks += char(code >> 8);
    ks += char(code & 0xFF);
  }
  return ks;
}

inline std::string Johab(const std::string& utf8) {
  std::string text = Ks(utf8);
  ConvertHanCode(hcKS, hcJohab, reinterpret_cast<unsigned char*>(text.data()));
  return text;
}

// UTF-8 of KS bytes.
inline std::string Utf8(const std::string& ks) {
  std::string out;
  AppendKsLineAsUtf8(out, reinterpret_cast<const unsigned char*>(ks.data()), int(ks.size()), false);
  return out;
}

}  // namespace lumora::test
