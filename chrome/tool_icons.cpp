/*
 * Supplies the pictures for the tool glyphs: ToolIcon asks the desktop icon theme for each glyph's
 * freedesktop name and falls back to an icon run by TToolGlyphEngine, which paints the glyph's own
 * vector drawing. Each drawing routine works on a 16 x 16 grid, and the engine scales the painter
 * to the requested rectangle before DrawGlyph picks the routine. Pixmaps are rendered by painting
 * into a transparent image, and the disabled mode turns that image grey at half opacity. The
 * helpers Stroke, Shape, Page and Star set pens and brushes that the routines then change as they
 * need.
 */
#include "chrome/tool_icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace lumora {

namespace {

// Freedesktop icon names; the drop-down marker of the recent list has none.
const char* ThemeName(TToolGlyph glyph) {
  // A glyph given no name here skips the theme lookup in ToolIcon and always gets its own drawing.
  switch (glyph) {
    case tgOpen: return "document-open";
    case tgRecent: return "";
    case tgFavorites: return "user-bookmarks";
    case tgClose: return "document-close";
    case tgEdit: return "accessories-text-editor";
    case tgBlock: return "edit-select-all";
    case tgCopy: return "edit-copy";
    case tgPrev: return "go-previous";
    case tgNext: return "go-next";
    case tgReload: return "view-refresh";
    case tgFind: return "edit-find";
    case tgList: return "view-list-details";
    case tgAutoScroll: return "media-playback-start";
    case tgFullScreen: return "view-fullscreen";
    case tgFont: return "preferences-desktop-font";
    case tgOption: return "preferences-system";
    case tgDelete: return "edit-delete";
    case tgUpdate: return "system-software-update";
    case tgProgram: return "";
  }
  return "";
}

const QColor kInk(0x2B, 0x3A, 0x4A);
const QColor kBlue(0x2F, 0x6D, 0xB5);
const QColor kPaleBlue(0xCF, 0xE0, 0xF5);
const QColor kGreen(0x2E, 0x9A, 0x4A);
const QColor kRed(0xCC, 0x33, 0x33);

// Widths are in grid units, so a stroke scales with the icon along with everything else.
QPen Stroke(const QColor& colour, qreal width = 1.0) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves the pen and brush set, so whatever the caller draws next inherits them unless it sets its
// own.
void Shape(QPainter& p, const QPolygonF& outline, const QColor& fill, const QColor& edge) {
  p.setPen(Stroke(edge));
  p.setBrush(fill);
  p.drawPolygon(outline);
}

// A sheet of paper with a few lines of text.
void Page(QPainter& p, const QRectF& sheet, int lines) {
  p.setPen(Stroke(QColor(0x5A, 0x64, 0x70)));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  p.setPen(Stroke(kBlue));
  for (int i = 0; i < lines; ++i) {
    // Lines sit 2 units apart, starting 2.5 below the top: a sheet at top 1.5 with 4 lines puts
    // them at y = 4, 6, 8 and 10.
    const qreal y = sheet.top() + 2.5 + 2 * i;
    p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
  }
}

QPolygonF Star(QPointF centre, qreal outer, qreal inner) {
  QPolygonF star;
  // Ten points alternate between the outer and inner radius, 36 degrees apart, starting at -90
  // degrees, which is straight up because y grows downwards; this gives a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
    const qreal radius = i % 2 ? inner : outer;
    star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
  }
  return star;
}

// The glyphs, each on a 16 x 16 grid; strokes lie on half pixels so that they stay sharp at
// 16 pixels.

void OpenFolder(QPainter& p) {
  // The back, with its tab, is drawn first, and the front flap is then laid over its lower part.
  Shape(p, QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {8, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}), QColor(0xE9, 0xB9, 0x49),
        QColor(0x9A, 0x74, 0x20));
  Shape(p, QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}}), QColor(0xF6, 0xD6, 0x7A),
        QColor(0x9A, 0x74, 0x20));
}

void DropDownMarker(QPainter& p) { Shape(p, QPolygonF({{4.5, 6.5}, {11.5, 6.5}, {8, 10}}), kInk, kInk); }

void FavoriteStar(QPainter& p) { Shape(p, Star({8, 8.5}, 7, 3), QColor(0xF5, 0xC0, 0x00), QColor(0xA6, 0x7C, 0x00)); }

void CrossedPage(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 9, 12), 4);
  p.setPen(Stroke(kRed, 2.2));
  // The cross is drawn after the page so that it sits over the page's lower right corner.
  p.drawLine(QPointF(8.5, 8.5), QPointF(14, 14));
  p.drawLine(QPointF(14, 8.5), QPointF(8.5, 14));
}

