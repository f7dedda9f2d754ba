/*
 * Two readers of decimal text: ReadNumber is lenient and clamps to int, while ReadWholeNumber
 * requires the whole text to be a number.
 */
#include "base/read_number.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace lumora {

int ReadNumber(const char* text) {
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

bool ReadWholeNumber(const char* text, long& value) {
  // strtol sets errno only on overflow, so it is cleared first.
  errno = 0;
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  if (end == text || *end || errno == ERANGE) return false;
  value = number;
  return true;
}

}  // namespace lumora
