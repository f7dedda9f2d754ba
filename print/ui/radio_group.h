// A framed group of radio buttons chosen by index, laid out in columns.
#pragma once
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace lumora {

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QStringList& items, int columns, QWidget* parent = nullptr);

  int ItemIndex() const;
  // An index outside the items is ignored.
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const { return buttons_[size_t(index)]; }
  int Count() const { return int(buttons_.size()); }

  // Runs when the chosen item changes, by a click or by SetItemIndex.
  std::function<void()> OnClick;

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace lumora
