/*
 * Checks the head of a downloaded file; the size test runs first, so the magic comparison and the
 * zero search never read past the data.
 */
#include "update/program_file_check.h"

#include <algorithm>
#include <cstring>

namespace lumora {

bool LooksLikeProgramFile(const unsigned char* data, size_t size) {
  constexpr size_t kHeadBytes = 256;
  static const unsigned char kElfMagic[] = {0x7F, 'E', 'L', 'F'};
  return size >= kHeadBytes && std::memcmp(data, kElfMagic, sizeof kElfMagic) == 0 &&
         std::find(data, data + kHeadBytes, 0) != data + kHeadBytes;
}

}  // namespace lumora
