// Splitting a value into the items between delimiters.
#pragma once
#include <string>
#include <vector>

namespace lumora {

// The items between the delimiters; empty items (a run of delimiters, one at either end) are
// skipped.
std::vector<std::string> SplitSkippingEmpty(const std::string& text, char delimiter);

}  // namespace lumora
