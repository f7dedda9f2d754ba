// The lines of an update information file: any bytes, any name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "update/update_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first line names the entry to look for; the rest is the file.
  const size_t split = bytes.find('\n');
  const std::string name = split == std::string::npos ? "Lumora" : bytes.substr(0, split);
  const std::string value = lumora::InfValue(bytes, name);
  lumora::IsNewerVersion(value, "Lumora 2.47 p2");
  return 0;
}
