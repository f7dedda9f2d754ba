// The layout record and the page-number tail.
#include <gtest/gtest.h>

#include <climits>

#include "print/print_layout.h"

namespace lumora {
namespace {

TEST(PrintLayout, FollowsTheCellArithmetic) {
  TPrintChoices c;  // 100 % (3), 2 columns, margins 5 and 20, head and page number
  c.CharW = 8;
  c.CharH = 16;
  c.CharSpace = 1;
  c.LineSpace = 4;
  const TPrintLayout l = ComputeLayout(c, 2480, 3508);
  EXPECT_EQ(9, l.CellW);
  EXPECT_EQ(20, l.CellH);
  EXPECT_EQ(27, l.DevCellW);
  EXPECT_EQ(60, l.DevCellH);
  EXPECT_EQ((2480 - 2 * 2 * 5 * 3) / 27, l.LineChars);
  EXPECT_EQ((3508 - 2 * 20 * 3 - 60) / 60, l.Rows);
  EXPECT_EQ(l.Rows - 2, l.BodyRows);
  EXPECT_EQ(l.LineChars * 27, l.LineWidth);
  EXPECT_EQ(l.LineChars * 9, l.ScreenLineWidth);
  EXPECT_EQ(l.Rows * 20, l.ScreenColumnHeight);
  EXPECT_EQ(2, l.TailKind);
  EXPECT_EQ(l.LineChars / 2, l.ColumnChars());

  // Pages round up; an exact multiple adds no page.
  const int perPage = l.BodyRows * 2;
  EXPECT_EQ(0, PageCount(l, 0));
  EXPECT_EQ(1, PageCount(l, 1));
  EXPECT_EQ(3, PageCount(l, 3 * perPage));
  EXPECT_EQ(4, PageCount(l, 3 * perPage + 1));
}

TEST(PrintLayout, HeadAndTailEachTakeALineAndTheGap) {
  TPrintChoices c;
  c.Head = c.Tail = false;
  const TPrintLayout none = ComputeLayout(c, 2480, 3508);
  EXPECT_EQ(0, none.TailKind);
  EXPECT_EQ(none.Rows, none.BodyRows);
  c.Head = true;
  const TPrintLayout head = ComputeLayout(c, 2480, 3508);
  EXPECT_EQ((3508 - 120 - 30) / 48 - 1, head.BodyRows);
  c.Tail = c.TailIsText = true;
  EXPECT_EQ(1, ComputeLayout(c, 2480, 3508).TailKind);
}

TEST(PrintLayout, NoLineOrNoColumnIsNoPage) {
  const struct {
    int marginX, marginY, columns, scale;
  } cases[] = {
      {5, 600, 2, 3},       // no body row
      {400, 20, 2, 3},      // no character column
      {5, 20, 4, 0},        // no size item: no cell
      {INT_MAX, 20, 4, 4},  // sums beyond int
      {INT_MIN, 20, 4, 4},  // a line wider than a view wraps
      {5, INT_MAX, 1, 1},   // rows below the range of int
  };
  for (const auto& k : cases) {
    TPrintChoices c;
    c.MarginX = k.marginX;
    c.MarginY = k.marginY;
    c.Columns = k.columns;
    c.Scale = k.scale;
    const TPrintLayout l = ComputeLayout(c, 2480, 3508);
    EXPECT_FALSE(l.Valid()) << k.marginX << " " << k.marginY;
    EXPECT_EQ(0, PageCount(l, 1000));
    EXPECT_EQ(0, l.ColumnChars());
  }
}

TEST(PrintLayout, PageNumberTailIsCentredOverTheColumns) {
  EXPECT_EQ("     - 2 / 3 - ", PageNumberTail(2, 3, 20));  // (20 - 10) / 2 blanks
  EXPECT_EQ("    - 12 / 300 - ", PageNumberTail(12, 300, 22));
  EXPECT_EQ("- 1 / 1 - ", PageNumberTail(1, 1, 3));  // no room: no blanks
}

}  // namespace
}  // namespace lumora
