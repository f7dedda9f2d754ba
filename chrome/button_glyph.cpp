/*
 * Assign turns the glyph into an ARGB32 image and makes the key colour transparent when the glyph
 * has no alpha. It then slices the image into equal-width frames and derives the grey image and
 * the shape from the first frame. Every result keeps the glyph's device pixel ratio, so all of
 * them draw at the same logical size. FramesOf only infers the frame count from the glyph's
 * dimensions. The helpers work on image copies and leave the glyph untouched.
 */
#include "chrome/button_glyph.h"

#include <QColor>
#include <QImage>

namespace lumora {

namespace {

QImage KeyedImage(const QPixmap& glyph) {
  QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  // A glyph with its own alpha is only converted, never keyed.
  if (glyph.hasAlphaChannel() || image.isNull()) return image;
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Every pixel exactly matching the key becomes fully transparent, wherever it lies.
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return image;
}

QImage GreyImage(const QImage& frame) {
  QImage grey = frame.copy();
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      // The weights sum to 100, so level stays within 0..255. Pure red 255 gives 7650 / 100 = 76.
      // Alpha is kept.
      const int level = (30 * qRed(line[x]) + 59 * qGreen(line[x]) + 11 * qBlue(line[x])) / 100;
      line[x] = qRgba(level, level, level, qAlpha(line[x]));
    }
  }
  return grey;
}

QImage ShapeImage(const QImage& frame) {
  QImage shape(frame.size(), QImage::Format_Mono);
  // Index 1 is the set bit that marks the shape.
  shape.setColorTable({QColor(Qt::color0).rgb(), QColor(Qt::color1).rgb()});  // 1 = set
  shape.fill(0);
  if (frame.isNull()) return shape;
  const QRgb corner = frame.pixel(0, 0);
  // The corner colour counts as background only when the corner is at least half opaque.
  const bool opaqueCorner = qAlpha(corner) >= 128;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb pixel = line[x];
      // An alpha below 128 is treated as transparent, and opaque white is always background.
      const bool background = qAlpha(pixel) < 128 || (pixel & 0xFFFFFF) == 0xFFFFFF ||
                              (opaqueCorner && (pixel & 0xFFFFFF) == (corner & 0xFFFFFF));
      if (!background) shape.setPixel(x, y, 1);
    }
  }
  return shape;
}

}  // namespace

int TButtonGlyph::FramesOf(const QSize& size, int current) {
  // For example, 64x16 gives 4 frames and 96x16 gives 6, which is over 4, so 1. A size of 50x16
  // leaves current unchanged.
  if (size.height() <= 0 || size.width() <= 0 || size.width() % size.height() != 0) return current;
  const int frames = size.width() / size.height();
  return frames > 4 ? 1 : frames;
}

void TButtonGlyph::Assign(const QPixmap& glyph, int numGlyphs) {
  // Everything is cleared first, so an Assign that bails out leaves IsEmpty true.
  frames_.clear();
  grey_ = QPixmap();
  shape_ = QBitmap();
  const QImage image = KeyedImage(glyph);
  if (image.isNull() || numGlyphs < 1) return;
  // Integer division drops leftover columns on the right. A width of 50 cut into 3 frames gives 16
  // each, with the last 2 columns unused.
  const int frameWidth = image.width() / numGlyphs;
  // This happens when numGlyphs exceeds the image width.
  if (frameWidth < 1) return;
  const qreal ratio = glyph.devicePixelRatio();
  for (int i = 0; i < numGlyphs; ++i) {
    QPixmap frame = QPixmap::fromImage(image.copy(i * frameWidth, 0, frameWidth, image.height()));
    frame.setDevicePixelRatio(ratio);
    frames_.push_back(frame);
  }
  const QImage first = image.copy(0, 0, frameWidth, image.height());
  grey_ = QPixmap::fromImage(GreyImage(first));
  grey_.setDevicePixelRatio(ratio);
  shape_ = QBitmap::fromImage(ShapeImage(first));
  shape_.setDevicePixelRatio(ratio);
}

QSize TButtonGlyph::FrameSize() const {
  // Divides the pixel size by the device pixel ratio.
  return frames_.empty() ? QSize() : frames_.front().deviceIndependentSize().toSize();
}

}  // namespace lumora
