/*
 * Implements the three grid surfaces and the copy of a one-bit page onto a colour image. Each
 * operation cuts its work to the surface, by Clip, by row and pixel tests, or by the painter's
 * clip rectangle, so callers may pass glyphs that hang over any edge. One-bit rows are read most
 * significant bit leftmost, and RowByte drops the padding bits past a glyph's width. Colour
 * surfaces write ink directly or blend it by coverage, while TPainterCanvas turns each glyph into
 * a small QImage for the painter.
 */
#include "render/grid_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace lumora {
namespace {

// The ink bits of byte k of a glyph row: bits right of the glyph's width are not its own.
unsigned char RowByte(const unsigned char* row, int k, int width) {
  // Only the last, partly used byte is masked: with width 10 and k 1, bitsLeft is 2 and the mask
  // 0xC0 keeps the glyph's columns 8 and 9. Callers only pass k with 8 * k < width, so bitsLeft is
  // at least 1.
  unsigned char byte = row[k];
  const int bitsLeft = width - 8 * k;
  if (bitsLeft < 8) byte &= (unsigned char)(0xFF << (8 - bitsLeft));
  return byte;
}

// Mixes each channel by coverage, rounding to nearest: white ink at alpha 128 over black gives
// (255 * 128 + 127) / 255 = 128.
QRgb Blend(QRgb ink, QRgb under, int alpha) {
  const int rest = 255 - alpha;
  const auto mix = [&](int a, int b) { return (a * alpha + b * rest + 127) / 255; };
  return qRgb(mix(qRed(ink), qRed(under)), mix(qGreen(ink), qGreen(under)), mix(qBlue(ink), qBlue(under)));
}

}  // namespace

// The right and bottom edges come from the unclipped origin, so a negative start shortens the
// size: x -3 with width 10 becomes x 0 with width 7. A size that ends up zero or negative means
// nothing to draw.
bool TGridCanvas::Clip(int& x, int& y, int& width, int& height) const {
  const int right = std::min(x + width, Width()), bottom = std::min(y + height, Height());
  x = std::max(x, 0);
  y = std::max(y, 0);
  width = right - x;
  height = bottom - y;
  return width > 0 && height > 0;
}

// ---- One-bit page ----

TMonoCanvas::TMonoCanvas(QImage& image) : TGridCanvas(image.size()), image_(image) {}

// Zeroes whole scan lines, padding bytes included, since the strip always spans the full width.
void TMonoCanvas::ClearRow(int y, int height) {
  int x = 0, width = Width();
  if (!Clip(x, y, width, height)) return;
  for (int row = y; row < y + height; ++row) std::memset(image_.scanLine(row), 0, size_t(image_.bytesPerLine()));
}

// Glyph byte k covers pixels x + 8k to x + 8k + 7. Rows above or below the image are skipped one
// at a time, and columns are tested against both edges.
void TMonoCanvas::DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) {
  const int imageWidth = Width();
  if (x >= imageWidth || x + width <= 0) return;
  for (int r = 0; r < height; ++r) {
    const int targetY = y + r;
    if (targetY < 0 || targetY >= Height()) continue;
    unsigned char* target = image_.scanLine(targetY);
    const unsigned char* row = bits + size_t(r) * size_t(bytesPerRow);
    for (int k = 0; k < bytesPerRow && 8 * k < width; ++k) {
      const unsigned char byte = RowByte(row, k, width);
      if (!byte) continue;
      const int px = x + 8 * k;
      // Fast path when all eight pixels lie inside. The byte is shifted into the target byte
      // holding px, and its low bits spill into the next byte, which exists because px + 7 is
      // still in the row. With px 13 the shift is 5: three bits land in byte 1 and five in byte 2.
      if (px >= 0 && px + 8 <= imageWidth) {
        const int shift = px & 7;
        target[px >> 3] |= (unsigned char)(byte >> shift);
        if (shift) target[(px >> 3) + 1] |= (unsigned char)(byte << (8 - shift));
        continue;
      }
      for (int bit = 0; bit < 8; ++bit) {  // the glyph crosses an edge of the image
        const int pixel = px + bit;
        if ((byte & (0x80 >> bit)) && pixel >= 0 && pixel < imageWidth)
          target[pixel >> 3] |= (unsigned char)(0x80 >> (pixel & 7));
      }
    }
  }
}

// Fast mode uses only the glyph's one-bit form, never its coverage.
void TMonoCanvas::DrawMask(int x, int y, const TGlyphMask& mask) {
  DrawBits(x, y, mask.Width, mask.Height, mask.Bits.data(), mask.BytesPerRow());
}

