// The first byte picks the byte under the pointer (one before and one past the line included),
// the rest is the line. The address must be the bytes of the line at the reported place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/url_detect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::vector<unsigned char> line(data + 1, data + size);  // exactly sized: no NUL after it
  const int lineLength = int(line.size());
  const int pointer = int(data[0]) % (lineLength + 2) - 1;
  int pos = pointer;
  int length = lineLength;
  int kind = -1;
  const std::string address = lumora::GetUrlString(pos, line.data(), length, kind);
  if (address.empty()) {
    if (kind != lumora::ukNone || pos != pointer || length != lineLength) std::abort();
    return 0;
  }
  if (kind < lumora::ukPrefix || kind > lumora::ukHost || pos < 0 || pos > pointer || length != int(address.size()) ||
      pos + length > lineLength ||
      address.compare(0, address.size(), reinterpret_cast<const char*>(line.data()) + pos, size_t(length)) != 0)
    std::abort();
  return 0;
}
