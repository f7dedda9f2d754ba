// A block marked with a real mouse drag on a KS document of real prose reaches the X11 primary
// selection as Unicode text, the same text Copy puts on the clipboard; xclip reads both back as
// another program would.
#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

QString Selection(const char* which) { return RunTool("xclip", {"-o", "-selection", which}); }

TEST(PrimarySelectionEndToEnd, AMouseDragFillsThePrimarySelection) {
  LUMORA_REQUIRE_DISPLAY();
  if (RunTool("sh", {"-c", "command -v xclip"}).isEmpty()) GTEST_SKIP() << "needs xclip";
  QFile prose(QStringLiteral(LUMORA_TEST_DATA "/prose/ko-apt.txt"));
  ASSERT_TRUE(prose.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(prose.readAll());
  const std::string ks = lumora_test::TIconv("CP949", "UTF-8").Convert(text.toStdString());
  ASSERT_FALSE(ks.empty());
  lumora::test::TempFolder folder;
  const std::string path = folder.Write("prose-ks.txt", ks);
  RunTool("sh", {"-c", "printf before | xclip -selection primary"});
  ASSERT_EQ(Selection("primary"), "before");

  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("prose-ks.txt"); }));
  Activate(window);
  const QRect area = SettledGeometry(window);
  const QPoint from = area.topLeft() + QPoint(60, area.height() / 3);
  const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
  ShiftDrag(from, to);  // Shift marks a block whatever the left button's own action is

  QString primary;
  ASSERT_TRUE(WaitFor([&] { return (primary = Selection("primary")) != "before"; }));
  EXPECT_GT(primary.size(), 20);
  EXPECT_TRUE(primary.contains(QRegularExpression("[가-힣]"))) << primary.toStdString();
  // Copy puts the very same text on the clipboard.
  PressKeys({"ctrl+c"});
  QString clipboard;
  WaitFor([&] { return (clipboard = Selection("clipboard")) == primary; });
  EXPECT_EQ(clipboard.toStdString(), primary.toStdString());
  QString lf = primary;
  EXPECT_TRUE(text.contains(lf.replace("\r\n", "\n"))) << primary.toStdString();
}

}  // namespace
}  // namespace lumora::e2e
