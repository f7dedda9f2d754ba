// TWrapUpDown: a pair of arrow buttons holding a position between Min and Max, where the range
// may change while it is shown (the favourites page moves entries with it). The upper arrow
// adds Increment, the lower one takes it away; with Wrap a step past one end lands on the
// other, without it the position stops at the end. OnClick fires after every arrow press.
#pragma once
#include <QWidget>
#include <functional>

class QToolButton;

namespace lumora {

class TWrapUpDown : public QWidget {
  Q_OBJECT

 public:
  enum TButton { btNext, btPrev };  // the upper and the lower arrow

  explicit TWrapUpDown(QWidget* parent = nullptr);

  int Min = 0;
  int Max = 100;
  int Increment = 1;
  bool Wrap = false;

  int Position() const { return position_; }
  // Kept inside Min .. Max.
  void SetPosition(int value);

  std::function<void(TButton button)> OnClick;

  QToolButton* UpButton;
  QToolButton* DownButton;

 private:
  void Step(TButton button);

  int position_ = 0;
};

}  // namespace lumora
