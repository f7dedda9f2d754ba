/*
 * Checks two number readers against tables. ReadNumber reads like atol: it skips leading spaces,
 * stops at the first non-digit and pins overflow to the int limits. ReadWholeNumber succeeds only
 * when the text is a number to its last byte.
 */
#include "base/read_number.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ReadNumber, LikeAtol) {
  struct TCase {
    const char* Text;
    int Value;
  } cases[] = {{"12", 12},
               {"  -7x", -7},
               {"+3", 3},
               {"xyz", 0},
               {"", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const TCase& c : cases) EXPECT_EQ(ReadNumber(c.Text), c.Value) << c.Text;
}

TEST(ReadWholeNumber, DigitsToTheEndOrNothing) {
  struct TCase {
    const char* Text;
    bool Whole;
    long Value;
  } cases[] = {{"12", true, 12}, {" -7", true, -7}, {"+3", true, 3},   {"7x", false, 99},
               {"", false, 99},  {"-", false, 99},  {"1 ", false, 99}, {"99999999999999999999", false, 99}};
  for (const TCase& c : cases) {
    // 99 is a sentinel, so every failing case must hand it back unchanged.
    long value = 99;
    EXPECT_EQ(c.Whole, ReadWholeNumber(c.Text, value)) << c.Text;
    EXPECT_EQ(c.Value, value) << c.Text;
  }
}

}  // namespace
}  // namespace lumora
