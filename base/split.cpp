/*
 * Splits text at each delimiter and drops empty pieces: "a;;b;" gives "a" and "b", and empty text
 * gives none.
 */
#include "base/split.h"

namespace lumora {

std::vector<std::string> SplitSkippingEmpty(const std::string& text, char delimiter) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(delimiter, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

}  // namespace lumora
