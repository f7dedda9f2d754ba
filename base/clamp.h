// Clamping a value into a range that may be empty.
#pragma once
#include <algorithm>

namespace lumora {

// value limited to low .. high; when high is below low, low wins (std::clamp would be
// undefined there, and a window larger than the screen or a page longer than the text
// makes such a range).
template <typename T>
constexpr T ClampToRange(T value, T low, T high) {
  return std::max(low, std::min(value, high));
}

}  // namespace lumora
