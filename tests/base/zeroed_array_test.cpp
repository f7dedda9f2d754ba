/*
 * Checks that a TZeroedArray of large, odd size reads zero to its last element and keeps writes
 * made at both ends.
 */
#include "base/zeroed_array.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora {
namespace {

TEST(ZeroedArray, StartsAsZerosToItsEndAndKeepsWhatIsWritten) {
  TZeroedArray<int> values(512003);
  ASSERT_EQ(512003u, values.size());
  EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](int value) { return value == 0; }));
  values[0] = 7;
  values[512002] = -1;
  EXPECT_EQ(7, values.data()[0]);
  EXPECT_EQ(-1, *(values.end() - 1));
}

}  // namespace
}  // namespace lumora