void TMonoCanvas::InvertRect(int x, int y, int width, int height) {
  if (!Clip(x, y, width, height)) return;
  // first and last are the bytes holding the rectangle's first and last pixel. For x 3 and width
  // 10 the masks are 0x1F in byte 0 and 0xF8 in byte 1. When both ends share a byte, the two masks
  // are combined.
  const int first = x >> 3, last = (x + width - 1) >> 3;
  const unsigned char firstMask = (unsigned char)(0xFF >> (x & 7));
  const unsigned char lastMask = (unsigned char)(0xFF << (7 - ((x + width - 1) & 7)));
  for (int row = y; row < y + height; ++row) {
    unsigned char* line = image_.scanLine(row);
    if (first == last) {
      line[first] ^= firstMask & lastMask;
      continue;
    }
    line[first] ^= firstMask;
    for (int k = first + 1; k < last; ++k) line[k] ^= 0xFF;
    line[last] ^= lastMask;
  }
}

// ---- Colour image ----

TImageCanvas::TImageCanvas(QImage& image, const QColor& ink, const QColor& paper)
    : TGridCanvas(image.size()), image_(image), ink_(ink.rgb()), paper_(paper.rgb()) {}

// After Clip, x stays 0 and width is the image width, so every pixel of each clipped row takes the
// paper.
void TImageCanvas::ClearRow(int y, int height) {
  int x = 0, width = Width();
  if (!Clip(x, y, width, height)) return;
  for (int row = y; row < y + height; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line, line + width, paper_);
  }
}

void TImageCanvas::DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) {
  int left = x, top = y, clippedWidth = width, clippedHeight = height;
  if (!Clip(left, top, clippedWidth, clippedHeight)) return;
  // whole means nothing was cut off horizontally, so every ink pixel is inside and the per-pixel
  // test can be skipped. Bits past the width cannot appear because RowByte clears them.
  const bool whole = left == x && clippedWidth == width;
  for (int targetY = top; targetY < top + clippedHeight; ++targetY) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(targetY));
    // Indexing by targetY - y skips the glyph rows cut off above the surface.
    const unsigned char* row = bits + size_t(targetY - y) * size_t(bytesPerRow);
    for (int k = 0; k < bytesPerRow && 8 * k < width; ++k) {
      unsigned byte = RowByte(row, k, width);
      while (byte) {  // one step per ink pixel
        // The byte is widened to 32 bits, so its leading-zero count less 24 is the column of its
        // leftmost set bit: 0x20 gives 26 - 24 = 2. The loop condition keeps byte nonzero, which
        // __builtin_clz needs.
        const int bit = __builtin_clz(byte) - 24;
        byte &= ~(0x80u >> bit);
        const int pixel = x + 8 * k + bit;
        if (whole || (pixel >= left && pixel < left + clippedWidth)) line[pixel] = ink_;
      }
    }
  }
}

void TImageCanvas::DrawMask(int x, int y, const TGlyphMask& mask) {
  int left = x, top = y, width = mask.Width, height = mask.Height;
  if (!Clip(left, top, width, height)) return;
  for (int targetY = top; targetY < top + height; ++targetY) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(targetY));
    // Coverage rows are Width bytes each, one per pixel, unlike the packed one-bit rows. Adding
    // left - x skips the columns clipped on the left.
    const unsigned char* alpha = mask.Alpha.data() + size_t(targetY - y) * size_t(mask.Width) + (left - x);
    for (int i = 0; i < width; ++i) {
      // Full coverage writes the ink, zero leaves the pixel untouched, and anything between blends
      // over what is already there. Ink already drawn by an overlapping cell therefore stays.
      const int a = alpha[i];
      if (a == 255) line[left + i] = ink_;
      else if (a) line[left + i] = Blend(ink_, line[left + i], a);
    }
  }
}

void TImageCanvas::InvertRect(int x, int y, int width, int height) {
  if (!Clip(x, y, width, height)) return;
  for (int row = y; row < y + height; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    // XOR with 0x00FFFFFF inverts red, green and blue and leaves the top byte as it was.
    for (int i = x; i < x + width; ++i) line[i] ^= 0x00FFFFFF;
  }
}

// ---- Any painter ----

TPainterCanvas::TPainterCanvas(QPainter& painter, QSize size, const QColor& ink, const QColor& paper)
    : TGridCanvas(size), painter_(painter), ink_(ink), paper_(paper) {}

void TPainterCanvas::ClearRow(int y, int height) {
  int x = 0, width = Width();
  if (Clip(x, y, width, height)) painter_.fillRect(x, y, width, height, paper_);
}

