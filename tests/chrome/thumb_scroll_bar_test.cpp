#include "chrome/thumb_scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace lumora {
namespace {

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// A tall bar over a long document: a line moves the value by one, the thumb by a pixel only
// every few hundred.
class ThumbScrollBarTest : public ::testing::Test {
 protected:
  ThumbScrollBarTest() : bar(Qt::Vertical, &window) {
    window.resize(40, 620);
    bar.setGeometry(10, 10, 16, 600);
    bar.setRange(0, 100000);
    bar.setPageStep(40);
    bar.installEventFilter(&counter);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }

  // Whether setting the value repainted the bar.
  bool Repaints(int value) {
    const int before = counter.Paints;
    bar.setValue(value);
    QApplication::processEvents();
    return counter.Paints != before;
  }

  QWidget window;
  TThumbScrollBar bar;
  TPaintCounter counter;
};

TEST_F(ThumbScrollBarTest, AValueChangeRepaintsOnlyWhenTheThumbMovesOrAnEndIsLeftOrReached) {
  const struct {
    int value;
    bool repaints;
  } steps[] = {
      {1, true},                       // leaves the top: an arrow may change
      {2, false},                      // the thumb stays on its pixel
      {3, false},     {50000, true},   // the thumb moves
      {50001, false}, {100000, true},  // the bottom
      {99999, true},                   // leaves the bottom
      {0, true},                       // the top
  };
  for (const auto& step : steps) EXPECT_EQ(Repaints(step.value), step.repaints) << "value " << step.value;
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ThumbScrollBarTest, AfterLinesThatDidNotRepaintTheWindowShowsTheBarAsItIs) {
  // Line by line, as auto-scroll moves it, past several moves of the thumb.
  for (int value = 1; value <= 2000; ++value) {
    bar.setValue(value);
    if (value % 16 == 0) QApplication::processEvents();
  }
  QApplication::processEvents();
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage().copy(bar.geometry());
  const QImage fresh = bar.grab().toImage();
  ASSERT_EQ(shown.size(), fresh.size());
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace lumora
