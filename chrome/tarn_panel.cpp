#include "chrome/tarn_panel.h"

#include <QPainter>

namespace lumora {

QColor TColorToQColor(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

TTarnPanel::TTarnPanel(QWidget* parent) : QWidget(parent) { UpdateMargins(); }

QColor TTarnPanel::Color() const { return palette().color(QPalette::Window); }

void TTarnPanel::SetColor(const QColor& value) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, value);
  setPalette(colours);
  update();
}

void TTarnPanel::SetLineColor(QColor& field, const QColor& value) {
  field = value;
  repaint();
}

void TTarnPanel::SetBevelWidth(int value) {
  if (value < 1) return;
  bevelWidth_ = value;
  UpdateMargins();
}

void TTarnPanel::SetBorderWidth(int value) {
  if (value < 0) return;
  borderWidth_ = value;
  UpdateMargins();
}

void TTarnPanel::SetBevelOuter(TPanelBevel value) {
  bevelOuter_ = value;
  UpdateMargins();
}

void TTarnPanel::UpdateMargins() {
  const int inset = borderWidth_ + (bevelOuter_ == bvNone ? 0 : bevelWidth_);
  setContentsMargins(inset, inset, inset, inset);
  update();
}

// The edge lines cover exactly the pixels of the bevel, so the bevel itself is never seen and
// only the background is painted under them. Each line leaves out its end point, so the top
// line owns the top-left corner, the right line the top-right one and the bottom line both
// lower corners.
void TTarnPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const int w = width(), h = height();
  for (int i = 0; i < bevelWidth_; ++i) {
    painter.fillRect(QRect(i, i, 1, h - 2 * i - 1), lineLeft_);
    painter.fillRect(QRect(w - i - 1, i, 1, h - 2 * i - 1), lineRight_);
    painter.fillRect(QRect(i, i, w - 2 * i - 1, 1), lineTop_);
    painter.fillRect(QRect(i, h - i - 1, w - 2 * i, 1), lineBottom_);
  }
}

}  // namespace lumora
