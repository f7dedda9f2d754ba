/*
 * Shows one colour as a sunken frame's window palette colour; Color reads back what SetColor
 * stored. A left press calls OnClick when it is set, then the frame's own press handling still
 * runs.
 */
#include "print/ui/color_swatch.h"

#include <QMouseEvent>

namespace lumora {

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  SetColor(Qt::black);
}

QColor TColorSwatch::Color() const { return palette().color(QPalette::Window); }

void TColorSwatch::SetColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, color);
  setPalette(colours);
}

void TColorSwatch::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) OnClick();
  QFrame::mousePressEvent(event);
}

}  // namespace lumora
