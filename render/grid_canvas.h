// The drawing surfaces of the character grid: the one-bit image of fast mode, a colour image
// (the window's page) and any QPainter (printing). Every operation clips to the surface.
#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

namespace lumora {

class TWindowFontGlyphs;

// A rasterised glyph: coverage per pixel (0 paper .. 255 ink) for colour surfaces and its
// one-bit form for the page of fast mode (rows of BytesPerRow() bytes, most significant bit
// leftmost), which holds every stroke the coverage shows.
struct TGlyphMask {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Alpha;
  std::vector<unsigned char> Bits;

  int BytesPerRow() const { return (Width + 7) / 8; }
};

class TGridCanvas {
 public:
  explicit TGridCanvas(QSize size) : size_(size) {}
  virtual ~TGridCanvas() = default;

  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }

  // Paints the strip of rows y .. y + height - 1 over the whole width with the paper.
  virtual void ClearRow(int y, int height) = 0;
  // Puts ink where a bit is set; rows of bytesPerRow bytes, most significant bit leftmost.
  virtual void DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) = 0;
  virtual void DrawMask(int x, int y, const TGlyphMask& mask) = 0;
  // Exchanges ink and paper (colours: every colour becomes its inverse).
  virtual void InvertRect(int x, int y, int width, int height) = 0;

  // The window font text is drawn with (the font "selected into the context"); null: none.
  TWindowFontGlyphs* Font = nullptr;

 protected:
  // Clips a rectangle to the surface; false when nothing is left.
  bool Clip(int& x, int& y, int& width, int& height) const;

 private:
  QSize size_;
};

// Fast mode's page: a QImage::Format_Mono image where a set bit is ink.
class TMonoCanvas : public TGridCanvas {
 public:
  explicit TMonoCanvas(QImage& image);
  void ClearRow(int y, int height) override;
  void DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) override;
  void DrawMask(int x, int y, const TGlyphMask& mask) override;
  void InvertRect(int x, int y, int width, int height) override;

 private:
  QImage& image_;
};

// A 32-bit colour image (QImage::Format_RGB32) drawn pixel by pixel: the window's page.
class TImageCanvas : public TGridCanvas {
 public:
  TImageCanvas(QImage& image, const QColor& ink, const QColor& paper);
  void ClearRow(int y, int height) override;
  void DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) override;
  void DrawMask(int x, int y, const TGlyphMask& mask) override;
  void InvertRect(int x, int y, int width, int height) override;

 private:
  QImage& image_;
  QRgb ink_, paper_;
};

// Any painter, such as a printer's: slower, one image per glyph.
class TPainterCanvas : public TGridCanvas {
 public:
  TPainterCanvas(QPainter& painter, QSize size, const QColor& ink, const QColor& paper);
  void ClearRow(int y, int height) override;
  void DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) override;
  void DrawMask(int x, int y, const TGlyphMask& mask) override;
  void InvertRect(int x, int y, int width, int height) override;

 private:
  QPainter& painter_;
  QColor ink_, paper_;
};

// Fills `area` of a colour image (clipped to the image) from a one-bit page placed with its
// point (sourceX, 0) at `origin`: set bits take the ink, clear bits and whatever lies outside
// the page the paper.
void CopyMonoToColor(const QImage& mono, int sourceX, QImage& target, QPoint origin, const QRect& area, QRgb ink,
                     QRgb paper);

}  // namespace lumora
