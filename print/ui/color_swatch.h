// A panel showing one colour; a click on it asks for another.
#pragma once
#include <QFrame>
#include <functional>

namespace lumora {

class TColorSwatch : public QFrame {
 public:
  explicit TColorSwatch(QWidget* parent = nullptr);

  QColor Color() const;
  void SetColor(const QColor& color);

  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace lumora
