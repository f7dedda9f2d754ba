// The layout record and the page-number tail.
#include <gtest/gtest.h>

#include <climits>

#include "print/print_layout.h"

namespace lumora {
namespace {

// Worked by hand: at 100 % (scale 3) a 9 x 20 cell is 27 x 60 printer pixels; two columns
// lose 4 x 15 pixels of margin across, and the margins (2 x 60) and the head and tail gaps
// (2 x 30) 180 pixels down. A page one pixel short of a whole cell loses that cell.
TEST(PrintLayout, CountsTheWholeCellsOfThePage) {
  struct Case {
    int width, height, columns, scale;
    bool headAndTail;
    int lineChars, rows, bodyRows, columnChars, lineWidth, screenLineWidth, screenColumnHeight;
  };
  const Case cases[] = {
      {2490, 3480, 2, 3, true, 90, 55, 53, 45, 2430, 810, 1100},
      {2489, 3479, 2, 3, true, 89, 54, 52, 44, 2403, 801, 1080},
      {100, 1000, 1, 1, false, 10, 48, 48, 10, 90, 90, 960},  // margins 2 x 5 across, 2 x 20 down
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.width << " x " << t.height);
    TPrintChoices c;
    c.CharW = 8;
    c.CharH = 16;
    c.CharSpace = 1;
    c.LineSpace = 4;
    c.Columns = t.columns;
    c.Scale = t.scale;
    c.Head = c.Tail = t.headAndTail;
    const TPrintLayout l = ComputeLayout(c, t.width, t.height);
    EXPECT_EQ(9, l.CellW);
    EXPECT_EQ(20, l.CellH);
    EXPECT_EQ(9 * t.scale, l.DevCellW);
    EXPECT_EQ(20 * t.scale, l.DevCellH);
    EXPECT_EQ(t.lineChars, l.LineChars);
    EXPECT_EQ(t.rows, l.Rows);
    EXPECT_EQ(t.bodyRows, l.BodyRows);
    EXPECT_EQ(t.columnChars, l.ColumnChars());
    EXPECT_EQ(t.lineWidth, l.LineWidth);
    EXPECT_EQ(t.screenLineWidth, l.ScreenLineWidth);
    EXPECT_EQ(t.screenColumnHeight, l.ScreenColumnHeight);
    EXPECT_EQ(t.headAndTail ? 2 : 0, l.TailKind);
  }
}

TEST(PrintLayout, PagesRoundUp) {
  TPrintChoices c;
  const TPrintLayout l = ComputeLayout(c, 2490, 3480);
  const int perPage = l.BodyRows * 2;  // two columns
  ASSERT_GT(perPage, 0);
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
