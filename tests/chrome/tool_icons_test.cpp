#include "chrome/tool_icons.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <iterator>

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

// The own glyphs as they were drawn when the pictures were made: the first 16 hex digits of
// the SHA-1 of the ARGB pixels at 16 and 32 pixels, in the order of TToolGlyph. A change of
// the drawing code must keep them; a new Qt may smooth edges differently, and then they are
// taken again after a look at the pictures.
TEST(ToolIconsTest, OwnGlyphsKeepTheirPixels) {
  const char* const kPixels[][2] = {
      {"fea97f40a9242256", "47d6445abe383ec3"}, {"38da32f293f42a4f", "88cd0dd1bb393944"},
      {"6569071e36dfeb09", "7b00f37f9c834ac0"}, {"1c2889964f8ef5b3", "16d800faf957eb58"},
      {"aa4af37142a62dfe", "9a1c5d96673bec7f"}, {"491182876c66eab0", "32f80dcd64080c48"},
      {"69c5f94af84e17ab", "c5df2ea48baf07b7"}, {"29b4d36cb00e5936", "5ec1b134d5e48428"},
      {"a8ba566352d9ea02", "2ae6ce949bb13635"}, {"86453f34163d2efa", "c6485e134bb3969f"},
      {"80016bbb09119d1a", "035279aa8aea5226"}, {"f4c90e6c1d441084", "92179a8a5032387e"},
      {"59523db1ac220c84", "48298c601c394dfb"}, {"801844a3fdd9a36b", "c00ba32e7bb00217"},
      {"1ccdaff14ab41951", "a77c3058c08caf31"}, {"7fa6d5893ad81793", "778972bea086e983"},
      {"2c5090796e08fe5a", "9e20207f91ef6d21"}, {"e06b5a00509c553d", "9b8bc631e7603030"},
      {"28226dc7790966c8", "657c1a3e8048ebe6"},
  };
  ASSERT_EQ(std::size(kPixels), size_t(kToolGlyphCount));
  for (int g = 0; g < kToolGlyphCount; ++g) {
    for (int i = 0; i < 2; ++i) {
      const int size = i == 0 ? 16 : 32;
      const QImage image =
          OwnToolIcon(TToolGlyph(g)).pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
      QCryptographicHash hash(QCryptographicHash::Sha1);
      for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
      EXPECT_EQ(kPixels[g][i], hash.result().toHex().left(16).toStdString()) << "glyph " << g << " at " << size;
    }
  }
}

}  // namespace
}  // namespace lumora
