// TListOptionForm: the set-up of the list types, one page per table (board, download, mail).
// Add, Edit and Delete change the program-wide tables at once; OK writes "ListType.Ini".
#pragma once
#include <functional>

#include "chrome/tarn_dialog.h"

class QListWidget;
class QPushButton;

namespace lumora {

class TListEditForm;
class TTarnPageControl;

class TListOptionForm : public TTarnDialog {
  Q_OBJECT

 public:
  explicit TListOptionForm(QWidget* parent = nullptr);

  // Each edit dialog is handed here before it is shown (placement, stay-on-top).
  std::function<void(TListEditForm&)> PrepareEditForm;

  void AddButtonClick();
  void EditButtonClick();
  void DelButtonClick();
  void OkButtonClick();

  // The table of the page on show (0 board, 1 download, 2 mail).
  int CurrentTable() const;

  TTarnPageControl* TarnPageControl;
  QWidget* TabSheet[3];
  QListWidget* ListBox[3];
  QPushButton* AddButton;
  QPushButton* EditButton;
  QPushButton* DelButton;
  QPushButton* OkButton;
  QPushButton* NoButton;

 private:
  void FillList(int table);
  void RunEditForm(int index, bool isNew);
};

}  // namespace lumora
