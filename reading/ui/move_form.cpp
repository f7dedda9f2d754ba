/*
 * Provides a go-to-line dialog and the function that runs it for a view. It shows the current top
 * line and the line range, takes the typed number and makes it the view's top line.
 */
#include "reading/ui/move_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chrome/interface_language.h"
#include "chrome/tarn_form.h"
#include "reading/find_text.h"
#include "render/ks_qstring.h"
#include "view/lum_view.h"

namespace lumora {

TMoveForm::TMoveForm(QWidget* parent)
    : TTarnDialog(parent),
      txtLINE(new QLineEdit(TarnForm2)),
      LineInfoLabel(new QLabel(TarnForm2)),
      OkButton(new QPushButton(LangText("확인", "Yes"), TarnForm2)),
      NoButton(new QPushButton(LangText("취소", "No"), TarnForm2)) {
  setWindowTitle(QStringLiteral("Goto Line"));
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
  // The filter lets Enter and Escape in the line field close the dialog before the field handles
  // them.
  txtLINE->installEventFilter(this);
  txtLINE->setAccessibleName(LangText("줄 번호", "Line number"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(NoButton);
  auto* layout = new QVBoxLayout(TarnForm2);
  layout->addWidget(txtLINE);
  layout->addWidget(LineInfoLabel);
  layout->addLayout(buttons);
  resize(240, 120);
}

// Enter in the field accepts without needing the default button, and Escape rejects. All other
// keys and objects go to the base filter.
bool TMoveForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtLINE && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
    if (key == Qt::Key_Escape) {
      done(QDialog::Rejected);
      return true;
    }
  }
  return TTarnDialog::eventFilter(watched, event);
}

// Nothing is shown for a view with no lines.
void RunMoveForm(TLumView& view, QWidget* parent, const std::function<void(QWidget&)>& place) {
  if (!view.HasLines()) return;
  TMoveForm form(parent);
  // The top line is counted from 0 inside the view but shown from 1. For example, TopLine 0 of 250
  // lines reads "Current 1 line(1..250)".
  form.LineInfoLabel->setText(QString::asprintf("Current %d line(1..%d)", view.TopLine() + 1, view.LineCount()));
  if (place) place(form);
  if (form.exec() != QDialog::Accepted) return;
  // The typed text is turned into a target line using the line count.
  const int line = GotoLineTarget(QStringToKs(form.txtLINE->text()), view.LineCount());
  // Going to the line already on top skips the redraw and the scroll bar update.
  if (line == view.TopLine()) return;
  view.ShowText(line);
  view.UpdateScrollBar();
}

}  // namespace lumora
