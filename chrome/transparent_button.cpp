/*
 * Paints a flat button in up to four layers on each repaint: a background fill unless transparent,
 * a frame picked by the frame style, then the glyph and the caption placed around each other.
 * Every setter stores its value and schedules a repaint, and the glyph setters also rebuild
 * images_, which all glyph painting reads. Pressed() joins the mouse press with the sticky Down
 * state, so the frame, glyph and caption sink together. Enter and leave events keep mouseOver_,
 * which only the explorer frame and the AutoGray glyph choice read. With a PopUpMenu set, a left
 * press opens the menu instead of clicking.
 */
#include "chrome/transparent_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora {

namespace {

// width nested edge lines: top and left in one colour, bottom and right in the other.
void DrawBevel(QPainter& painter, QRect box, int width, const QColor& topLeft, const QColor& bottomRight) {
  // Each pass draws one ring and then shrinks the box by a pixel on every side. The loop stops
  // once the box collapses, so a width of 3 on a 4 x 4 box draws two rings (4 x 4, then 2 x 2) and
  // stops at 0 x 0.
  for (int i = 0; i < width && box.width() > 0 && box.height() > 0; ++i) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
    // The bottom and right strokes go after the top and left ones, so the top-right and
    // bottom-left corner pixels take the bottomRight colour.
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
    box.adjust(1, 1, -1, -1);
  }
}

}  // namespace

TTransparentButton::TTransparentButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  // The button starts at the fixed 40 x 40 hint.
  resize(sizeHint());
  // OnClick is looked up at each click, so it can be set or replaced after construction; an empty
  // one is skipped.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

void TTransparentButton::SetAutoGray(bool value) {
  autoGray_ = value;
  update();
}

void TTransparentButton::SetBorderWidth(int value) {
  // Zero is accepted and draws no rings for the explorer, indent and regular inner bevels; the
  // regular style still draws its black outline.
  if (value < 0) return;
  borderWidth_ = value;
  update();
}

// The caption's accelerator (a character after "&") clicks the button.
void TTransparentButton::SetCaption(const QString& value) {
  setText(value);
  update();
}

void TTransparentButton::SetStayDown(bool value) {
  // down_ is kept apart from QAbstractButton's own down state: Pressed() ORs the two, and a mouse
  // release does not clear down_.
  down_ = value;
  update();
}

void TTransparentButton::SetFrameStyle(TFrameStyle value) {
  // The check relies on fsRegular and fsMono being the first and last enumerators, so a value cast
  // in from outside that range is ignored.
  if (value < fsRegular || value > fsMono) return;
  frameStyle_ = value;
  update();
}

void TTransparentButton::SetGlyph(const QPixmap& value) {
  glyph_ = value;
  // The frame count is worked out again from the new pixmap's size, with the current count passed
  // along.
  numGlyphs_ = TButtonGlyph::FramesOf(value.size(), numGlyphs_);
  GlyphChanged();
}

void TTransparentButton::SetNumGlyphs(int value) {
  if (value < 1 || value > 4) return;
  numGlyphs_ = value;
  GlyphChanged();
}

void TTransparentButton::GlyphChanged() {
  // images_ is rebuilt from both the glyph and the count, so SetGlyph and SetNumGlyphs can be
  // called in either order.
  images_.Assign(glyph_, numGlyphs_);
  update();
}

void TTransparentButton::SetShowPressed(bool value) {
  showPressed_ = value;
  update();
}

void TTransparentButton::SetSpacing(int value) {
  spacing_ = value;
  update();
}

void TTransparentButton::SetTextAlign(TTextAlign value) {
  if (value < ttaTopLeft || value > ttaCenter) return;
  textAlign_ = value;
  update();
}

void TTransparentButton::SetTransparent(bool value) {
  transparent_ = value;
  update();
}

void TTransparentButton::SetWordWrap(bool value) {
  wordWrap_ = value;
  update();
}

void TTransparentButton::mousePressEvent(QMouseEvent* event) {
  // The press point is kept for every press, including menu presses, so a Movable drag measures
  // from the spot that was grabbed.
  pressPoint_ = event->position().toPoint();
  // A QPointer turns null when its menu is destroyed, so a deleted menu falls back to a normal
  // press.
  if (event->button() != Qt::LeftButton || !PopUpMenu) {
    QAbstractButton::mousePressEvent(event);
    return;
  }
  // The button looks pressed while its menu is open; the press itself ends here.
  setDown(true);
  QMenu* menu = PopUpMenu;
  // The single-shot connection drops itself after the first hide, so repeated presses do not pile
  // up handlers.
  connect(
      menu, &QMenu::aboutToHide, this, [this] { setDown(false); }, Qt::SingleShotConnection);
  // The menu opens at the button's bottom-left corner, in screen coordinates.
  menu->popup(mapToGlobal(QPoint(0, height())));
}

