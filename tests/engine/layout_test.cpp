/*
 * Checks the layout helpers by worked cases: the wrap width each wrap mode yields, how many
 * columns and lines a page holds, and how GetStrPos maps between byte offsets and screen columns.
 */
#include "engine/layout.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(GetWordWrapSize, EveryMode) {
  TGridMetrics metrics;
  metrics.CharWidth = 8;
  EXPECT_EQ(256, GetWordWrapSize(wrNone, metrics, 100, 70));
  metrics.CharSpace = -3;
  // With no wrapping the width follows the pitch: a CharSpace of -3 narrows 8 to 5 and raises 256
  // to 409.
  EXPECT_EQ(409, GetWordWrapSize(wrNone, metrics, 100, 70));
  EXPECT_EQ(100, GetWordWrapSize(wrWindow, metrics, 100, 70));
  EXPECT_EQ(70, GetWordWrapSize(wrUser, metrics, 100, 70));
  // A user width of 0 or 1 still gives two columns, and the unknown mode 7 gives 80.
  EXPECT_EQ(2, GetWordWrapSize(wrUser, metrics, 100, 0));
  EXPECT_EQ(2, GetWordWrapSize(wrUser, metrics, 100, 1));
  EXPECT_EQ(80, GetWordWrapSize(7, metrics, 100, 70));
}

TEST(TGridMetrics, PageSize) {
  TGridMetrics metrics;
  metrics.CharWidth = 3;
  metrics.CharSpace = -3;  // a pitch of 0 counts as 1 for the page
  metrics.CharHeight = 16;
  metrics.LineSpace = 4;
  metrics.TopGap = 10;
  EXPECT_EQ(100, metrics.PageCols(100));
  // CharHeight 16, LineSpace 4 and TopGap 10 leave four whole lines in 95 pixels.
  EXPECT_EQ(4, metrics.PageLines(95));
}

TEST(GetStrPos, ConvertsBytesAndColumns) {
  const unsigned char hangulA[] = {0xB0, 0xA1, 'a', 0};
  const unsigned char tabbed[] = {'a', 'b', '\t', 'c', 0};
  struct Case {
    const unsigned char* text;
    int count, mode, expected;
  } cases[] = {
      {hangulA, 1, 2, 2}, {hangulA, 2, 2, 2}, {hangulA, 9, 2, 3},  // byte -> column
      {hangulA, 1, 4, 2}, {hangulA, 2, 4, 2}, {hangulA, 9, 4, 3},  // byte -> boundary
      {hangulA, 1, 3, 0}, {hangulA, 2, 3, 0}, {hangulA, 3, 3, 2},  // column -> byte
      {hangulA, 9, 3, 0}, {hangulA, 2, 0, 0}, {hangulA, 2, 1, 2}, {hangulA, 3, 0, 2},
      {hangulA, 3, 1, 3}, {hangulA, 0, 1, 0}, {tabbed, 3, 2, 4},  // c stands at column 4
      {tabbed, 4, 3, 2},                                          // column 4 is covered by the tab
  };
  for (const Case& c : cases) {
    // The last argument, 4, is the tab width: the tab at column 2 puts c of tabbed at column 4,
    // and a count inside the syllable B0A1 rounds to its end.
    EXPECT_EQ(c.expected, GetStrPos(c.text, 100, c.count, c.mode, 4)) << "count " << c.count << " mode " << c.mode;
  }
}

}  // namespace
}  // namespace lumora
