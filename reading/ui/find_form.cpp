#include "reading/ui/find_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "chrome/tarn_form.h"
#include "engine/layout.h"
#include "engine/program_home.h"
#include "reading/find_text.h"
#include "render/ks_qstring.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr TTextPair kFindTitle = {"Find", "Find"};
constexpr TTextPair kLabelFindText = {"검색 단어", "F&ind what"};
constexpr TTextPair kMatchCase = {"대소문자 구분(&C)", "Match &case"};
constexpr TTextPair kWholeWord = {"온전한 단어(&W)", "&Whole word only"};
constexpr TTextPair kDirection = {"방향", "Direction"};
constexpr TTextPair kUp = {"위(&U)", "&Up"};
constexpr TTextPair kDown = {"아래(&D)", "&Down"};
constexpr TTextPair kFind = {"찾기(&F)", "&Find"};
constexpr TTextPair kClose = {"닫기", "Close"};

std::string HistoryPath() { return HomeFilePath(kFindHistoryFile); }

// Moves the view to the match as the search shows it: the word selected, its line at the top
// (unless the last page is on show) and its end within the visible columns.
void ShowMatch(TLumView& view, const TFindMatch& match) {
  TLumDocument& document = view.Doc;
  SelectMatch(document, match);
  if (document.LineCount - view.PageLines >= document.TopLine) document.TopLine = match.Line;
  view.PrevTopLine = match.Line;
  view.BeginUpdate();
  document.LeftCol = 0;
  const int column = GetStrPos(document.LinePtr(match.Line), document.GetTextLen(match.Line), match.Offset,
                               spByteToColumn, view.TabSize());
  if (column + match.Length - view.PageCols > 0) view.HScrollBarScroll(5, column + match.Length - view.PageCols);
  view.EndUpdate();
}

}  // namespace

TFindForm::TFindForm(QWidget* parent)
    : TTarnDialog(parent),
      LabelFindText(new QLabel(TarnForm2)),
      EditWord(new QComboBox(TarnForm2)),
      chkMatchCase(new QCheckBox(TarnForm2)),
      chkWholeWord(new QCheckBox(TarnForm2)),
      grpFindDirect(new QGroupBox(TarnForm2)),
      chkFindDown2(new QRadioButton(grpFindDirect)),
      chkFindDown(new QRadioButton(grpFindDirect)),
      FindButton(new QPushButton(TarnForm2)),
      NoButton(new QPushButton(TarnForm2)) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(Tr(kFindTitle));
  EditWord->setEditable(true);
  EditWord->setInsertPolicy(QComboBox::NoInsert);
  EditWord->setCompleter(nullptr);  // the history completes in its own way
  LabelFindText->setBuddy(EditWord);
  // The field inside the box is what assistive technology reaches.
  language_.Add(EditWord->lineEdit(), "accessibleName", {"검색 단어", "Find what"});
  chkFindDown->setChecked(true);
  FindButton->setAutoDefault(false);
  NoButton->setAutoDefault(false);
  language_.Add(LabelFindText, "text", kLabelFindText);
  language_.Add(chkMatchCase, "text", kMatchCase);
  language_.Add(chkWholeWord, "text", kWholeWord);
  language_.Add(grpFindDirect, "title", kDirection);
  language_.Add(chkFindDown2, "text", kUp);
  language_.Add(chkFindDown, "text", kDown);
  language_.Add(FindButton, "text", kFind);
  language_.Add(NoButton, "text", kClose);

  auto* direction = new QHBoxLayout(grpFindDirect);
  direction->addWidget(chkFindDown2);
  direction->addWidget(chkFindDown);
  auto* layout = new QGridLayout(TarnForm2);
  layout->addWidget(LabelFindText, 0, 0);
  layout->addWidget(EditWord, 0, 1, 1, 2);
  layout->addWidget(FindButton, 0, 3);
  layout->addWidget(chkMatchCase, 1, 0, 1, 2);
  layout->addWidget(grpFindDirect, 1, 2, 2, 1);
  layout->addWidget(NoButton, 1, 3);
  layout->addWidget(chkWholeWord, 2, 0, 1, 2);
  resize(281, 128 + 21);

  connect(FindButton, &QPushButton::clicked, this, &TFindForm::FindButtonClick);
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(EditWord->lineEdit(), &QLineEdit::textEdited, this, [this] { EditWordChange(); });
  // Key presses reach the combo box, which hands them to its line edit without filters.
  EditWord->installEventFilter(this);
  // A press on the window's own texts, its group box or its panel drags it, as the caption does.
  TarnForm2->SetCaptionMove(true);

  history_.Load(HistoryPath());
  FillHistory();
}

