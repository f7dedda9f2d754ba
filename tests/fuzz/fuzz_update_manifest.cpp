// The manifest of an update: any bytes. A manifest that parses has a version and a whole digest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "update/update_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto manifest = lumora::ParseUpdateManifest(std::string(reinterpret_cast<const char*>(data), size));
  if (manifest && (manifest->Version.empty() || manifest->Sha256.size() != 32)) std::abort();
  return 0;
}
