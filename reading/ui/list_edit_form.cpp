/*
 * Edits one list type of a table in a dialog. The constructor copies a slot of the table into the
 * widgets: a grid of kListPatternCount position/text rows, the line and delete-length fields, the
 * char/word choice and the use flag. A new type starts from blank and zero fields instead.
 * OkButtonClick rebuilds a whole record from the widgets and checks every pattern text first. Only
 * when all texts pass does it add or replace the record in the table and accept the dialog. Any
 * refused text leaves the table as it was.
 */
#include "reading/ui/list_edit_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/read_number.h"
#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "chrome/tarn_form.h"
#include "render/ks_qstring.h"

namespace lumora {
namespace {

// Cell and field text goes through the KS conversion before it is read as a number; empty cells
// are read the same way, through ReadNumber.
int NumberIn(const QString& text) { return ReadNumber(QStringToKs(text).c_str()); }

}  // namespace

// The widgets are children of TarnForm2, which the layout below also fills, so the dialog's parts
// go away with it.
TListEditForm::TListEditForm(TListTable& table, int index, bool isNew, QWidget* parent)
    : TTarnDialog(parent),
      StringGrid(new QTableWidget(kListPatternCount, 2, TarnForm2)),
      LabelShowLineNo(new QLabel(LangText("보일 줄번호:  현재 줄 +", "Show Current Line + "), TarnForm2)),
      EditTitleShow(new QLineEdit(TarnForm2)),
      LabelDeleteLen(new QLabel(LangText("현재줄번호에서 삭제길이", "Delete at Current Line"), TarnForm2)),
      EditDelLen(new QLineEdit(TarnForm2)),
      RadioButton1(new QRadioButton("char", TarnForm2)),
      chkDelLenWord(new QRadioButton("word", TarnForm2)),
      chkUseList(new QCheckBox(LangText("현재 유형 사용", "Use this type"), TarnForm2)),
      Label3(new QLabel(QStringLiteral("제목 줄번호: 현재 줄 +"), TarnForm2)),
      EditTitle(new QLineEdit(TarnForm2)),
      OkButton(new QPushButton(LangText("확인", "Ok"), TarnForm2)),
      NoButton(new QPushButton(LangText("취소", "Cancel"), TarnForm2)),
      table_(table),
      index_(index),
      isNew_(isNew) {
  setWindowTitle(LangText("제목 유형 정의", "List Type Edit"));
  StringGrid->setHorizontalHeaderLabels({LangText("위치", "Position"), LangText("제목 유형", "List Type ")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setColumnWidth(0, 51);
  StringGrid->setColumnWidth(1, 238);
  Label3->hide();
  EditTitle->hide();
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &TListEditForm::OkButtonClick);
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);

  // An index outside 0..kListTypeMax-1 reads a default TListType instead of the table, so a new
  // slot past the end is never read.
  const bool inTable = index >= 0 && index < kListTypeMax;
  const TListType type = inTable ? table.Types[index] : TListType();
  // The use flag is taken from the slot, whether the type is new or not.
  chkUseList->setChecked(type.UseList != 0);
  for (int row = 0; row < kListPatternCount; ++row) {
    const TListPattern& pattern = type.Patterns[row];
    // For a new type both cells start empty, so an OK with nothing typed stores position 0 and
    // empty text.
    StringGrid->setItem(row, 0, new QTableWidgetItem(isNew ? QString() : QString::number(pattern.Pos)));
    StringGrid->setItem(row, 1, new QTableWidgetItem(isNew ? QString() : KsToQString(pattern.Text)));
  }
  // TitleLine goes through the hidden EditTitle so that OK writes back the value it had.
  EditTitle->setText(QString::number(isNew ? 0 : type.TitleLine));
  EditTitleShow->setText(QString::number(isNew ? 0 : type.ShowLine));
  EditDelLen->setText(QString::number(isNew ? 0 : type.DelLen));
  (!isNew && type.DelLenWord == 1 ? chkDelLenWord : RadioButton1)->setChecked(true);

  auto* fields = new QGridLayout;
  fields->addWidget(LabelShowLineNo, 0, 0);
  fields->addWidget(EditTitleShow, 0, 1);
  fields->addWidget(LabelDeleteLen, 1, 0);
  fields->addWidget(EditDelLen, 1, 1);
  fields->addWidget(RadioButton1, 1, 2);
  fields->addWidget(chkDelLenWord, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkUseList);
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(NoButton);
  auto* layout = new QVBoxLayout(TarnForm2);
  layout->addWidget(StringGrid, 1);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  resize(340, 260);
}

void TListEditForm::OkButtonClick() {
  TListType type;
  for (int row = 0; row < kListPatternCount; ++row) {
    // item() gives null for a cell that holds no item; such a cell counts as empty text and
    // position 0.
    const QTableWidgetItem* pos = StringGrid->item(row, 0);
    const QTableWidgetItem* text = StringGrid->item(row, 1);
    const std::string bytes = text ? QStringToKs(text->text()) : std::string();
    // A text that the file could not give back is refused here rather than cut or split.
    const TPatternTextError error = CheckPatternText(bytes);
    // The first bad row stops the loop: the message is shown, the cell is selected for correcting,
    // and no field of the table has been touched yet.
    if (error != ptOk) {
      ShowMessageBox(this, QMessageBox::Warning, Tr(kMessages[msgError]),
                     QString::fromUtf8(PatternTextMessage(error, EngMenu != 0)));
      StringGrid->setCurrentCell(row, 1);
      return;
    }
    // Rows are stored by index, so row 2 of the grid always becomes Patterns[2], blank rows
    // included.
    SetPatternText(type.Patterns[row], pos ? NumberIn(pos->text()) : 0, bytes);
  }
  type.TitleLine = NumberIn(EditTitle->text());
  type.ShowLine = NumberIn(EditTitleShow->text());
  type.DelLen = NumberIn(EditDelLen->text());
  type.DelLenWord = chkDelLenWord->isChecked() ? 1 : 0;
  type.UseList = chkUseList->isChecked() ? 1 : 0;
  // A new type is appended, and an existing one is overwritten at index_. The caller then checks
  // the table's Count to see whether a full table took the new one.
  if (isNew_) AddListType(table_, type);
  else ReplaceListType(table_, index_, type);
  accept();
}

}  // namespace lumora
