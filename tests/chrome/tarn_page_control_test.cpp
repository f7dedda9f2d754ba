/*
 * Checks TTarnPageControl, a tab widget whose OnChange fires only when the current page really
 * changes, whether from code or from a tab click. LumDrawTab paints a single tab into any painter,
 * and it is called directly here so that icon placement can be checked pixel by pixel in a plain
 * image. The last test renders the whole control with tabs on either side.
 */
#include "chrome/tarn_page_control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace lumora {
namespace {

QIcon RedIcon() {
  QPixmap red(16, 16);
  red.fill(Qt::red);
  return QIcon(red);
}

TEST(TarnPageControlTest, OnChangeFiresForEveryRealChangeOfPage) {
  TTarnPageControl control;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  auto* first = new QLabel(QStringLiteral("1"));
  auto* second = new QLabel(QStringLiteral("2"));
  auto* third = new QLabel(QStringLiteral("3"));
  control.addTab(first, QStringLiteral("일반"));
  control.addTab(second, QStringLiteral("마우스"));
  control.addTab(third, QStringLiteral("즐겨찾기"));
  // Adding the first tab makes it current, but that does not count as a change.
  EXPECT_EQ(changes, 0);  // the first page arriving is no change
  control.SetActivePage(second);
  EXPECT_EQ(control.ActivePage(), second);
  EXPECT_EQ(changes, 1);
  control.SetActivePage(second);
  QLabel stranger;
  // Passing the current page, or a widget that is not one of the pages, leaves the page and the
  // count unchanged.
  control.SetActivePage(&stranger);
  EXPECT_EQ(control.ActivePage(), second);
  EXPECT_EQ(changes, 1);
  // The user's pick counts too, and code may then go back to a page it set before.
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  QTest::mouseClick(control.tabBar(), Qt::LeftButton, {}, control.tabBar()->tabRect(2).center());
  EXPECT_EQ(control.ActivePage(), third);
  EXPECT_EQ(changes, 2);
  control.SetActivePage(second);
  EXPECT_EQ(changes, 3);
  // Deleting a page widget removes its tab, and the control then shows another page without
  // calling OnChange.
  delete second;  // removing the active page is no change either
  EXPECT_EQ(changes, 3);
}

TEST(TarnPageControlTest, TabIconSitsBeforeTheCaptionAndOnlyWhenThePageHasOne) {
  struct Case {
    bool active;
    QTabWidget::TabPosition position;
    QPoint icon;  // top-left of the icon relative to the tab's rectangle
  };
  // Icon offsets from the tab's corner: active tabs use (4, 2) on both sides. Inactive tabs use
  // (1, 2) at the top and (1, -1) at the bottom, one row above the given rectangle.
  const Case cases[] = {
      {true, QTabWidget::North, {4, 2}},
      {false, QTabWidget::North, {1, 2}},
      {true, QTabWidget::South, {4, 2}},
      {false, QTabWidget::South, {1, -1}},
  };
  for (const Case& c : cases) {
    TTarnPageControl control;
    control.setTabPosition(c.position);
    control.addTab(new QLabel, RedIcon(), QStringLiteral("아이콘"));
    control.addTab(new QLabel, QStringLiteral("없음"));
    QImage image(200, 60, QImage::Format_RGB32);
    for (int index = 0; index < 2; ++index) {
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setBrush(Qt::white);
      const QRect tab(20, 20, 120, 24);
      control.LumDrawTab(painter, index, tab, c.active);
      painter.end();
      const QPoint corner = tab.topLeft() + c.icon;
      if (index == 0) {
        EXPECT_EQ(QColor(image.pixel(corner)), QColor(Qt::red)) << c.active << c.position;
        // A red pixel at the expected corner with a non-red pixel diagonally before it shows the
        // icon starts exactly there, not further up or left.
        EXPECT_NE(QColor(image.pixel(corner - QPoint(1, 1))), QColor(Qt::red)) << c.active << c.position;
      } else {
        // The second tab has no icon, so no red should appear where one would be drawn.
        EXPECT_NE(QColor(image.pixel(corner + QPoint(4, 4))), QColor(Qt::red));
      }
    }
  }
}

TEST(TarnPageControlTest, PaintsItsTabsWithAndWithoutIcons) {
  TTarnPageControl control;
  // Tabs are not cleared between passes, so the South pass paints four tabs, two with icons.
  for (auto position : {QTabWidget::North, QTabWidget::South}) {
    control.setTabPosition(position);
    control.addTab(new QLabel, RedIcon(), QStringLiteral("Font"));
    control.addTab(new QLabel, QStringLiteral("Mouse"));
    control.resize(300, 200);
    EXPECT_FALSE(control.grab().isNull());
  }
}

}  // namespace
}  // namespace lumora
