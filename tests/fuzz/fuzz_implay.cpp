// The IMPlay song reader on arbitrary bytes.
#include <cstdint>
#include <string>

#include "engine/file_type.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text;
  lumora::ConvertIMPlayText(data, size, text);
  return 0;
}
