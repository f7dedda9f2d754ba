// Helpers of the caption tests: KS text (support/ks_text.h) and the fixtures.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "caption/caption_time.h"
#include "caption/lum_caption.h"
#include "support/ks_text.h"

namespace lumora::test {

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
