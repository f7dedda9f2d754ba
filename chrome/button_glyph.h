// TButtonGlyph: the images a tool-bar button draws, made from its glyph: the glyph cut into
// frames of equal width (normal, disabled, pressed, ...), a grey image of the first frame for
// the resting state and the shape of the first frame for the embossed disabled look.
#pragma once
#include <QBitmap>
#include <QPixmap>
#include <QSize>
#include <vector>

namespace lumora {

class TButtonGlyph {
 public:
  // The frame count a glyph of this size gives: width / height when the width is a multiple
  // of the height, 1 when that exceeds 4; otherwise (or for an empty glyph) current stays.
  static int FramesOf(const QSize& size, int current);

  // Cuts glyph into numGlyphs frames. A glyph without alpha takes the colour of its
  // bottom-left pixel as transparent.
  void Assign(const QPixmap& glyph, int numGlyphs);

  bool IsEmpty() const { return frames_.empty(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  const QPixmap& Frame(int index) const { return frames_.at(index); }
  // Every pixel of the first frame as the grey of its brightness (30 R + 59 G + 11 B) / 100.
  const QPixmap& Grey() const { return grey_; }
  // The first frame's shape: its pixels that are neither transparent, nor white, nor of the
  // colour of its top-left pixel.
  const QBitmap& Shape() const { return shape_; }
  // Size of one frame in device-independent pixels.
  QSize FrameSize() const;

 private:
  std::vector<QPixmap> frames_;
  QPixmap grey_;
  QBitmap shape_;
};

}  // namespace lumora
