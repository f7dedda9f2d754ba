// TTarnPanel: a panel that paints its background and, over its bevel, BevelWidth nested
// rectangles of edge lines with a separate colour for each side.
#pragma once
#include <QColor>
#include <QWidget>

namespace lumora {

enum TPanelBevel : int { bvNone, bvRaised };

class TTarnPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TTarnPanel(QWidget* parent = nullptr);

  QColor LineTop() const { return lineTop_; }
  void SetLineTop(const QColor& value) { SetLineColor(lineTop_, value); }
  QColor LineBottom() const { return lineBottom_; }
  void SetLineBottom(const QColor& value) { SetLineColor(lineBottom_, value); }
  QColor LineLeft() const { return lineLeft_; }
  void SetLineLeft(const QColor& value) { SetLineColor(lineLeft_, value); }
  QColor LineRight() const { return lineRight_; }
  void SetLineRight(const QColor& value) { SetLineColor(lineRight_, value); }

  // The background (the palette's window colour, which child labels show through).
  QColor Color() const;
  void SetColor(const QColor& value);

  // Children are laid out inside BorderWidth plus, with a bevel, BevelWidth pixels.
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetLineColor(QColor& field, const QColor& value);
  void UpdateMargins();

  QColor lineTop_ = Qt::black;
  QColor lineBottom_ = Qt::black;
  QColor lineLeft_ = Qt::black;
  QColor lineRight_ = Qt::black;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TPanelBevel bevelOuter_ = bvRaised;
};

// A TColor value (0x00BBGGRR) as a colour.
QColor TColorToQColor(unsigned value);

}  // namespace lumora
