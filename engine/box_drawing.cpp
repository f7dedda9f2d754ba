/*
 * Draws box-drawing characters as plain strokes. BoxDrawingArms unpacks four arm weights from a
 * generated byte per code point. BoxDrawingBits strokes each arm from the cell centre to its edge,
 * with Span turning a weight into offsets from the centre line.
 */
#include "engine/box_drawing.h"

#include <algorithm>

namespace lumora {
namespace {

#include "engine/generated/box_drawing_arms.inc"

// The offsets from the centre line that an arm of the weight covers: [from, to) and, for a
// double line, the second line [from2, to2).
struct TSpan {
  int From = 0, To = 0, From2 = 0, To2 = 0;
};

TSpan Span(int weight, int thickness) {
  switch (weight) {
    // Light, thickness 3: {-1, 2}, offsets -1..1. Thickness 2: {-1, 1}, offsets -1 and 0.
    case 1: return {-(thickness / 2), thickness - thickness / 2, 0, 0};
    case 2: return {-thickness, thickness, 0, 0};
    // Double, thickness 1: lines at -2 and 1, with a gap over -1..0.
    case 3: return {-2 * thickness, -thickness, thickness, 2 * thickness};
    default: return {};
  }
}

}  // namespace

bool BoxDrawingArms(char32_t ch, TBoxArms& arms) {
  if (ch < 0x2500 || ch > 0x257F) return false;
  // Two bits per arm: Up in bits 0-1, Right 2-3, Down 4-5, Left 6-7. A zero byte marks a character
  // left to the font.
  const unsigned char packed = kBoxDrawingArms[ch - 0x2500];
  if (packed == 0) return false;
  arms.Up = packed & 3;
  arms.Right = packed >> 2 & 3;
  arms.Down = packed >> 4 & 3;
  arms.Left = packed >> 6 & 3;
  return true;
}

std::vector<unsigned char> BoxDrawingBits(const TBoxArms& arms, int width, int height, int thickness) {
  const int bytesPerRow = (width + 7) / 8;
  std::vector<unsigned char> bits(size_t(bytesPerRow) * size_t(std::max(height, 0)), 0);
  const auto plot = [&](int x, int y) {
    if (x >= 0 && x < width && y >= 0 && y < height)
      bits[size_t(y) * size_t(bytesPerRow) + size_t(x / 8)] |= (unsigned char)(0x80 >> (x % 8));
  };
  const int weights[4] = {arms.Up, arms.Right, arms.Down, arms.Left};
  // Every arm reaches across the centre square that the widest arm covers, so corners close.
  int low = 0, high = 0;
  // With a light arm and a double arm at thickness 1, low is -2 and high is 2.
  for (const int weight : weights) {
    if (!weight) continue;
    const TSpan span = Span(weight, thickness);
    low = std::min(low, span.From);
    high = std::max(high, span.To2 ? span.To2 : span.To);
  }
  const int cx = width / 2, cy = height / 2;
  for (int direction = 0; direction < 4; ++direction) {
    const TSpan span = Span(weights[direction], thickness);
    // Runs over every offset up to the end of the last line; weight 0 gives an empty span and
    // draws nothing.
    for (int offset = span.From; offset < span.To2 || offset < span.To; ++offset) {
      if (offset >= span.To && offset < span.From2) continue;
      switch (direction) {
        case 0:
          for (int y = 0; y < cy + high; ++y) plot(cx + offset, y);
          break;
        case 2:
          for (int y = cy + low; y < height; ++y) plot(cx + offset, y);
          break;
        case 1:
          for (int x = cx + low; x < width; ++x) plot(x, cy + offset);
          break;
        default:
          for (int x = 0; x < cx + high; ++x) plot(x, cy + offset);
          break;
      }
    }
  }
  return bits;
}

}  // namespace lumora
