#include "engine/html_strip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Any bytes must convert without reading outside the input; the result always ends with the
// one LF and holds no NUL, since the pass stops at the first NUL.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = lumora::StripHtml(data, size);
  if (text.empty() || text.back() != '\n' || text.find('\0') != std::string::npos) std::abort();
  return 0;
}
