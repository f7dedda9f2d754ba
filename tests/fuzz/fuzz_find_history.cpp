// The find history file and the line matcher on arbitrary bytes: a history read, added to
// and completed; the first bytes as a word searched in the rest under every mode.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "reading/find_history.h"
#include "reading/find_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  lumora::TFindHistory history;
  history.LoadText(bytes);
  const size_t split = size ? data[0] % 16 : 0;
  const std::string word = bytes.substr(std::min(size, size_t(1)), split);
  history.Complete(word);
  if (!word.empty()) {
    if (history.Add(word) != 0 || history.Items().size() > size_t(lumora::kFindHistoryMax)) abort();
  }

  const std::string line = bytes.substr(std::min(size, 1 + split));
  const auto* text = reinterpret_cast<const unsigned char*>(line.c_str());
  for (int mode = 0; mode < 4; ++mode) {
    const int found = lumora::FindInLine(reinterpret_cast<const unsigned char*>(word.data()), int(word.size()), text,
                                         int(line.size()), mode);
    if (found >= 0 && (found + word.size() > line.size() ||
                       ((mode & lumora::fmMatchCase) && line.compare(size_t(found), word.size(), word) != 0)))
      abort();
  }
  return 0;
}
