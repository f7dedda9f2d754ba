// Scroll steps move the window's pixels in place and draw only what comes into view. After any
// sequence of steps the window (read back from its backing store) must hold exactly what a
// second view, painted from scratch at the same place, shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "support/files.h"
#include "support/iconv_check.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// Korean prose in the KS code with CR LF, lines as the file has them (some wider than the view).
std::string KoreanProse(size_t lineCount) {
  lumora_test::TIconv iconv("CP949", "UTF-8");
  std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/ko-bash.txt");
  std::string text;
  size_t lines = 0;
  for (std::string line; lines < lineCount && std::getline(in, line); ++lines) text += iconv.Convert(line) + "\r\n";
  return text;
}

// What the window shows of the view's client area, as its backing store holds it.
QImage Shown(TLumView& view) {
  QApplication::processEvents();
  QWidget* client = view.viewport();
  const QPoint at = client->mapTo(view.window(), QPoint());
  const QPixmap grab =
      view.screen()->grabWindow(view.window()->winId(), at.x(), at.y(), client->width(), client->height());
  return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

struct TLook {
  const char* Name;
  int PutMode;
  int FontType;
  int LineSpace;
  int LeftGap;
  int TopGap;
  bool Selection;
  bool BoxBlock;
};

void PrintTo(const TLook& look, std::ostream* out) { *out << look.Name; }

class ScrollRepaintTest : public ::testing::TestWithParam<TLook> {
 protected:
  void SetUp() override {
    BitmapFont24 = false;
    LoadBitmapFonts("", "", "", "");
    SetHanjaFont("");
    path = folder.Write("prose.txt", KoreanProse(160));
    Configure(view);
    view.resize(640, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.LoadFromFile(QString::fromStdString(path)), 1);
    ASSERT_GT(view.LineCount(), 3 * view.PageLines);
    // The oracle: no frame or bars, so its client is the view's client, and taller, so that it
    // draws the rows a pixel offset brings in.
    Configure(fresh);
    fresh.SetBorderStyle(bsNone);
    fresh.SetScrollBars(ssNone);
    fresh.resize(view.viewport()->width(), view.viewport()->height() + 3 * view.LineHeight());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    ASSERT_EQ(fresh.LoadFromFile(QString::fromStdString(path)), 1);
    if (GetParam().Selection) {
      for (TLumView* each : {&view, &fresh}) {
        each->Doc.BlockStart = each->Doc.LineStart[3] + 4;
        each->Doc.BlockEnd = each->Doc.LineStart[30] + 10;
        each->Doc.BoxBlock = GetParam().BoxBlock;
      }
    }
    view.ShowText(0);
  }

  void Configure(TLumView& each) {
    const TLook& look = GetParam();
    each.SetWordWrap(wrNone);
    each.SetFontType(look.FontType);
    each.SetPutMode(look.PutMode);
    each.SetLineSpace(look.LineSpace);
    each.SetLeftGap(look.LeftGap);
    each.SetTopGap(look.TopGap);
  }

  // The view's client area as the oracle paints it from scratch at the view's place.
  QImage Expected() {
    const bool fast = GetParam().PutMode == pmFast;
    fresh.Doc.LeftCol = view.LeftCol();
    fresh.Doc.TopLine = view.TopLine();
    if (fast) fresh.DrawBackImage(view.TopLine());
    QImage page(fresh.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&page);
    fresh.PaintTo(painter);
    painter.end();
    // Fast mode's text has risen by the pixel steps; the top gap stays where it is.
    const int topGap = GetParam().TopGap, rise = fast ? view.PixelStep : 0;
    const QSize client = view.viewport()->size();
    QImage expected(client, QImage::Format_RGB32);
    QPainter out(&expected);
    out.drawImage(0, 0, page, 0, 0, client.width(), topGap);
    out.drawImage(0, topGap, page, 0, topGap + rise, client.width(), client.height() - topGap);
    return expected;
  }

  // Runs the steps one by one and compares the window with the oracle after each.
  void Check(const std::vector<std::pair<std::string, std::function<void()>>>& steps) {
    for (const auto& [name, step] : steps) {
      step();
      const QImage shown = Shown(view), expected = Expected();
      ASSERT_EQ(shown.size(), expected.size());
      int firstBadRow = -1;
      for (int y = 0; y < shown.height() && firstBadRow < 0; ++y)
        if (std::memcmp(shown.constScanLine(y), expected.constScanLine(y), size_t(shown.width()) * 4) != 0)
          firstBadRow = y;
      ASSERT_EQ(firstBadRow, -1) << "after " << name << " at top line " << view.TopLine() << ", pixel step "
                                 << view.PixelStep << ", left column " << view.LeftCol();
    }
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, Qt::Key(key), modifiers);
  }
  // Auto-scroll by pixels with the ticks given by hand.
  void StartPixelScroll() {
    view.SetScrollMode(smPixel);
    view.SetScrollTime(60000);
    view.SetAutoScroll(true);
  }
  void Ticks(int count) {
    for (int i = 0; i < count && view.AutoScroll(); ++i) view.OnScrollTimer();
  }

  test::TempFolder folder;
  std::string path;
  TLumView view, fresh;
};

