// The glyphs of one window font, each character rasterised once and then copied into its
// cells: one text-output call per character and frame would be far too slow.
#pragma once
#include <QFont>
#include <QFontMetrics>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "render/grid_canvas.h"

namespace lumora {

// Metrics of a font as the glyph images are drawn: on an image, whatever the screen's DPI,
// so a point-sized font gives cells exactly as wide as its glyphs.
QFontMetrics GridFontMetrics(const QFont& font);

class TWindowFontGlyphs {
 public:
  explicit TWindowFontGlyphs(const QFont& font);
  ~TWindowFontGlyphs();

  const QFont& Font() const { return font_; }
  // The character's glyph with its top-left corner at the cell's top-left corner (the font's
  // fallback supplies characters the font lacks).
  const TGlyphMask& Glyph(char32_t ch);
  // A box-drawing character drawn as lines to the edges of a cell `width` pixels wide and as
  // high as the font's lines, so that neighbouring cells join; null for other characters.
  const TGlyphMask* BoxGlyph(char32_t ch, int width);

 private:
  using TPage = std::array<std::unique_ptr<TGlyphMask>, 256>;
  TGlyphMask Rasterise(char32_t ch) const;

  QFont font_;
  std::vector<std::unique_ptr<TPage>> pages_;             // by ch / 256
  std::map<std::pair<char32_t, int>, TGlyphMask> boxes_;  // by character and cell width
};

}  // namespace lumora
