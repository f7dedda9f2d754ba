// TThumbScrollBar: a scroll bar that repaints on a value change only when that change shows.
// A long document moves its value on every line while the thumb moves a pixel every few dozen
// lines; each repaint of the bar costs more than the text's own step (the style fills the
// whole groove, on worker threads for a tall bar).
#pragma once
#include <QRect>
#include <QScrollBar>
#include <optional>

namespace lumora {

class TThumbScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit TThumbScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What a value change can alter in the picture: where the thumb is, and whether the value
  // sits at an end (a style may grey the arrow there).
  struct TLook {
    QRect Thumb;
    bool AtMinimum = false;
    bool AtMaximum = false;
    bool operator==(const TLook& other) const {
      return Thumb == other.Thumb && AtMinimum == other.AtMinimum && AtMaximum == other.AtMaximum;
    }
  };
  TLook CurrentLook() const;

  std::optional<TLook> painted_;  // as the last paint drew it
};

}  // namespace lumora
