#include "options/open_filter.h"

#include <vector>

#include "base/ascii_fold.h"
#include "base/split.h"

namespace lumora {

TFilterGrid SplitFilter(const std::string& filter) {
  TFilterGrid grid;
  const std::vector<std::string> pieces = SplitSkippingEmpty(filter.substr(0, 8191), '|');
  for (size_t piece = 0; piece < pieces.size() && piece < size_t(kFilterRows) * 2; ++piece)
    grid[piece / 2][piece % 2] = pieces[piece];
  return grid;
}

std::string JoinFilter(const TFilterGrid& grid) {
  std::string joined;
  int row = 0;
  for (; row < kFilterRows && !grid[size_t(row)][0].empty(); ++row) {
    if (row > 0) joined += '|';
    joined += grid[size_t(row)][0] + "|" + grid[size_t(row)][1];
  }
  if (row > 0 && row < kFilterRows) joined += '|';
  // Lower case as the system lowers KS text: single-byte letters only; a double-byte
  // character stays whole, whatever its trail byte looks like.
  for (size_t i = 0; i < joined.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(joined[i]);
    if (c >= 0x80 && i + 1 < joined.size() && joined[i + 1] != 0) ++i;
    else joined[i] = char(FoldAscii(c));
  }
  return joined;
}

}  // namespace lumora