TEST_P(ScrollRepaintTest, StepsShowWhatAFreshPaintShows) {
  const int lineHeight = view.LineHeight();
  Check({
      {"three lines down", [&] { Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_Down); }},
      {"a line up", [&] { Key(Qt::Key_Up); }},
      {"a page keeping its last line", [&] { view.VScrollBarScroll(3, 1); }},
      {"half a page down", [&] { Key(Qt::Key_End); }},
      {"half a page up", [&] { Key(Qt::Key_Home); }},
      {"the thumb dragged by two lines", [&] { view.VScrollBarScroll(5, view.TopLine() + 2); }},
      {"eight columns right", [&] { Key(Qt::Key_Right); }},
      {"one column right", [&] { Key(Qt::Key_Right, Qt::AltModifier); }},
      {"eight columns left", [&] { Key(Qt::Key_Left); }},
      {"five pixel ticks", [&] { StartPixelScroll(), Ticks(5); }},
      {"a line of pixel ticks", [&] { Ticks(lineHeight); }},
      // The timer's own ticks, 16 steps each, over several lines.
      {"frames of pixel steps at the fastest speed",
       [&] { view.SetScrollTime(1), QTest::qWait(150), view.SetScrollTime(60000); }},
      {"a whole repaint between ticks", [&] { view.Paint(); }},
      {"a line down while the stop is pending", [&] { view.SetAutoScroll(false), Key(Qt::Key_Down); }},
      {"the stopping tick", [&] { view.OnScrollTimer(); }},
      {"the end", [&] { Key(Qt::Key_End, Qt::ControlModifier); }},
      {"no line below the end", [&] { Key(Qt::Key_Down); }},
      {"two lines up from the end", [&] { Key(Qt::Key_Up), Key(Qt::Key_Up); }},
      {"pixel ticks near the end", [&] { StartPixelScroll(), Ticks(lineHeight + 7); }},
      {"pixel ticks until auto-scroll stops", [&] { Ticks(10 * lineHeight); }},
  });
  EXPECT_FALSE(view.AutoScroll());
}

INSTANTIATE_TEST_SUITE_P(Looks, ScrollRepaintTest,
                         ::testing::Values(TLook{"Normal", pmNormal, ftBitmap16, 0, 0, 0, false, false},
                                           TLook{"Fast", pmFast, ftBitmap16, 0, 0, 0, false, false},
                                           TLook{"NormalSpacedSelected", pmNormal, ftBitmap16, 5, 7, 5, true, false},
                                           TLook{"FastSpacedSelected", pmFast, ftBitmap16, 5, 7, 5, true, false},
                                           TLook{"FastWindowFontColumnBlock", pmFast, ftTrueType, 3, 11, 2, true, true},
                                           TLook{"NormalWindowFontSelected", pmNormal, ftTrueType, 2, 0, 9, true,
                                                 false}),
                         [](const ::testing::TestParamInfo<TLook>& info) { return std::string(info.param.Name); });

// A scroll step repaints only the strip that came into view, not the window.
TEST(ScrollRepaintAreaTest, AStepPaintsOnlyTheStripThatComesIn) {
  BitmapFont24 = false;
  LoadBitmapFonts("", "", "", "");
  test::TempFolder folder;
  const std::string path = folder.Write("prose.txt", KoreanProse(100));
  for (const int putMode : {pmNormal, pmFast}) {
    TLumView view;
    view.SetFontType(ftBitmap16);
    view.SetPutMode(putMode);
    view.SetLineSpace(4);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.LoadFromFile(QString::fromStdString(path)), 1);
    view.ShowText(0);
    QApplication::processEvents();
    QRegion painted;
    struct TPaintRecorder : QObject {
      QRegion* Painted;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) *Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
      }
    } recorder;
    recorder.Painted = &painted;
    view.viewport()->installEventFilter(&recorder);
    const QSize client = view.viewport()->size();
    const int lineHeight = view.LineHeight();

    QTest::keyClick(&view, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(painted, QRegion(0, client.height() - lineHeight, client.width(), lineHeight)) << putMode;
    painted = QRegion();
    QTest::keyClick(&view, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(painted, QRegion(0, 0, client.width(), lineHeight)) << putMode;
    if (putMode == pmFast) {
      view.SetScrollMode(smPixel);
      view.SetScrollTime(60000);
      view.SetAutoScroll(true);
      painted = QRegion();
      view.OnScrollTimer();
      QApplication::processEvents();
      EXPECT_EQ(painted, QRegion(0, client.height() - 1, client.width(), 1));
    }
    view.viewport()->removeEventFilter(&recorder);
  }
}

}  // namespace
}  // namespace lumora
