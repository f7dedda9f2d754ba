/*
 * Builds the arrow pair as two stacked 16 by 11 tool buttons that never take focus, and moves the
 * position by one Increment per press, wrapping or stopping at the ends before OnClick runs.
 */
#include "options/ui/wrap_up_down.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

TWrapUpDown::TWrapUpDown(QWidget* parent)
    : QWidget(parent), UpButton(new QToolButton(this)), DownButton(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {UpButton, DownButton}) {
    button->setFixedSize(16, 11);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
  }
  UpButton->setArrowType(Qt::UpArrow);
  DownButton->setArrowType(Qt::DownArrow);
  connect(UpButton, &QToolButton::clicked, this, [this] { Step(btNext); });
  connect(DownButton, &QToolButton::clicked, this, [this] { Step(btPrev); });
}

void TWrapUpDown::SetPosition(int value) { position_ = std::clamp(value, Min, std::max(Min, Max)); }

void TWrapUpDown::Step(TButton button) {
  // Summed in 64 bits so a large Increment cannot overflow before the range check.
  const long long next = (long long)position_ + (button == btNext ? Increment : -Increment);
  // A Max below Min leaves Min as the only position, as in SetPosition.
  const int high = std::max(Min, Max);
  if (next < Min) position_ = Wrap ? high : Min;
  else if (next > high) position_ = Wrap ? Min : high;
  else position_ = int(next);
  if (OnClick) OnClick(button);
}

}  // namespace lumora