void TTransparentButton::mouseMoveEvent(QMouseEvent* event) {
  // The offset from the press point moves the widget. For example, a press at (5, 5) and the mouse
  // now at (15, 8) give (10, 3), which mapToParent adds to the position, so the grabbed point
  // stays under the cursor.
  if (Movable && (event->buttons() & Qt::LeftButton)) move(mapToParent(event->position().toPoint() - pressPoint_));
  QAbstractButton::mouseMoveEvent(event);
}

void TTransparentButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  // A disabled button ignores hover, so mouseOver_ stays false.
  if (!isEnabled()) return;
  mouseOver_ = true;
  // Only the explorer style paints differently under the mouse, through its raised frame and the
  // AutoGray glyph choice, so other styles skip the repaint.
  if (frameStyle_ == fsExplorer) update();
  if (OnMouseEnter) OnMouseEnter();
}

void TTransparentButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  if (!isEnabled()) return;
  mouseOver_ = false;
  if (frameStyle_ == fsExplorer) update();
  if (OnMouseExit) OnMouseExit();
}

void TTransparentButton::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  // A button disabled under the mouse or while held would otherwise keep its hover or press look.
  // The sticky down_ is left as it is.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    mouseOver_ = false;
    setDown(false);
    update();
  }
}

void TTransparentButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // In transparent mode nothing is filled beneath the frame.
  if (!transparent_) painter.fillRect(rect(), palette().button());
  DrawFrame(painter);
  // The glyph's place is worked out once, and the caption's room is measured from the same
  // rectangle.
  const QRect place = GlyphRect();
  DrawTheBitmap(painter, place);
  DrawTheText(painter, place);
}

void TTransparentButton::DrawFrame(QPainter& painter) const {
  const QPalette& colours = palette();
  const QColor light = colours.color(QPalette::Light);
  const QColor shadow = colours.color(QPalette::Dark);
  const QColor darkShadow = colours.color(QPalette::Shadow);
  const QColor face = colours.color(QPalette::Button);
  const bool sunken = Pressed();
  switch (frameStyle_) {
    case fsExplorer:
      // An explorer button has no edges at rest. It shows a sunken bevel while pressed and a
      // raised one under the mouse.
      if (sunken) DrawBevel(painter, rect(), borderWidth_, shadow, light);
      else if (mouseOver_) DrawBevel(painter, rect(), borderWidth_, light, shadow);
      break;
    case fsRegular:
      // The regular style is a one-pixel black outline with a bevel of borderWidth_ inside it.
      DrawBevel(painter, rect(), 1, Qt::black, Qt::black);
      if (sunken) DrawBevel(painter, rect().adjusted(1, 1, -1, -1), borderWidth_, shadow, light);
      else DrawBevel(painter, rect().adjusted(1, 1, -1, -1), borderWidth_, light, shadow);
      break;
    // The indent style is always sunken, pressed or not.
    case fsIndent: DrawBevel(painter, rect(), borderWidth_, shadow, light); break;
    // The single-pixel styles swap their two colours while pressed.
    case fsLight: DrawBevel(painter, rect(), 1, sunken ? shadow : light, sunken ? light : shadow); break;
    case fsDark: DrawBevel(painter, rect(), 1, sunken ? darkShadow : face, sunken ? face : darkShadow); break;
    case fsMono: DrawBevel(painter, rect(), 1, sunken ? darkShadow : light, sunken ? light : darkShadow); break;
    case fsNone: break;
  }
}

QRect TTransparentButton::GlyphRect() const {
  const QSize size = images_.FrameSize();
  const int w = size.width(), h = size.height(), W = width(), H = height();
  int y = (H - h) / 2;
  // The glyph goes on the side away from the caption. With H = 40, h = 16 and spacing 2, the
  // centred y is 12; a caption below puts the glyph at y = 2, and a caption above puts it at 40 -
  // 16 - 2 = 22.
  if (textAlign_ == ttaBottomRight || textAlign_ == ttaBottom || textAlign_ == ttaBottomLeft) y = spacing_;
  if (textAlign_ == ttaTopLeft || textAlign_ == ttaTop || textAlign_ == ttaTopRight) y = H - h - spacing_;
  int x = (W - w) / 2;
  // A caption on the left pushes the glyph to the right edge, and the reverse for ttaRight; with
  // ttaCenter the glyph stays centred both ways.
  if (textAlign_ == ttaLeft) x = W - w - spacing_;
  if (textAlign_ == ttaRight) x = spacing_;
  return QRect(x, y, w, h);
}

