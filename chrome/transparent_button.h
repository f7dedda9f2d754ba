// TTransparentButton: the flat tool-bar button. Its glyph rests grey until the mouse is over
// it (fsExplorer with AutoGray), a disabled one-frame glyph shows embossed, and the frame
// style decides the edges drawn at rest, under the mouse and while pressed or Down.
#pragma once
#include <QAbstractButton>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <functional>

#include "chrome/button_glyph.h"

namespace lumora {

enum TFrameStyle : int { fsRegular, fsIndent, fsExplorer, fsNone, fsLight, fsDark, fsMono };
// The side of the glyph the caption takes.
enum TTextAlign : int {
  ttaTopLeft,
  ttaTop,
  ttaTopRight,
  ttaRight,
  ttaBottomRight,
  ttaBottom,
  ttaBottomLeft,
  ttaLeft,
  ttaCenter
};

class TTransparentButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TTransparentButton(QWidget* parent = nullptr);

  bool AutoGray() const { return autoGray_; }
  void SetAutoGray(bool value);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  QString Caption() const { return text(); }
  void SetCaption(const QString& value);
  // A Down button stays sunken after the mouse is released, until code lets it up.
  bool Down() const { return down_; }
  void SetStayDown(bool value);
  TFrameStyle FrameStyle() const { return frameStyle_; }
  void SetFrameStyle(TFrameStyle value);
  QPixmap Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& value);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  bool ShowPressed() const { return showPressed_; }
  void SetShowPressed(bool value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  TTextAlign TextAlign() const { return textAlign_; }
  void SetTextAlign(TTextAlign value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  // A Movable button follows the mouse while it is pressed.
  bool Movable = false;
  // With a menu, a press opens it below the button instead of clicking.
  QPointer<QMenu> PopUpMenu;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseExit;

  bool MouseOver() const { return mouseOver_; }
  // Pressed by the mouse or Down.
  bool Pressed() const { return isDown() || down_; }

  QSize sizeHint() const override { return QSize(40, 40); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void GlyphChanged();
  void DrawFrame(QPainter& painter) const;
  QRect GlyphRect() const;
  void DrawTheBitmap(QPainter& painter, const QRect& place) const;
  void DrawTheText(QPainter& painter, const QRect& glyphPlace) const;

  bool autoGray_ = true;
  int borderWidth_ = 1;
  bool down_ = false;
  TFrameStyle frameStyle_ = fsExplorer;
  QPixmap glyph_;
  int numGlyphs_ = 1;
  bool showPressed_ = true;
  int spacing_ = 2;
  TTextAlign textAlign_ = ttaCenter;
  bool transparent_ = true;
  bool wordWrap_ = false;
  bool mouseOver_ = false;
  QPoint pressPoint_;
  TButtonGlyph images_;
};

}  // namespace lumora
