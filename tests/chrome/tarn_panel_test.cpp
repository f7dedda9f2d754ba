#include "chrome/tarn_panel.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(TarnPanelTest, DrawsBevelWidthNestedRectanglesOfSideColouredLines) {
  TTarnPanel panel;
  panel.resize(20, 12);
  panel.SetColor(Qt::gray);
  panel.SetBevelWidth(3);
  panel.SetLineTop(Qt::red);
  panel.SetLineBottom(Qt::green);
  panel.SetLineLeft(Qt::blue);
  panel.SetLineRight(Qt::yellow);
  const QImage image = panel.grab().toImage();
  const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(at(i, 6), QColor(Qt::blue)) << i;
    EXPECT_EQ(at(19 - i, 6), QColor(Qt::yellow)) << i;
    EXPECT_EQ(at(10, i), QColor(Qt::red)) << i;
    EXPECT_EQ(at(10, 11 - i), QColor(Qt::green)) << i;
    // Each line leaves out its end point: the top line owns the top-left corner, the right
    // line the top-right one, the bottom line both lower corners.
    EXPECT_EQ(at(i, i), QColor(Qt::red)) << i;
    EXPECT_EQ(at(19 - i, i), QColor(Qt::yellow)) << i;
    EXPECT_EQ(at(i, 11 - i), QColor(Qt::green)) << i;
    EXPECT_EQ(at(19 - i, 11 - i), QColor(Qt::green)) << i;
  }
  EXPECT_EQ(at(3, 6), QColor(Qt::gray));
  EXPECT_EQ(at(10, 3), QColor(Qt::gray));
}

TEST(TarnPanelTest, ChildrenLieInsideBorderAndBevel) {
  TTarnPanel panel;
  panel.SetBorderWidth(5);
  EXPECT_EQ(panel.contentsMargins(), QMargins(6, 6, 6, 6));
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(panel.contentsMargins(), QMargins(5, 5, 5, 5));
  panel.SetBevelWidth(0);  // out of range: ignored
  EXPECT_EQ(panel.BevelWidth(), 1);
}

TEST(TarnPanelTest, TColorIsBlueGreenRed) {
  EXPECT_EQ(TColorToQColor(14398596), QColor(132, 180, 219));
  EXPECT_EQ(TColorToQColor(8404992), QColor(0, 64, 128));
}

}  // namespace
}  // namespace lumora
