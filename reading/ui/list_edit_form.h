// TListEditForm: edits one list type of a table (a new one at the table's end, or an existing
// one in place). Its OK stores the record in the table.
#pragma once
#include "chrome/tarn_dialog.h"
#include "reading/list_types.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lumora {

class TListEditForm : public TTarnDialog {
  Q_OBJECT

 public:
  TListEditForm(TListTable& table, int index, bool isNew, QWidget* parent = nullptr);

  void OkButtonClick();

  QTableWidget* StringGrid;  // rows: patterns 0..3; columns: position, text
  QLabel* LabelShowLineNo;
  QLineEdit* EditTitleShow;
  QLabel* LabelDeleteLen;
  QLineEdit* EditDelLen;
  QRadioButton* RadioButton1;   // "char"
  QRadioButton* chkDelLenWord;  // "word"
  QCheckBox* chkUseList;
  QLabel* Label3;
  QLineEdit* EditTitle;  // TitleLine: kept through the edit, not shown
  QPushButton* OkButton;
  QPushButton* NoButton;

 private:
  TListTable& table_;
  int index_;
  bool isNew_;
};

}  // namespace lumora
