/*
 * Gives a code identifier's Korean or English display name, or an empty string for out-of-range
 * values such as hcDetect.
 */
#include "engine/han_code.h"

namespace lumora {

const char* HanCodeName(int code, bool english) {
  static const char* const korean[kHanCodeCount] = {"완성형", "조합형", "ASCII", "혼합", "S-JIS"};
  static const char* const englishNames[kHanCodeCount] = {"KS", "KSSM", "ASCII", "Mix", "S-JIS"};
  if (code < 0 || code >= kHanCodeCount) return "";
  return english ? englishNames[code] : korean[code];
}

}  // namespace lumora
