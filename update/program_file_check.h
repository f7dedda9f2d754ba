// What a downloaded program file must look like before its signature is even looked at.
#pragma once
#include <cstddef>

namespace lumora {

// At least 256 bytes, the ELF magic at the start and a zero byte among the first 256 bytes
// (an HTML error page has none).
bool LooksLikeProgramFile(const unsigned char* data, size_t size);

}  // namespace lumora
