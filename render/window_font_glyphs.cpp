/*
 * Caches one window font's glyphs as masks that callers copy into grid cells. Ordinary characters
 * are drawn once each, on first request, into pages of 256 slots that are themselves made on first
 * use. Box-drawing characters are instead built from line patterns and kept by character and cell
 * width. Each mask holds an alpha form and a one-bit form of the same size, both measured with
 * metrics taken on an image. A returned mask stays at its address while the object lives: pages
 * hold masks by unique_ptr, and map nodes do not move.
 */
#include "render/window_font_glyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "engine/box_drawing.h"

namespace lumora {
namespace {
// One past U+10FFFF, so pages_ gets 0x110000 / 256 = 4352 slots.
constexpr char32_t kCharacters = 0x110000;

QImage DrawGlyph(const QFont& font, const QString& text, int width, int height, int baseline) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(0, baseline, text);
  return image;
}

}  // namespace

QFontMetrics GridFontMetrics(const QFont& font) {
  // One shared image serves as the device, so the metrics follow the image's resolution and not
  // any screen's.
  static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
  return QFontMetrics(font, &device);
}

TWindowFontGlyphs::TWindowFontGlyphs(const QFont& font) : font_(font), pages_(kCharacters / 256) {}

TWindowFontGlyphs::~TWindowFontGlyphs() = default;

const TGlyphMask& TWindowFontGlyphs::Glyph(char32_t ch) {
  // Values beyond Unicode share the U+FFFD glyph, which keeps the page index below 4352.
  if (ch >= kCharacters) ch = 0xFFFD;
  std::unique_ptr<TPage>& page = pages_[ch / 256];
  if (!page) page = std::make_unique<TPage>();
  std::unique_ptr<TGlyphMask>& glyph = (*page)[ch % 256];
  if (!glyph) glyph = std::make_unique<TGlyphMask>(Rasterise(ch));
  return *glyph;
}

const TGlyphMask* TWindowFontGlyphs::BoxGlyph(char32_t ch, int width) {
  TBoxArms arms;
  // A width of zero or less, or a character that BoxDrawingArms rejects, gives null, and nothing
  // is cached for it.
  if (width <= 0 || !BoxDrawingArms(ch, arms)) return nullptr;
  const auto key = std::make_pair(ch, width);
  auto found = boxes_.find(key);
  if (found == boxes_.end()) {
    const QFontMetrics metrics = GridFontMetrics(font_);
    TGlyphMask mask;
    mask.Width = width;
    mask.Height = std::max(1, metrics.height());
    // The stroke is the font's line width, at least 1 pixel, so box lines match the weight of
    // underlines.
    mask.Bits = BoxDrawingBits(arms, mask.Width, mask.Height, std::max(1, metrics.lineWidth()));
    mask.Alpha.resize(size_t(mask.Width) * size_t(mask.Height));
    // The alpha form copies the bits: 255 where a bit is set, else 0, with bits read most
    // significant first within each byte.
    for (int y = 0; y < mask.Height; ++y)
      for (int x = 0; x < mask.Width; ++x)
        mask.Alpha[size_t(y) * size_t(mask.Width) + size_t(x)] =
            (mask.Bits[size_t(y) * size_t(mask.BytesPerRow()) + size_t(x / 8)] & (0x80 >> (x % 8))) ? 255 : 0;
    found = boxes_.emplace(key, std::move(mask)).first;
  }
  return &found->second;
}

TGlyphMask TWindowFontGlyphs::Rasterise(char32_t ch) const {
  const QString text = QString::fromUcs4(&ch, 1);
  const QFontMetrics metrics = GridFontMetrics(font_);
  TGlyphMask mask;
  // The width covers both the advance and any ink past it. For example, advance 8 and a
  // bounding-box right edge at 9 give width 10, so an overhanging stroke is not clipped.
  mask.Width = std::max({1, metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1});
  mask.Height = std::max(1, metrics.height());
  // Both forms are drawn from the outline fitted to the whole pixel grid, so that their
  // strokes lie on the same pixels.
  QFont smoothFont(font_);
  smoothFont.setHintingPreference(QFont::PreferFullHinting);
  // The baseline sits at the ascent, so the glyph's top meets the cell's top.
  const QImage smooth = DrawGlyph(smoothFont, text, mask.Width, mask.Height, metrics.ascent());
  // The one-bit form is the font's own aliased rendering, not a cut of the smooth one: a cut
  // at any level loses the thin strokes that fall between two pixels.
  QFont aliasedFont(smoothFont);
  // The font's other style strategy bits are kept; only NoAntialias is added.
  aliasedFont.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::NoAntialias));
  const QImage aliased = DrawGlyph(aliasedFont, text, mask.Width, mask.Height, metrics.ascent());
  mask.Alpha.resize(size_t(mask.Width) * size_t(mask.Height));
  // Bits start all clear; each row takes BytesPerRow() bytes, so padding bits past Width stay 0.
  mask.Bits.assign(size_t(mask.BytesPerRow()) * size_t(mask.Height), 0);
  for (int y = 0; y < mask.Height; ++y) {
    const QRgb* smoothLine = reinterpret_cast<const QRgb*>(smooth.constScanLine(y));
    const QRgb* aliasedLine = reinterpret_cast<const QRgb*>(aliased.constScanLine(y));
    for (int x = 0; x < mask.Width; ++x) {
      mask.Alpha[size_t(y) * size_t(mask.Width) + size_t(x)] = (unsigned char)qAlpha(smoothLine[x]);
      // An aliased pixel at least half opaque sets its bit. For example, x = 10 goes to byte 1
      // with mask 0x80 >> 2 = 0x20.
      if (qAlpha(aliasedLine[x]) >= 128)
        mask.Bits[size_t(y) * size_t(mask.BytesPerRow()) + size_t(x / 8)] |= (unsigned char)(0x80 >> (x % 8));
    }
  }
  return mask;
}

}  // namespace lumora
