/*
 * Builds the frameless dialog's nested panels in the constructor. TarnForm1, the dialog's only
 * child, holds the fixed-height caption panel above TarnForm2, which takes the remaining height.
 * Dragging and resizing are done by the TTarnForm panels themselves. The dialog only forwards
 * Resizable to TarnForm1 and copies its window title into LabelCaption.
 */
#include "chrome/tarn_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "chrome/tarn_form.h"
#include "chrome/tool_icons.h"

namespace lumora {

namespace {

constexpr int kCaptionHeight = 21;
constexpr int kIconSize = 14;

// Zero margins and spacing let the nested panels touch each other, so only their own borders show.
QBoxLayout* FlatLayout(QBoxLayout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// The caption bar's own parts let the press through to the bar, which drags the window.
QLabel* CaptionLabel(QWidget* bar) {
  auto* label = new QLabel(bar);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

TTarnDialog::TTarnDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      TarnForm1(new TTarnForm(this)),
      PanelCaption(new TTarnForm(TarnForm1)),
      TarnForm2(new TTarnForm(TarnForm1)),
      ImageCaption(CaptionLabel(PanelCaption)),
      LabelCaption(CaptionLabel(PanelCaption)),
      CloseButton(new QToolButton(PanelCaption)) {
  // The dialog's own layout carries only TarnForm1, so the frame fills the whole window.
  FlatLayout(new QVBoxLayout(this))->addWidget(TarnForm1);

  TarnForm1->SetBorderWidth(2);
  TarnForm1->SetColor(TColorToQColor(14398596));
  auto* frame = FlatLayout(new QVBoxLayout(TarnForm1));
  frame->addWidget(PanelCaption);
  // Stretch 1 gives TarnForm2 every pixel below the fixed 21-pixel caption.
  frame->addWidget(TarnForm2, 1);

  PanelCaption->setFixedHeight(kCaptionHeight);
  PanelCaption->SetBevelOuter(bvNone);
  PanelCaption->SetColor(TColorToQColor(12944436));
  PanelCaption->SetLineTop(TColorToQColor(16775402));
  PanelCaption->SetLineLeft(TColorToQColor(16775402));
  PanelCaption->SetLineBottom(TColorToQColor(8404992));
  PanelCaption->SetLineRight(TColorToQColor(8404992));
  // A left press inside the caption's edge drags the window; see TTarnForm::mousePressEvent.
  PanelCaption->SetCaptionMove(true);
  // White text for the labels and the close button over the caption colour.
  QPalette white = PanelCaption->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  white.setColor(QPalette::ButtonText, Qt::white);
  PanelCaption->setPalette(white);

  // Falls back to the program's own tool icon when the application has no window icon set.
  const QIcon icon = QApplication::windowIcon().isNull() ? OwnToolIcon(tgProgram) : QApplication::windowIcon();
  // Rendered at the device pixel ratio, so the 14-pixel icon stays sharp on high-density screens.
  ImageCaption->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));
  ImageCaption->setFixedSize(kIconSize, kIconSize);
  CloseButton->setText(QStringLiteral("X"));
  CloseButton->setAutoRaise(true);
  CloseButton->setFixedSize(21, 17);
  CloseButton->setCursor(Qt::PointingHandCursor);
  // NoFocus keeps keyboard focus on the dialog's own controls.
  CloseButton->setFocusPolicy(Qt::NoFocus);
  // reject, so closing by X returns QDialog::Rejected.
  connect(CloseButton, &QToolButton::clicked, this, &QDialog::reject);
  auto* bar = FlatLayout(new QHBoxLayout(PanelCaption));
  bar->setContentsMargins(5, 0, 2, 0);
  bar->addWidget(ImageCaption);
  // 26 - 5 - 14 = 7 pixels, so after the 5-pixel margin and the icon the title starts 26 pixels
  // from the caption's left edge.
  bar->addSpacing(26 - 5 - kIconSize);
  bar->addWidget(LabelCaption, 1);
  bar->addWidget(CloseButton);

  TarnForm2->SetBorderWidth(5);
  TarnForm2->SetColor(TColorToQColor(15724527));
  TarnForm2->SetLineTop(Qt::white);
}

bool TTarnDialog::Resizable() const { return TarnForm1->FormResize(); }

void TTarnDialog::SetResizable(bool value) { TarnForm1->SetFormResize(value); }

void TTarnDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The frameless window shows no system title, so every setWindowTitle call is mirrored into the
  // caption label here.
  if (event->type() == QEvent::WindowTitleChange) LabelCaption->setText(windowTitle());
}

}  // namespace lumora
