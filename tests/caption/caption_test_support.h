// Helpers of the caption tests: KS text written as UTF-8 in the source, and the fixtures.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "caption/caption_time.h"
#include "caption/lum_caption.h"
#include "engine/ks_unicode.h"

namespace lumora::test {

// The KS bytes of a UTF-8 text (ASCII stays as it is).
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

inline std::string CaptionFixture(const std::string& name) {
  return std::string(LUMORA_TEST_DATA) + "/caption/" + name;
}

// The list as (time, caption) pairs in key order.
inline std::vector<std::string> KeysOf(const TTarnHash& list) {
  std::vector<std::string> keys;
  for (int i = 0; i < list.Count(); ++i) keys.push_back(list.Key(i));
  return keys;
}

inline std::vector<std::string> ValuesOf(const TTarnHash& list) {
  std::vector<std::string> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.Value(i));
  return values;
}

using TEntries = std::vector<std::pair<long long, std::string>>;
inline TEntries Entries(const TTarnHash& list) {
  TEntries entries;
  for (int i = 0; i < list.Count(); ++i) entries.emplace_back(KeyNumber(list.Key(i)), list.Value(i));
  return entries;
}

}  // namespace lumora::test
