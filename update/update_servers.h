// The maker's update server: settings of the build. Release builds name their own addresses;
// the defaults lie in a domain that never resolves, so a development build asks nobody.
#pragma once

#ifndef LUMORA_UPDATE_INF_URL
#define LUMORA_UPDATE_INF_URL "https://update.lumora.example/update.inf"
#endif
#ifndef LUMORA_UPDATE_FILE_URL
#define LUMORA_UPDATE_FILE_URL "https://update.lumora.example/lumora"
#endif

namespace lumora {

inline constexpr char kUpdateInfURL[] = LUMORA_UPDATE_INF_URL;
inline constexpr char kUpdateFileURL[] = LUMORA_UPDATE_FILE_URL;

}  // namespace lumora
