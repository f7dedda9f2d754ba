/*
 * Skips the repaint a value change would cause when the thumb rectangle and the at-end flags match
 * what the last paint drew: paintEvent records that look after each paint, and sliderChange
 * compares against it.
 */
#include "chrome/thumb_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace lumora {

TThumbScrollBar::TThumbScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

TThumbScrollBar::TLook TThumbScrollBar::CurrentLook() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
          value() == minimum(), value() == maximum()};
}

void TThumbScrollBar::sliderChange(SliderChange change) {
  // A style whose bars fade in shows them on every value change; it keeps its repaints.
  const bool transient = style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
  // Before the first paint painted_ is empty and compares unequal, so every change repaints; a
  // dragged thumb always repaints too.
  if (change == SliderValueChange && !transient && !isSliderDown() && painted_ == CurrentLook()) return;
  QScrollBar::sliderChange(change);
}

void TThumbScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  painted_ = CurrentLook();
}

}  // namespace lumora
