/*
 * Rasterises single characters of a window font into glyph masks and keeps each mask after its
 * first use. Glyph looks the character up in pages of 256 entries that are created on demand, and
 * calls Rasterise only when the entry is empty. Each mask sits in its own heap block, so a
 * returned reference stays valid while the object lives. Metrics are taken against a 1x1 image
 * rather than a screen, so sizes do not depend on the display.
 */
#include "engine/view/window_font_glyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace lumora {
namespace {
constexpr char32_t kCharacters = 0x110000;
}

QFontMetrics GridFontMetrics(const QFont& font) {
  static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  return QFontMetrics(font, &device);
}

TWindowFontGlyphs::TWindowFontGlyphs(const QFont& font) : font_(font), pages_(kCharacters / 256) {}

TWindowFontGlyphs::~TWindowFontGlyphs() = default;

const TGlyphMask& TWindowFontGlyphs::Glyph(char32_t ch) {
  // Anything beyond U+10FFFF is drawn as U+FFFD, which keeps the page index below the 4352 pages
  // allocated.
  if (ch >= kCharacters) ch = 0xFFFD;
  std::unique_ptr<TPage>& page = pages_[ch / 256];
  if (!page) page = std::make_unique<TPage>();
  std::unique_ptr<TGlyphMask>& glyph = (*page)[ch % 256];
  if (!glyph) glyph = std::make_unique<TGlyphMask>(Rasterise(ch));
  return *glyph;
}

TGlyphMask TWindowFontGlyphs::Rasterise(char32_t ch) const {
  const QString text = QString::fromUcs4(&ch, 1);
  const QFontMetrics metrics = GridFontMetrics(font_);
  TGlyphMask mask;
  // The width is the larger of the advance and the ink's right edge, so a glyph that overhangs its
  // advance is not clipped; it is never below 1 pixel.
  mask.Width = std::max({1, metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1});
  mask.Height = std::max(1, metrics.height());
  QImage image(mask.Width, mask.Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
  }
  mask.Alpha.resize(size_t(mask.Width) * size_t(mask.Height));
  mask.Bits.assign(size_t(mask.BytesPerRow()) * size_t(mask.Height), 0);
  for (int y = 0; y < mask.Height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.Width; ++x) {
      const int alpha = qAlpha(line[x]);
      mask.Alpha[size_t(y) * size_t(mask.Width) + size_t(x)] = (unsigned char)alpha;
      // Bits is a one-bit mask, most significant bit first within each byte, set where coverage
      // reaches half; Alpha keeps the full coverage of each pixel.
      if (alpha >= 128) mask.Bits[size_t(y) * size_t(mask.BytesPerRow()) + size_t(x / 8)] |= (unsigned char)(0x80 >> (x % 8));
    }
  }
  return mask;
}

}  // namespace lumora
