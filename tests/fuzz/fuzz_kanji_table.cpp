// Parses arbitrary bytes as "Kanji.tbl" and, when they form a table, converts the same bytes
// as text through it in both directions.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/kanji_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const auto table = lumora::TKanjiTable::Parse(data, size);
  if (!table) return 0;
  std::vector<unsigned char> text(data, data + size);
  text.push_back(0);
  const int limit = size > 16 ? int(data[16]) - 64 : -1;  // negative: no limit
  table->ShiftJisToHan(data[0] & 1, text.data(), limit);
  table->HanToShiftJis(data[1] % 3, text.data(), limit);
  table->HoldsShiftJis(size > 2 ? unsigned(data[2]) << 8 | data[size - 1] : 0);
  return 0;
}