// Which image: frame 1 when disabled (two frames or more), frame 2 while pressed (three or
// more); the grey image while an explorer button with AutoGray is not under the mouse; the
// embossed shape when a one-frame glyph is disabled.
void TTransparentButton::DrawTheBitmap(QPainter& painter, const QRect& place) const {
  // Without a glyph nothing is drawn here, but the caption is still drawn across the whole button.
  if (images_.IsEmpty()) return;
  const int frames = images_.FrameCount();
  const bool pressed = Pressed();
  // While pressed with ShowPressed, the glyph shifts one pixel right and down; the caption makes
  // the same shift.
  const QPoint at = place.topLeft() + (pressed && showPressed_ ? QPoint(1, 1) : QPoint());
  if (frames == 1 && !isEnabled()) {
    // Into the frame's place: a painter that scales draws a bitmap at its device pixels.
    const QSize size = images_.FrameSize();
    painter.setPen(palette().color(QPalette::Light));
    // The shape is drawn twice in the pen colours set before each draw: a light copy one pixel
    // down and right, then a dark copy on top, which gives the embossed look.
    painter.drawPixmap(QRect(at + QPoint(1, 1), size), images_.Shape());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawPixmap(QRect(at, size), images_.Shape());
    return;
  }
  const QPixmap* image = &images_.Frame(0);
  if (frames >= 2 && !isEnabled()) image = &images_.Frame(1);
  else if (frames >= 3 && pressed) image = &images_.Frame(2);
  // The grey image is checked last, so it overrides the disabled and pressed frames.
  if (frameStyle_ == fsExplorer && autoGray_ && !mouseOver_) image = &images_.Grey();
  painter.drawPixmap(at, *image);
}

// The caption takes the room on its side of the glyph, or the whole button without a glyph
// or with ttaCenter.
void TTransparentButton::DrawTheText(QPainter& painter, const QRect& glyphPlace) const {
  if (text().isEmpty()) return;
  // Without a glyph, or with ttaCenter, the caption is centred in the button inset by the border
  // width.
  QRect room = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  int align = Qt::AlignCenter;
  if (!images_.IsEmpty()) {
    switch (textAlign_) {
      case ttaTopLeft:
        // A caption above the glyph ends spacing_ above the glyph's top; with the glyph top at 22
        // and spacing 2, the room ends at 20. Bottom alignment keeps the caption next to the
        // glyph.
        room.setBottom(glyphPlace.top() - spacing_);
        align = Qt::AlignLeft | Qt::AlignBottom;
        break;
      case ttaTop:
        room.setBottom(glyphPlace.top() - spacing_);
        align = Qt::AlignHCenter | Qt::AlignBottom;
        break;
      case ttaTopRight:
        room.setBottom(glyphPlace.top() - spacing_);
        align = Qt::AlignRight | Qt::AlignBottom;
        break;
      case ttaRight:
        // QRect::right() is left + width - 1, hence the + 1. A glyph at x = 2, 16 wide, has
        // right() = 17, so with spacing 2 the room starts at 20.
        room.setLeft(glyphPlace.right() + 1 + spacing_);
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
      case ttaBottomRight:
        room.setTop(glyphPlace.bottom() + 1 + spacing_);
        align = Qt::AlignRight | Qt::AlignTop;
        break;
      case ttaBottom:
        room.setTop(glyphPlace.bottom() + 1 + spacing_);
        align = Qt::AlignHCenter | Qt::AlignTop;
        break;
      case ttaBottomLeft:
        room.setTop(glyphPlace.bottom() + 1 + spacing_);
        align = Qt::AlignLeft | Qt::AlignTop;
        break;
      case ttaLeft:
        room.setRight(glyphPlace.left() - 1 - spacing_);
        align = Qt::AlignRight | Qt::AlignVCenter;
        break;
      case ttaCenter: break;
    }
  }
  if (Pressed() && showPressed_) room.translate(1, 1);
  // A disabled button takes its caption colour from the Disabled colour group.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  // TextShowMnemonic hides the "&" and underlines the character after it.
  painter.drawText(room, align | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0), text());
}

}  // namespace lumora
