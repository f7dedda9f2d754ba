// The window font's glyphs for fast mode's one-bit page, checked on every Hangul syllable
// against the font's smooth drawing, made here on its own: no stroke may vanish.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <string>

#include "render/window_font_glyphs.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "window_font_glyphs_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QApplication::instance());
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

// The character as normal mode shows it: smooth, from the outline fitted to the pixel grid,
// its baseline where the grid puts it.
QImage SmoothDrawing(const QFont& font, char32_t ch, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QFont fitted(font);
  fitted.setHintingPreference(QFont::PreferFullHinting);
  painter.setFont(fitted);
  painter.setPen(Qt::black);
  painter.drawText(0, GridFontMetrics(font).ascent(), QString::fromUcs4(&ch, 1));
  return image;
}

bool OneBitInk(const TGlyphMask& glyph, int x, int y) {
  return x >= 0 && y >= 0 && x < glyph.Width && y < glyph.Height &&
         (glyph.Bits[size_t(y) * size_t(glyph.BytesPerRow()) + size_t(x / 8)] & (0x80 >> (x % 8)));
}

// Pixels of the smooth drawing that are clearly ink (a third covered or more) with no ink
// of the one-bit glyph at or next to them: a stroke there has vanished (the short bar of ㅓ
// lies two pixels and more from the stem it meets, so 어 drawn as 이 leaves such pixels).
int LostInk(const QImage& smooth, const TGlyphMask& glyph) {
  int lost = 0;
  for (int y = 0; y < smooth.height(); ++y)
    for (int x = 0; x < smooth.width(); ++x) {
      if (qAlpha(smooth.pixel(x, y)) < 85) continue;
      bool kept = false;
      for (int dy = -1; dy <= 1 && !kept; ++dy)
        for (int dx = -1; dx <= 1 && !kept; ++dx) kept = OneBitInk(glyph, x + dx, y + dy);
      lost += !kept;
    }
  return lost;
}

// All 11,172 syllables (every vowel with every final) at the default window font and at
// smaller and larger sizes, plain and bold.
TEST(WindowFontGlyphsTest, OneBitGlyphsKeepEveryStrokeOfEverySyllable) {
  Application();
  for (const int pixels : {12, 16, 20}) {
    for (const bool bold : {false, true}) {
      QFont font = TLumView::DefaultWindowFont();
      font.setPixelSize(pixels);
      font.setBold(bold);
      TWindowFontGlyphs glyphs(font);
      int failing = 0;
      std::string first;
      for (char32_t ch = 0xAC00; ch <= 0xD7A3; ++ch) {
        const TGlyphMask& glyph = glyphs.Glyph(ch);
        if (LostInk(SmoothDrawing(font, ch, QSize(glyph.Width, glyph.Height)), glyph) == 0) continue;
        if (failing++ < 8) first += QString::fromUcs4(&ch, 1).toStdString() + " ";
      }
      EXPECT_EQ(failing, 0) << font.family().toStdString() << " " << pixels << " px" << (bold ? " bold" : "")
                            << ": strokes lost in " << first;
    }
  }
}

}  // namespace
}  // namespace lumora
