/*
 * Builds a framed grid of radio buttons whose ids in the button group equal their indices, so the
 * checked index comes straight from the group.
 */
#include "print/ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace lumora {

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  // Buttons fill each column top to bottom: 5 items in 2 columns give 3 rows.
  const int rows = (int(items.size()) + columns - 1) / columns;
  for (int i = 0; i < int(items.size()); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    grid->addWidget(button, i % rows, i / rows);
    buttons_.push_back(button);
  }
  // idToggled also fires for the button turned off; only the one turned on runs OnClick, so it
  // runs once a change.
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked && OnClick) OnClick();
  });
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) buttons_[size_t(index)]->setChecked(true);
}

}  // namespace lumora
