#include "chrome/tool_icons.h"

#include <gtest/gtest.h>

#include <QImage>

namespace lumora {
namespace {

// Share of the picture's pixels that are not transparent.
double Coverage(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
  return double(inked) / (image.width() * image.height());
}

TEST(ToolIconsTest, EveryOwnGlyphDrawsAtEverySizeAndFadesWhenDisabled) {
  for (int g = 0; g < kToolGlyphCount; ++g) {
    const auto glyph = static_cast<TToolGlyph>(g);
    const QIcon icon = OwnToolIcon(glyph);
    ASSERT_FALSE(icon.isNull()) << g;
    for (int size : {14, 16, 32}) {
      const QImage normal = icon.pixmap(QSize(size, size)).toImage();
      ASSERT_EQ(normal.size(), QSize(size, size)) << g;
      EXPECT_GT(Coverage(normal), 0.02) << g << " at " << size;
      EXPECT_LT(Coverage(normal), 0.95) << g << " at " << size;
      const QImage disabled = icon.pixmap(QSize(size, size), QIcon::Disabled).toImage();
      EXPECT_TRUE(disabled.allGray()) << g;
    }
    // The scaled picture for a high-density screen has the device pixels.
    EXPECT_EQ(ToolGlyph(glyph, 16, 2.0).size(), QSize(32, 32)) << g;
  }
}

}  // namespace
}  // namespace lumora
