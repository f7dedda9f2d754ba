/*
 * Stacks two arrow buttons that fill the widget and keeps a whole number between min_ and max_.
 * Each arrow click goes through Step, which moves the position by one and calls OnClick only when
 * the move stays in range. SetPosition changes the number without calling OnClick.
 */
#include "chrome/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace lumora {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Holding an arrow repeats its clicked signal, and each repeat steps once.
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

}  // namespace

// The position starts at min.
TUpDown::TUpDown(int min, int max, QWidget* parent)
    : QWidget(parent),
      min_(min),
      max_(max),
      position_(min),
      up_(ArrowButton(Qt::UpArrow, this)),
      down_(ArrowButton(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetPosition(int value) {
  if (value < min_ || value > max_) return;
  position_ = value;
}

void TUpDown::Step(int delta) {
  const int next = position_ + delta;
  // At an end the click does nothing and OnClick does not run: at max 10, an up click computes 11
  // and returns.
  if (next < min_ || next > max_) return;
  position_ = next;
  if (OnClick) OnClick();
}

}  // namespace lumora
