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

}  // namespace
}  // namespace lumora