void Pencil(QPainter& p) {
  // The body comes first, then the end piece and the point, each sharing an edge with the body.
  Shape(p, QPolygonF({{4, 10}, {10.5, 3.5}, {12.5, 5.5}, {6, 12}}), QColor(0xF2, 0xB6, 0x3C), QColor(0x8A, 0x5A, 0x10));
  Shape(p, QPolygonF({{10.5, 3.5}, {12, 2}, {14, 4}, {12.5, 5.5}}), QColor(0xE8, 0x8A, 0x9A), QColor(0x8A, 0x3A, 0x4A));
  Shape(p, QPolygonF({{2, 14}, {4, 10}, {6, 12}}), QColor(0xF0, 0xDC, 0xB4), QColor(0x8A, 0x5A, 0x10));
}

void MarkedBlock(QPainter& p) {
  p.fillRect(QRectF(2, 4, 12, 8), kPaleBlue);
  p.setPen(Stroke(kInk));
  p.drawLine(QPointF(4, 6.5), QPointF(12, 6.5));
  p.drawLine(QPointF(4, 9.5), QPointF(10, 9.5));
  QPen dashes(kBlue, 1, Qt::DashLine);
  p.setPen(dashes);
  p.setBrush(Qt::NoBrush);
  // The dashed frame runs half a unit outside the filled block on every side: the fill spans 2 to
  // 14, the frame 1.5 to 14.5.
  p.drawRect(QRectF(1.5, 3.5, 13, 9));
}

void TwoPages(QPainter& p) {
  Page(p, QRectF(1.5, 1.5, 8, 10), 3);
  Page(p, QRectF(6.5, 4.5, 8, 10), 4);
}

// A green arrow pointing left, or mirrored to point right.
void Arrow(QPainter& p, bool right) {
  QPolygonF arrow({{1.5, 8}, {7.5, 2.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 10.5}, {7.5, 10.5}, {7.5, 13.5}});
  if (right) {
    // Mirrors about x = 8: the tip at 1.5 moves to 14.5, and the shaft end at 14.5 moves to 1.5.
    for (QPointF& point : arrow) point.setX(16 - point.x());
  }
  Shape(p, arrow, QColor(0x4C, 0xB0, 0x5E), QColor(0x23, 0x66, 0x3A));
}

void RoundArrow(QPainter& p) {
  QPainterPath arc;
  // arcMoveTo sets the start point at 60 degrees without drawing a line from the origin; the
  // 280-degree sweep leaves an 80-degree gap on the right, and the arrowhead drawn after it sits
  // at the arc's start near the top.
  arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 60);
  arc.arcTo(QRectF(2.5, 2.5, 11, 11), 60, 280);
  p.setPen(Stroke(kGreen, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  Shape(p, QPolygonF({{9, 0.5}, {14, 3}, {9.5, 6.5}}), kGreen, kGreen);
}

void MagnifyingGlass(QPainter& p) {
  // The handle is drawn first, so the filled lens covers its inner end.
  p.setPen(Stroke(kInk, 2.5));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  p.setPen(Stroke(kInk, 1.5));
  p.setBrush(kPaleBlue);
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

void BulletList(QPainter& p) {
  // Rows at y = 3.5, 7.5 and 11.5; each has a square bullet from y - 1 to y + 1.5 and a line at y
  // + 0.5.
  for (int i = 0; i < 3; ++i) {
    const qreal y = 3.5 + 4 * i;
    p.fillRect(QRectF(1.5, y - 1, 2.5, 2.5), kBlue);
    p.setPen(Stroke(kInk));
    p.drawLine(QPointF(6.5, y + 0.5), QPointF(14.5, y + 0.5));
  }
}

void DoubleChevron(QPainter& p) {
  p.setPen(Stroke(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{3.5, 3}, {8, 7.5}, {12.5, 3}}));
  p.drawPolyline(QPolygonF({{3.5, 8.5}, {8, 13}, {12.5, 8.5}}));
}

void ScreenCorners(QPainter& p) {
  p.fillRect(QRectF(5, 5, 6, 6), kPaleBlue);
  p.setPen(Stroke(kInk, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{2, 6}, {2, 2}, {6, 2}}));
  p.drawPolyline(QPolygonF({{10, 2}, {14, 2}, {14, 6}}));
  p.drawPolyline(QPolygonF({{14, 10}, {14, 14}, {10, 14}}));
  p.drawPolyline(QPolygonF({{6, 14}, {2, 14}, {2, 10}}));
}

void LetterA(QPainter& p) {
  p.setPen(Stroke(kInk, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{2.5, 14}, {8, 2}, {13.5, 14}}));
  p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
}

void Gear(QPainter& p) {
  const QColor steel(0x6B, 0x77, 0x85);
  p.setPen(Qt::NoPen);
  p.setBrush(steel);
  // Eight teeth, one every 45 degrees, each a rectangle from 7.5 to 3.5 units above the centre;
  // save and restore undo each tooth's translate and rotate before the next tooth.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(8, 8);
    p.rotate(45.0 * i);
    p.drawRect(QRectF(-1.25, -7.5, 2.5, 4));
    p.restore();
  }
  // The body, of radius 5.5, covers the teeth's inner ends, and the white hub then goes on top of
  // it.
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
}

