/*
 * Splits text into lines at CR, LF or CR LF; a final line end adds no empty line.
 */
#include "base/text_lines.h"

namespace lumora {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // A CR directly before LF is one line end, so "a\r\r\nb" gives "a", "", "b".
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

}  // namespace lumora
