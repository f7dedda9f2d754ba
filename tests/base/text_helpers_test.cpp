#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascii_fold.h"
#include "base/clamp.h"
#include "base/split.h"

namespace lumora {
namespace {

using TItems = std::vector<std::string>;

TEST(SplitSkippingEmpty, SkipsRunsAndEnds) {
  EXPECT_EQ((TItems{"a", "b", "c"}), SplitSkippingEmpty("a;b;c", ';'));
  EXPECT_EQ((TItems{"a", "b"}), SplitSkippingEmpty(";;a;;;b;", ';'));
  EXPECT_EQ(TItems{}, SplitSkippingEmpty("", ';'));
  EXPECT_EQ(TItems{}, SplitSkippingEmpty(";;;", ';'));
  // Only the delimiter splits: KS bytes and other marks stay inside their item.
  EXPECT_EQ((TItems{"\xB9\xAE|x", "y z"}), SplitSkippingEmpty("\xB9\xAE|x,y z", ','));
}

TEST(AsciiFold, LettersOnly) {
  EXPECT_EQ("abc-xyz \xC1\xDA@[`{", LowerAscii("AbC-XYZ \xC1\xDA@[`{"));
  EXPECT_TRUE(SameTextFoldingAscii("HanFont", "hanfont"));
  EXPECT_FALSE(SameTextFoldingAscii("HanFont", "hanfonts"));
  // A byte beyond ASCII never matches its neighbour 0x20 away.
  EXPECT_FALSE(SameTextFoldingAscii("\xC1", "\xE1"));
  EXPECT_FALSE(SameFoldingAscii('@', '`'));
}

TEST(ClampToRange, LowWinsWhenTheRangeIsEmpty) {
  EXPECT_EQ(5, ClampToRange(5, 0, 10));
  EXPECT_EQ(0, ClampToRange(-3, 0, 10));
  EXPECT_EQ(10, ClampToRange(12, 0, 10));
  EXPECT_EQ(4, ClampToRange(7, 4, 2));  // a window larger than the screen: its left edge
  EXPECT_EQ(4, ClampToRange(1, 4, 2));
}

}  // namespace
}  // namespace lumora