void WasteBin(QPainter& p) {
  p.setPen(Stroke(kInk, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
  p.drawRect(QRectF(6, 1.5, 4, 2));
  Shape(p, QPolygonF({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}), QColor(0xDD, 0xE1, 0xE6), kInk);
  p.setPen(Stroke(kInk));
  p.drawLine(QPointF(6.5, 6.5), QPointF(6.5, 12.5));
  p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

void DownloadTray(QPainter& p) {
  // A downward arrow ending at y = 11, where the open tray drawn next begins.
  Shape(p, QPolygonF({{8, 11}, {3.5, 6.5}, {6.5, 6.5}, {6.5, 1.5}, {9.5, 1.5}, {9.5, 6.5}, {12.5, 6.5}}), kBlue,
        QColor(0x1D, 0x4A, 0x80));
  p.setPen(Stroke(kInk, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{2, 11}, {2, 14}, {14, 14}, {14, 11}}));
}

void TextPage(QPainter& p) { Page(p, QRectF(2.5, 1.5, 11, 13), 5); }

void DrawGlyph(QPainter& p, TToolGlyph glyph) {
  switch (glyph) {
    case tgOpen: return OpenFolder(p);
    case tgRecent: return DropDownMarker(p);
    case tgFavorites: return FavoriteStar(p);
    case tgClose: return CrossedPage(p);
    case tgEdit: return Pencil(p);
    case tgBlock: return MarkedBlock(p);
    case tgCopy: return TwoPages(p);
    case tgPrev: return Arrow(p, false);
    case tgNext: return Arrow(p, true);
    case tgReload: return RoundArrow(p);
    case tgFind: return MagnifyingGlass(p);
    case tgList: return BulletList(p);
    case tgAutoScroll: return DoubleChevron(p);
    case tgFullScreen: return ScreenCorners(p);
    case tgFont: return LetterA(p);
    case tgOption: return Gear(p);
    case tgDelete: return WasteBin(p);
    case tgUpdate: return DownloadTray(p);
    case tgProgram: return TextPage(p);
  }
}

// Paints a glyph at any size; the disabled picture is a faded grey of the normal one.
class TToolGlyphEngine : public QIconEngine {
 public:
  explicit TToolGlyphEngine(TToolGlyph glyph) : glyph_(glyph) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The disabled look needs per-pixel work, so it goes through pixmap at device resolution: a 16
    // x 16 rect at ratio 2 renders 32 x 32 pixels, which are drawn back into the 16 x 16 rect.
    if (mode == QIcon::Disabled) {
      // A painter with no device falls back to ratio 1.
      const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
      painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // Maps the 16 x 16 grid onto rect: a 24 x 24 rect scales by 1.5 in each direction, while a
    // rect that is not square stretches the glyph.
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    DrawGlyph(*painter, glyph_);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      // Always paints in Normal mode, so paint's disabled branch is never re-entered; the painter
      // is scoped so that it ends before the image is read.
      paint(&painter, QRect(QPoint(), size), QIcon::Normal, state);
    }
    if (mode == QIcon::Disabled) {
      // Converting out of the premultiplied format gives qGray and qAlpha the straight colour
      // values; each pixel then becomes its grey level at half its alpha, so 255 becomes 127.
      image = image.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          const int level = qGray(line[x]);
          line[x] = qRgba(level, level, level, qAlpha(line[x]) / 2);
        }
      }
    }
    return QPixmap::fromImage(image);
  }

  // The engine's only state is the glyph, so a copy needs nothing else.
  QIconEngine* clone() const override { return new TToolGlyphEngine(glyph_); }
  // Reports non-null, so QIcon treats the icon as present even though it holds no stored pixmaps.
  bool isNull() override { return false; }

 private:
  TToolGlyph glyph_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon OwnToolIcon(TToolGlyph glyph) { return QIcon(new TToolGlyphEngine(glyph)); }

QIcon ToolIcon(TToolGlyph glyph) {
  const QString name = QString::fromLatin1(ThemeName(glyph));
  // With no theme name the own glyph is used directly; otherwise fromTheme returns the own glyph
  // whenever the theme lacks that name.
  return name.isEmpty() ? OwnToolIcon(glyph) : QIcon::fromTheme(name, OwnToolIcon(glyph));
}

QPixmap ToolGlyph(TToolGlyph glyph, int size, qreal devicePixelRatio) {
  // Asks for size x size device-independent pixels at the given ratio: 16 at ratio 2 gives a
  // picture of 32 x 32 pixels.
  return ToolIcon(glyph).pixmap(QSize(size, size), devicePixelRatio);
}

}  // namespace lumora
