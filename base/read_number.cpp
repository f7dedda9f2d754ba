#include "base/read_number.h"

#include <climits>
#include <cstdlib>

namespace lumora {

int ReadNumber(const char* text) {
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

}  // namespace lumora
