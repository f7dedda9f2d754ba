// The status bar: six panels (code, Hanja, kana, position, size, about text) and its clicks.
#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

#include "engine/unicode_text.h"
#include "engine/view/lum_view.h"
#include "shell/language_texts.h"
#include "shell/main_form.h"

namespace lumora {

void TMainForm::UpdateStatusBar() {
  const bool open = HasDocument();
  const TLumDocument* doc = open ? &CurrentView->Doc : nullptr;
  if (open) {
    SetActionChecked("mnuAutoScroll", CurrentView->AutoScroll());
    SetActionChecked("popAutoScroll", CurrentView->AutoScroll());
  }
  if (auto* copy = findChild<QAbstractButton*>("CopyButton")) copy->setEnabled(open && doc->HasBlock());
  QString code;
  if (!open) code = Tr(CodeName(Settings.Options.MixedFile ? 3 : 0));
  else code = Tr(DocumentCodeName(doc->Encoding == teUtf8, doc->IsUnicode(), doc->HanCode));
  const int top = open && doc->LineCount > 0 ? CurrentView->TopLine() + 1 : 0;
  const int lines = open ? std::max(0, doc->LineCount - 1) : 0;
  const long long size = open ? doc->FileSize : 0;
  StatusPanels[0]->setText(code);
  StatusPanels[1]->setText(Tr(kHanjaIndicator[Settings.HanjaToHangul ? 1 : 0]));
  StatusPanels[2]->setText(Tr(kKanaIndicator[Settings.JapanToHangul ? 1 : 0]));
  StatusPanels[3]->setText(QString::asprintf("%6d/%6d", top, lines));
  StatusPanels[4]->setText(QString::asprintf("%6lld bytes", size));
  StatusPanels[5]->setText(Tr(msgAbout));
}

// Only left clicks inside the bar count; the position picks the command.
void TMainForm::StatusBarMouseUp(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !statusBar()->rect().contains(point)) return;
  const int x = point.x();
  if (x >= 1 && x <= 41) ChangeHanCode();
  else if (x >= 43 && x <= 76) TriggerAction("mnuChangeHanja");
  else if (x >= 79 && x <= 100) TriggerAction("mnuChangeJapan");
  else if (x >= 103 && x <= 188) ShowMoveForm();
  else TriggerAction("mnuUpdate");
}

}  // namespace lumora
