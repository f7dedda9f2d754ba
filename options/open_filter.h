// The open dialog's filter ("Filter" of section "Extension") as the options dialog shows it:
// a grid of descriptions and patterns.
#pragma once
#include <array>
#include <string>

namespace lumora {

// The open dialog's filter in the grid: 19 rows of description and pattern.
constexpr int kFilterRows = 19;
using TFilterRow = std::array<std::string, 2>;
using TFilterGrid = std::array<TFilterRow, kFilterRows>;

// FillFilterGrid: the filter (its first 8,191 bytes) split at "|", empty pieces skipped, in
// pairs into the rows; pairs beyond the last row are dropped.
TFilterGrid SplitFilter(const std::string& filter);
// StoreFilterGrid: the rows up to the first without a description as "d|p|d|p", one more "|"
// when an empty row ended the walk, ASCII letters lowered (KS double-byte characters stay).
std::string JoinFilter(const TFilterGrid& grid);

}  // namespace lumora
