/*
 * Tests of TTransparentButton and TButtonGlyph: how a glyph strip splits into frames, which frame
 * is drawn, and how the button paints at rest, under the mouse, pressed, held down and disabled.
 * The fixture shows a 20 x 20 button at (10, 10) in a window so QTest mouse and key events reach
 * it, and reads the button's pixels through grab(). The expectations show each glyph drawn with
 * its ink at 4..15 and moved one pixel down and right when pressed.
 */
#include "chrome/transparent_button.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cstdlib>

#include "chrome/tool_icons.h"

namespace lumora {
namespace {

// A glyph of frames of 16 x 16, each filled with its colour on a transparent ground.
QPixmap Glyph(std::initializer_list<QColor> frames) {
  // Each frame is 16 wide and gets a 12 x 12 block at offset 2, so one frame's ink covers 2..13
  // inside its own cell.
  QImage image(16 * static_cast<int>(frames.size()), 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  int x = 0;
  for (const QColor& colour : frames) {
    painter.fillRect(x + 2, 2, 12, 12, colour);
    x += 16;
  }
  painter.end();
  return QPixmap::fromImage(image);
}

// A 20 x 20 tool-bar button with a glyph, shown in a window so that the mouse reaches it.
class TransparentButtonTest : public ::testing::Test {
 protected:
  // The window must be exposed before any test, or mouse events and grabs would not reach a shown
  // widget.
  TransparentButtonTest() : button(&window) {
    window.resize(100, 60);
    button.setGeometry(10, 10, 20, 20);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The button's pixels over the window's ground.
  QRgb At(int x, int y) { return button.grab().toImage().pixel(x, y); }
  // (10, 10) lies inside the glyph's ink, which covers 4..15 both ways.
  QRgb Centre() { return At(10, 10); }
  QRgb Colour(QPalette::ColorRole role) const { return button.palette().color(role).rgb(); }
  void Hover() { QTest::mouseMove(&button, QPoint(10, 10)); }
  // (80, 50) is in the window but outside the button's 10..29 span.
  void Leave() { QTest::mouseMove(&window, QPoint(80, 50)); }

  QWidget window;
  TTransparentButton button;
};

// From the cases: 64 x 16 splits into four frames, while 80 x 16, which would be five, gives one;
// 20 x 16, not a whole multiple, and sizes with a zero side keep the current count.
TEST_F(TransparentButtonTest, GlyphFramesFollowTheGlyphsShape) {
  struct Case {
    QSize size;
    int current;
    int frames;
  };
  const Case cases[] = {
      {{64, 16}, 1, 4}, {{80, 16}, 2, 1}, {{32, 16}, 1, 2}, {{16, 16}, 3, 1},
      {{20, 16}, 3, 3}, {{0, 16}, 2, 2},  {{16, 0}, 2, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(TButtonGlyph::FramesOf(c.size, c.current), c.frames) << c.size.width();
  button.SetGlyph(Glyph({Qt::red, Qt::green, Qt::blue, Qt::black}));
  EXPECT_EQ(button.NumGlyphs(), 4);
  button.SetGlyph(QPixmap(80, 16));
  EXPECT_EQ(button.NumGlyphs(), 1);
  // Five frames is out of range, so the count stays at 1.
  button.SetNumGlyphs(5);  // out of range
  EXPECT_EQ(button.NumGlyphs(), 1);
}

TEST_F(TransparentButtonTest, ToolBarButtonIsGreyUntilHoveredAndRaisedUnderTheMouse) {
  button.SetGlyph(Glyph({QColor(200, 100, 50)}));
  // Weights 30/59/11 give (6000 + 5900 + 550) / 100 = 124.
  const int grey = (30 * 200 + 59 * 100 + 11 * 50) / 100;
  EXPECT_EQ(Centre(), qRgb(grey, grey, grey));
  EXPECT_EQ(At(0, 0), Colour(QPalette::Window));  // no frame at rest
  Hover();
  ASSERT_TRUE(button.MouseOver());
  EXPECT_EQ(Centre(), qRgb(200, 100, 50));
  // Raised under the mouse: light at the top-left edge, dark at the bottom-right.
  EXPECT_EQ(At(0, 0), Colour(QPalette::Light));
  EXPECT_EQ(At(19, 19), Colour(QPalette::Dark));
  Leave();
  EXPECT_FALSE(button.MouseOver());
  EXPECT_EQ(Centre(), qRgb(grey, grey, grey));
  // Without auto-grey the glyph keeps its colours even at rest.
  button.SetAutoGray(false);  // the update button
  EXPECT_EQ(Centre(), qRgb(200, 100, 50));
}

// Pressing sinks the frame and moves the ink from 4 to 5, so (4, 4) shows the ground and (5, 5)
// the glyph.
TEST_F(TransparentButtonTest, PressedAndDownAreSunkenAndShiftTheGlyph) {
  button.SetGlyph(Glyph({Qt::red}));
  button.SetAutoGray(false);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  Hover();
  EXPECT_EQ(At(3, 3), Colour(QPalette::Window));  // the glyph starts at (4, 4)
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(button.Pressed());
  EXPECT_EQ(At(0, 0), Colour(QPalette::Dark));
  EXPECT_EQ(At(4, 4), Colour(QPalette::Window));
  EXPECT_EQ(At(5, 5), QColor(Qt::red).rgb());
  // Leaving while pressed lets the button up, coming back presses it again.
  QTest::mouseMove(&button, QPoint(40, 10));
  EXPECT_FALSE(button.Pressed());
  QTest::mouseMove(&button, QPoint(10, 10));
  EXPECT_TRUE(button.Pressed());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(button.Pressed());
  // Only the release inside the button counts as a click.
  EXPECT_EQ(clicks, 1);
  // A held-down button stays sunken, and a click does not lift it.
  button.SetStayDown(true);  // the block button
  EXPECT_TRUE(button.Pressed());
  EXPECT_EQ(At(0, 0), Colour(QPalette::Dark));
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(button.Pressed());
  // Without the pressed offset the ink is back at (4, 4), though the button is still down.
  button.SetShowPressed(false);
  EXPECT_EQ(At(4, 4), QColor(Qt::red).rgb());
}

// Frame 0 is drawn normally, frame 1 when disabled and frame 2 when pressed; a two-frame glyph
// still takes frame 1 when disabled.
TEST_F(TransparentButtonTest, FramesChooseTheDisabledAndPressedPictures) {
  button.SetGlyph(Glyph({Qt::red, Qt::green, Qt::blue}));
  button.SetAutoGray(false);
  button.SetShowPressed(false);
  EXPECT_EQ(Centre(), QColor(Qt::red).rgb());
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(Centre(), QColor(Qt::blue).rgb());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
  button.setEnabled(false);
  EXPECT_EQ(Centre(), QColor(Qt::green).rgb());
  button.SetGlyph(Glyph({Qt::red, Qt::green}));
  EXPECT_EQ(Centre(), QColor(Qt::green).rgb());
}

TEST_F(TransparentButtonTest, DisabledOneFrameGlyphIsEmbossed) {
  button.SetGlyph(Glyph({Qt::red}));
  Hover();
  button.setEnabled(false);
  // Disabling drops both the hover state set just before and any press.
  EXPECT_FALSE(button.MouseOver());
  EXPECT_FALSE(button.Pressed());
  // The shape (4..15) in the shadow colour over its highlight copy one pixel down and right.
  EXPECT_EQ(Centre(), Colour(QPalette::Dark));
  // (16, 16) lies just beyond the shape's end at 15, so only the highlight copy reaches it.
  EXPECT_EQ(At(16, 16), Colour(QPalette::Light));
  EXPECT_EQ(At(3, 3), Colour(QPalette::Window));
}

// On a screen of 1.5 or 2 device pixels a pixel, the disabled tool-bar glyph (the embossed
// shape of the one-frame glyph made at that density) covers the place of the enabled one.
TEST_F(TransparentButtonTest, DisabledGlyphKeepsTheEnabledGeometryOnDenseScreens) {
  const auto inkBox = [&](qreal ratio) {
    QImage image(button.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Inside the frame the button raises under the mouse.
    const int border = int(ratio + 0.5);
    QRect box;
    for (int y = border; y < image.height() - border; ++y)
      for (int x = border; x < image.width() - border; ++x)
        if (qAlpha(image.pixel(x, y)) > 0 && image.pixel(x, y) != button.palette().color(QPalette::Window).rgba())
          box |= QRect(x, y, 1, 1);
    return box;
  };
  for (const qreal ratio : {1.5, 2.0}) {
    button.SetGlyph(ToolGlyph(tgCopy, 16, ratio));
    button.setEnabled(true);
    const QRect enabled = inkBox(ratio);
    button.setEnabled(false);
    const QRect disabled = inkBox(ratio);
    ASSERT_FALSE(enabled.isEmpty());
    // The same shape (give or take the smoothed edge pixel), its highlight copy one pixel
    // down and right.
    const int shift = int(ratio + 0.5);
    // Left and top must agree within a pixel, while right and bottom reach further by the
    // highlight's shift.
    EXPECT_LE(std::abs(disabled.left() - enabled.left()), 1) << ratio;
    EXPECT_LE(std::abs(disabled.top() - enabled.top()), 1) << ratio;
    EXPECT_LE(std::abs(disabled.right() - enabled.right() - shift), 1) << ratio;
    EXPECT_LE(std::abs(disabled.bottom() - enabled.bottom() - shift), 1) << ratio;
  }
}

// The image has no alpha and its bottom-left pixel is magenta, so every magenta pixel turns
// transparent; blue survives, and white is left out of the embossed shape.
TEST_F(TransparentButtonTest, GlyphWithoutAlphaTakesItsBottomLeftColourAsTransparent) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) image.setPixel(x, y, x < 8 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
  TButtonGlyph glyph;
  glyph.Assign(QPixmap::fromImage(image), 1);
  const QImage frame = glyph.Frame(0).toImage();
  EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
  EXPECT_EQ(frame.pixel(9, 9), qRgb(0, 0, 255));
  EXPECT_EQ(glyph.Grey().toImage().pixel(9, 9), qRgb(28, 28, 28));  // 11 * 255 / 100
  // The embossed shape leaves out the background and the white pixels.
  const QImage shape = glyph.Shape().toImage();
  EXPECT_EQ(shape.pixelIndex(9, 9), 1);
  EXPECT_EQ(shape.pixelIndex(5, 5), 0);
  EXPECT_EQ(shape.pixelIndex(0, 0), 0);
}

// Each frame style, alignment and wrap setting is painted both up and held down; transparency is
// flipped with wrap so both values are covered.
TEST_F(TransparentButtonTest, EveryFrameStyleAndCaptionPlacementPaints) {
  button.resize(60, 40);
  button.SetGlyph(Glyph({Qt::red}));
  button.SetCaption(QStringLiteral("열기(&O)"));
  for (int style = fsRegular; style <= fsMono; ++style) {
    button.SetFrameStyle(static_cast<TFrameStyle>(style));
    for (int align = ttaTopLeft; align <= ttaCenter; ++align) {
      button.SetTextAlign(static_cast<TTextAlign>(align));
      for (bool wrap : {false, true}) {
        button.SetWordWrap(wrap);
        button.SetTransparent(!wrap);
        EXPECT_FALSE(button.grab().isNull());
        button.SetStayDown(true);
        EXPECT_FALSE(button.grab().isNull());
        button.SetStayDown(false);
      }
    }
  }
  button.SetFrameStyle(fsRegular);
  // The regular style draws a black outer line with a light line just inside it.
  EXPECT_EQ(At(0, 0), QColor(Qt::black).rgb());
  EXPECT_EQ(At(1, 1), Colour(QPalette::Light));
}

// The "&O" in the caption makes Alt+O click the button, but only while it is enabled.
TEST_F(TransparentButtonTest, CaptionAcceleratorClicks) {
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.SetCaption(QStringLiteral("열기(&O)"));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 1000));
  button.setEnabled(false);
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  QTest::qWait(50);
  EXPECT_EQ(clicks, 1);
}

// With a menu attached, a press opens it at the button's bottom-left corner, (0, 20) for a
// 20-pixel height, instead of clicking; the button stays sunken while the menu is open.
TEST_F(TransparentButtonTest, PopUpMenuOpensBelowTheButtonInsteadOfClicking) {
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  QMenu menu;
  menu.addAction(QStringLiteral("a.txt"));
  button.PopUpMenu = &menu;
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.pos(), button.mapToGlobal(QPoint(0, 20)));
  EXPECT_TRUE(button.Pressed());  // while the menu is open
  menu.hide();
  EXPECT_FALSE(button.Pressed());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 0);
  {
    QMenu gone;
    button.PopUpMenu = &gone;
  }
  // The menu pointer empties itself once the menu is destroyed, and clicks reach OnClick again.
  EXPECT_TRUE(button.PopUpMenu.isNull());
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TransparentButtonTest, MovableButtonFollowsTheMouseWhilePressed) {
  button.Movable = true;
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(&button, QPoint(15, 8));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
  // The mouse moved by (10, 3) from the press point, so the button moves from (10, 10) to (20,
  // 13).
  EXPECT_EQ(button.pos(), QPoint(20, 13));
}

}  // namespace
}  // namespace lumora
