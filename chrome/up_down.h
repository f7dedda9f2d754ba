// TUpDown: a pair of small arrow buttons that step a whole number within Min .. Max. The
// number itself is shown by a panel beside it; the arrows stop at the ends of the range.
#pragma once
#include <QWidget>
#include <functional>

class QToolButton;

namespace lumora {

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  TUpDown(int min, int max, QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // A position outside the range is ignored.
  void SetPosition(int value);

  // Runs after an arrow has moved the position.
  std::function<void()> OnClick;

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 private:
  void Step(int delta);

  int min_, max_, position_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace lumora
