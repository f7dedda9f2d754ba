// The maker's update server. The addresses are settings of the build; an environment variable
// of the same name overrides one at run time, so that a test or a tester can point the program
// at a local server without rebuilding it. Whatever the address, the download must carry the
// publisher's signature, whose key no environment can change.
#pragma once
#include <QString>

namespace lumora {

// The information file, "update.inf" (LUMORA_UPDATE_INF_URL).
QString UpdateInfURL();
// The new program file; its signed manifest lies beside it (LUMORA_UPDATE_FILE_URL).
QString UpdateFileURL();

}  // namespace lumora