void TFindForm::FillHistory() {
  const QString typed = EditWord->currentText();
  EditWord->blockSignals(true);
  EditWord->clear();
  for (const std::string& word : history_.Items()) EditWord->addItem(KsToQString(word));
  EditWord->setEditText(typed);
  EditWord->blockSignals(false);
}

void TFindForm::FindButtonClick() {
  const std::string word = QStringToKs(EditWord->currentText());
  const TSearchWordError error = CheckSearchWord(word);
  if (error == swTooLong) {
    // SearchWord holds 1,023 bytes: a longer word is refused rather than cut.
    ShowMessageBox(this, QMessageBox::Warning, Tr(kMessages[msgError]),
                   QString::fromUtf8(SearchWordMessage(error, EngMenu != 0)));
    return;
  }
  if (history_.Add(word) >= 0) {
    FillHistory();
    EditWord->blockSignals(true);
    EditWord->setCurrentIndex(0);
    EditWord->blockSignals(false);
  }
  TLumView* view = CurrentView ? CurrentView() : nullptr;
  if (!view || !view->HasLines() || error == swEmpty) return;

  const int mode = (chkMatchCase->isChecked() ? fmMatchCase : 0) | (chkWholeWord->isChecked() ? fmWholeWord : 0);
  const TFindMatch match = FindInDocument(view->Doc, word, mode, chkFindDown->isChecked(), view->PrevTopLine);
  if (match.Line < 0) {
    ShowMessageBox(this, QMessageBox::Warning, Tr(kMessages[msgError]), Tr(kMessages[msgCannotFindWord]));
    return;
  }
  ShowMatch(*view, match);
}

void TFindForm::showEvent(QShowEvent* event) {
  language_.Switch(EngMenu);
  TTarnDialog::showEvent(event);
  EditWord->setFocus();
}

void TFindForm::done(int result) {
  history_.Save(HistoryPath());  // a failed write is not reported: the search still works
  TTarnDialog::done(result);
}

// Enter on a control that leaves it to the window: on a direction button it searches that way,
// on Close it closes, anywhere else it searches.
void TFindForm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    TTarnDialog::keyPressEvent(event);
    return;
  }
  QWidget* focus = focusWidget();
  if (focus == NoButton) {
    reject();
    return;
  }
  if (focus == chkFindDown2 || focus == chkFindDown) static_cast<QRadioButton*>(focus)->setChecked(true);
  FindButtonClick();
}

bool TFindForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditWord && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    return EditWordKeyDown(key->key(), key->text());
  }
  return TTarnDialog::eventFilter(watched, event);
}

// Returns true when the key is consumed.
bool TFindForm::EditWordKeyDown(int key, const QString& text) {
  QLineEdit* edit = EditWord->lineEdit();
  // Only typed characters complete; editing keys and input-method composition do not.
  const ushort code = text.isEmpty() ? 0 : text.at(0).unicode();
  completeOnChange_ = code >= 31 && code < 127;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: FindButtonClick(); return true;
    case Qt::Key_Right:
      if (!edit->hasSelectedText() && edit->cursorPosition() == edit->text().size()) {
        completeOnChange_ = true;
        EditWordChange();
        return true;
      }
      break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (edit->hasSelectedText()) {
        edit->del();
        return true;
      }
      break;
  }
  return false;
}

void TFindForm::EditWordChange() {
  if (!completeOnChange_) return;
  completeOnChange_ = false;
  QLineEdit* edit = EditWord->lineEdit();
  const QString typed = edit->text();
  const std::string rest = history_.Complete(QStringToKs(typed));
  if (rest.empty()) return;
  const QString more = KsToQString(rest);
  edit->setText(typed + more);
  edit->setSelection(int(typed.size()), int(more.size()));
}

}  // namespace lumora
