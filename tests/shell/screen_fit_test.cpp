// A window's saved bounds kept within the screen's available area, frame included.
#include <gtest/gtest.h>

#include "shell/screen_fit.h"

namespace lumora {
namespace {

TEST(FitWindowToArea, KeepsTheFramedWindowWithinTheArea) {
  const QRect area(0, 24, 800, 476);  // a panel takes the top 24 pixels
  const QMargins frame(2, 20, 2, 2);
  const QSize minimum(100, 80);
  struct TCase {
    const char* What;
    QRect Client, Fitted;
  };
  const TCase cases[] = {
      {"fits: unchanged", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
      {"too large: the area less the frame", QRect(50, 10, 1400, 900), QRect(2, 44, 796, 454)},
      {"over the right and bottom edges: moved back", QRect(700, 400, 300, 200), QRect(498, 298, 300, 200)},
      {"above and left of the area: moved in", QRect(-300, -50, 300, 200), QRect(2, 44, 300, 200)},
      {"on another part of a wide desktop: brought here", QRect(2000, 100, 300, 200), QRect(498, 100, 300, 200)},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Fitted, FitWindowToArea(c.Client, frame, area, minimum)) << c.What;
}

// A window that cannot be smaller than the area keeps its minimum and shows its top-left.
TEST(FitWindowToArea, AMinimumLargerThanTheAreaShowsTheTopLeft) {
  EXPECT_EQ(QRect(1, 21, 500, 400),
            FitWindowToArea(QRect(40, 40, 300, 200), QMargins(1, 21, 1, 1), QRect(0, 0, 320, 240), QSize(500, 400)));
}

}  // namespace
}  // namespace lumora