void TPainterCanvas::DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) {
  if (width <= 0 || height <= 0) return;
  QImage glyph(width, height, QImage::Format_Mono);
  // Format_Mono reads rows most significant bit first, as the source does. Index 0 is fully
  // transparent, so only set bits leave ink on the painter.
  glyph.setColorTable({qRgba(0, 0, 0, 0), ink_.rgba()});
  for (int r = 0; r < height; ++r) {
    unsigned char* line = glyph.scanLine(r);
    // Each row is zeroed first because bytesPerLine is padded past the glyph's bytes, and the copy
    // below stops at the glyph's width.
    std::memset(line, 0, size_t(glyph.bytesPerLine()));
    for (int k = 0; k < bytesPerRow && 8 * k < width; ++k)
      line[k] = RowByte(bits + size_t(r) * size_t(bytesPerRow), k, width);
  }
  // The clip rectangle keeps the glyph inside the canvas size, and save and restore leave the
  // painter's own clip and state as they were.
  painter_.save();
  painter_.setClipRect(0, 0, Width(), Height());
  painter_.drawImage(x, y, glyph);
  painter_.restore();
}

void TPainterCanvas::DrawMask(int x, int y, const TGlyphMask& mask) {
  if (mask.Width <= 0 || mask.Height <= 0) return;
  // Each pixel carries the ink colour with the coverage as its alpha, so the painter blends it
  // over what lies below.
  QImage glyph(mask.Width, mask.Height, QImage::Format_ARGB32);
  for (int r = 0; r < mask.Height; ++r) {
    QRgb* line = reinterpret_cast<QRgb*>(glyph.scanLine(r));
    for (int i = 0; i < mask.Width; ++i)
      line[i] = qRgba(ink_.red(), ink_.green(), ink_.blue(), mask.Alpha[size_t(r) * size_t(mask.Width) + size_t(i)]);
  }
  painter_.save();
  painter_.setClipRect(0, 0, Width(), Height());
  painter_.drawImage(x, y, glyph);
  painter_.restore();
}

void TPainterCanvas::InvertRect(int x, int y, int width, int height) {
  if (!Clip(x, y, width, height)) return;
  painter_.save();
  // XOR with white flips every colour bit of the destination.
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.fillRect(x, y, width, height, Qt::white);
  painter_.restore();
}

// ---- One-bit page onto colour ----

void CopyMonoToColor(const QImage& mono, int sourceX, QImage& target, QPoint origin, const QRect& area, QRgb ink,
                     QRgb paper) {
  // box is the area cut to the target; its columns run from left up to right, with right
  // exclusive.
  const QRect box = area & target.rect();
  if (box.isEmpty()) return;
  const int left = box.left(), right = box.right() + 1;
  // Target columns whose source column lies inside the page.
  const int inFrom = std::clamp(origin.x() - sourceX, left, right);
  // inTo is clamped to at least inFrom, so a page lying wholly outside the box leaves an empty
  // span. With origin.x() 100, sourceX 40 and a page 200 wide, target columns 60 to 259 come from
  // the page.
  const int inTo = std::clamp(origin.x() + mono.width() - sourceX, inFrom, right);
  // The eight pixels of every source byte.
  QRgb pixels[256][8];
  // The table is built on each call for the given ink and paper, so a whole source byte becomes
  // eight pixels with one memcpy.
  for (int byte = 0; byte < 256; ++byte)
    for (int bit = 0; bit < 8; ++bit) pixels[byte][bit] = (byte & (0x80 >> bit)) ? ink : paper;
  // firstX is the source column shown at inFrom, and it is never negative because inFrom is
  // clamped up to where the page begins. wholeBytes counts full groups of eight target pixels; the
  // rest are read bit by bit below.
  const int firstX = sourceX + (inFrom - origin.x());
  const int shift = firstX & 7;
  const int wholeBytes = (inTo - inFrom) / 8;
  for (int ty = box.top(); ty <= box.bottom(); ++ty) {
    QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(ty));
    const int sy = ty - origin.y();
    // Rows above or below the page are all paper.
    if (sy < 0 || sy >= mono.height()) {
      std::fill(line + left, line + right, paper);
      continue;
    }
    const unsigned char* source = mono.constScanLine(sy) + (firstX >> 3);
    std::fill(line + left, line + inFrom, paper);
    QRgb* out = line + inFrom;
    // Group k takes eight source bits starting at firstX + 8k. With shift 5, that is the low three
    // bits of source[k] and the top five of source[k + 1].
    for (int k = 0; k < wholeBytes; ++k, out += 8) {
      // With a shift the last bit taken lies in source[k + 1], so that byte is in the row.
      const unsigned byte = shift ? ((source[k] << shift) | (source[k + 1] >> (8 - shift))) & 0xFF : source[k];
      std::memcpy(out, pixels[byte], sizeof pixels[byte]);
    }
    const unsigned char* row = mono.constScanLine(sy);
    // The leftover columns, fewer than eight, are read one bit at a time, starting at the column
    // after the last whole group.
    for (int sx = firstX + 8 * wholeBytes; out < line + inTo; ++out, ++sx)
      *out = (row[sx >> 3] >> (7 - (sx & 7))) & 1 ? ink : paper;
    // Columns right of the page, up to the box's edge, take the paper.
    std::fill(line + inTo, line + right, paper);
  }
}

}  // namespace lumora
