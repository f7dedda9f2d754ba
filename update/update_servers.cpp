#include "update/update_servers.h"

#include <cstdlib>

// Release builds name their own addresses; the defaults lie in a domain that never resolves,
// so a development build asks nobody.
#ifndef LUMORA_UPDATE_INF_URL
#define LUMORA_UPDATE_INF_URL "https://update.lumora.example/update.inf"
#endif
#ifndef LUMORA_UPDATE_FILE_URL
#define LUMORA_UPDATE_FILE_URL "https://update.lumora.example/lumora"
#endif

namespace lumora {
namespace {

QString FromEnvironmentOr(const char* name, const char* built) {
  const char* value = std::getenv(name);
  return QString::fromLocal8Bit(value && *value ? value : built);
}

}  // namespace

QString UpdateInfURL() { return FromEnvironmentOr("LUMORA_UPDATE_INF_URL", LUMORA_UPDATE_INF_URL); }

QString UpdateFileURL() { return FromEnvironmentOr("LUMORA_UPDATE_FILE_URL", LUMORA_UPDATE_FILE_URL); }

}  // namespace lumora
