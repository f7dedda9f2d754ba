/*
 * Checks TMyTrayIcon on a platform without a notification area, where the tray-mode setting is
 * kept but no icon is shown. It also covers how tooltips are cut to a byte limit and how clicks
 * are routed. The tests call DoRightClick and DoLeftClick directly instead of clicking a real
 * icon. A right click opens PopupMenu at the cursor when one is set, and otherwise calls
 * OnRightClick. A left click calls OnClick.
 */
#include "chrome/my_tray_icon.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QMenu>
#include <QTest>

namespace lumora {
namespace {

TEST(MyTrayIconTest, WithoutANotificationAreaTheTrayModeKeepsANormalWindow) {
  ASSERT_FALSE(TMyTrayIcon::TrayAvailable());  // the offscreen platform has no tray
  TMyTrayIcon tray;
  tray.SetIcon(QIcon(QPixmap(16, 16)));
  tray.SetActive(true);
  EXPECT_TRUE(tray.Active());      // the setting stands ...
  EXPECT_FALSE(tray.IconShown());  // ... but the window must not hide into a tray
  tray.SetActive(false);
  EXPECT_FALSE(tray.IconShown());
}

// The cases show the counting: an ASCII letter counts one byte, a Hangul syllable two and the
// emoji two. So 40 syllables keep 31 (62 bytes). After one letter only 30 fit, because a 31st
// would reach 63. The emoji after 60 letters fits exactly, but after 61 it is dropped whole rather
// than split.
TEST(MyTrayIconTest, ToolTipIsCutAfterSixtyTwoBytesNeverInsideACharacter) {
  struct Case {
    QString tip;
    QString shown;
  };
  const QString hangul31 = QString(31, QChar(0xAC00));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x96");  // two UTF-16 units
  const Case cases[] = {
      {QString(70, 'a'), QString(62, 'a')},
      {QString(62, 'a'), QString(62, 'a')},
      {QString(40, QChar(0xAC00)), hangul31},
      {"a" + hangul31, "a" + QString(30, QChar(0xAC00))},
      {QString(60, 'a') + emoji + "b", QString(60, 'a') + emoji},
      {QString(61, 'a') + emoji, QString(61, 'a')},
      {QString(), QString()},
  };
  TMyTrayIcon tray;
  for (const Case& c : cases) {
    tray.SetToolTip(c.tip);
    EXPECT_EQ(tray.ToolTip(), c.shown) << c.tip.toStdString();
  }
}

TEST(MyTrayIconTest, RightClickShowsTheMenuAtTheMouseElseFiresTheHandler) {
  TMyTrayIcon tray;
  QCursor::setPos(300, 200);
  tray.DoRightClick();  // neither menu nor handler: nothing happens

  int rightClicks = 0;
  QPoint clickedAt;
  // The handler receives the button and the cursor's screen position, not a point local to any
  // widget.
  tray.OnRightClick = [&](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& at) {
    EXPECT_EQ(button, Qt::RightButton);
    clickedAt = at;
    ++rightClicks;
  };
  tray.DoRightClick();
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(clickedAt, QCursor::pos());

  QMenu menu;
  menu.addAction(QStringLiteral("열기"));
  tray.PopupMenu = &menu;
  // Once PopupMenu is set, it takes precedence and the handler is no longer called, which the
  // unchanged count below confirms.
  tray.DoRightClick();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.pos(), QCursor::pos());
  EXPECT_EQ(rightClicks, 1);
  menu.hide();
}

TEST(MyTrayIconTest, LeftClickFiresOnClick) {
  TMyTrayIcon tray;
  tray.DoLeftClick();  // no handler
  int clicks = 0;
  tray.OnClick = [&] { ++clicks; };
  tray.DoLeftClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lumora
