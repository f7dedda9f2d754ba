/*
 * Sets up the list types in one dialog with one page per table (board, download, mail). Each page
 * holds a QListWidget with one line per type, and a page is filled the first time it is shown.
 * Add, Edit and double-click open a TListEditForm on the program-wide table and then redraw only
 * the line it changed. Delete removes the type from the table and from the list together. OK saves
 * all tables to file, while Cancel only closes and writes nothing.
 */
#include "reading/ui/list_option_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "chrome/interface_language.h"
#include "chrome/tarn_form.h"
#include "chrome/tarn_page_control.h"
#include "reading/list_types.h"
#include "reading/ui/list_edit_form.h"
#include "render/ks_qstring.h"

namespace lumora {

TListOptionForm::TListOptionForm(QWidget* parent)
    : TTarnDialog(parent),
      TarnPageControl(new TTarnPageControl(TarnForm2)),
      AddButton(new QPushButton(LangText("추가", "Add"), TarnForm2)),
      EditButton(new QPushButton(LangText("편집", "Edit"), TarnForm2)),
      DelButton(new QPushButton(LangText("삭제", "Del"), TarnForm2)),
      OkButton(new QPushButton(LangText("확인", "Ok"), TarnForm2)),
      NoButton(new QPushButton(LangText("취소", "Cancel"), TarnForm2)) {
  setWindowTitle(LangText("제목 리스트 설정", "List Type"));
  // The tables are read from file before any page is filled, so the lists show what is stored.
  LoadListTypes();
  // Both arrays are indexed by table number, so their order must match kListTableCount and the 0
  // board, 1 download, 2 mail numbering.
  static const char* const kPageCaptions[] = {"Board", "DownLoad", "Mail"};
  static const char* const kListNames[][2] = {{"게시판 목록 형식", "Board list types"},
                                              {"자료실 목록 형식", "Download list types"},
                                              {"메일 목록 형식", "Mail list types"}};
  for (int table = 0; table < kListTableCount; ++table) {
    TabSheet[table] = new QWidget;
    ListBox[table] = new QListWidget(TabSheet[table]);
    ListBox[table]->setAccessibleName(LangText(kListNames[table][0], kListNames[table][1]));
    auto* page = new QVBoxLayout(TabSheet[table]);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(ListBox[table]);
    TarnPageControl->addTab(TabSheet[table], kPageCaptions[table]);
    // A double-click edits the clicked line, because a click has already made it the current row.
    connect(ListBox[table], &QListWidget::itemDoubleClicked, this, [this] { EditButtonClick(); });
  }
  // Only the board page is filled now; the others wait for OnChange.
  FillList(ltBoard);
  // Switching pages fills the new page once; FillList returns at once for a page that already has
  // lines.
  TarnPageControl->OnChange = [this] { FillList(CurrentTable()); };

  OkButton->setDefault(true);
  connect(AddButton, &QPushButton::clicked, this, &TListOptionForm::AddButtonClick);
  connect(EditButton, &QPushButton::clicked, this, &TListOptionForm::EditButtonClick);
  connect(DelButton, &QPushButton::clicked, this, &TListOptionForm::DelButtonClick);
  connect(OkButton, &QPushButton::clicked, this, &TListOptionForm::OkButtonClick);
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  // With auto-default off, Enter keeps going to OK instead of the focused Add, Edit or Del button.
  for (QPushButton* button : {AddButton, EditButton, DelButton}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(NoButton);
  auto* layout = new QHBoxLayout(TarnForm2);
  layout->addWidget(TarnPageControl, 1);
  layout->addLayout(buttons);
  resize(420, 260);
}

// currentIndex() is -1 with no tab, which max turns into 0 so ListBox is never indexed with -1.
int TListOptionForm::CurrentTable() const { return std::max(0, TarnPageControl->currentIndex()); }

// A page's list is filled at its first showing: one line per list type of its table.
void TListOptionForm::FillList(int table) {
  QListWidget* list = ListBox[table];
  // A filled list is kept as is, since Add, Edit and Delete already keep it in step with the
  // table. An empty table's page is simply re-read each time and stays empty.
  if (list->count() > 0) return;
  const TListTable& types = ListTypeTable(table);
  for (int i = 0; i < types.Count; ++i) list->addItem(KsToQString(ListTypeLine(types.Types[i])));
  if (list->count() > 0) list->setCurrentRow(0);
}

// The editor works on the live table, so an accepted edit has already changed it by the time
// exec() returns.
void TListOptionForm::RunEditForm(int index, bool isNew) {
  const int table = CurrentTable();
  TListEditForm form(ListTypeTable(table), index, isNew, this);
  // The hook can move the editor or set its flags before it is shown modally.
  if (PrepareEditForm) PrepareEditForm(form);
  if (form.exec() != QDialog::Accepted) return;
  if (index >= ListTypeTable(table).Count) return;  // a full table took nothing
  QListWidget* list = ListBox[table];
  // The line is rebuilt from the stored record, not from the dialog, so it shows what the table
  // actually kept.
  const QString line = KsToQString(ListTypeLine(ListTypeTable(table).Types[index]));
  if (isNew) list->addItem(line);
  else list->item(index)->setText(line);
  list->setCurrentRow(index);
}

void TListOptionForm::AddButtonClick() {
  const int table = CurrentTable();
  // A full list opens no editor at all. The index check after exec() covers a table that the
  // editor could not add to.
  if (ListBox[table]->count() >= kListTypeMax) return;
  // A new type always goes at the end: its index is the current Count.
  RunEditForm(ListTypeTable(table).Count, true);
}

void TListOptionForm::EditButtonClick() {
  const int table = CurrentTable();
  const int index = ListBox[table]->currentRow();
  // No current row (-1) or a row beyond the table's Count does nothing.
  if (index < 0 || index >= ListTypeTable(table).Count) return;
  RunEditForm(index, false);
}

void TListOptionForm::DelButtonClick() {
  const int table = CurrentTable();
  QListWidget* list = ListBox[table];
  const int index = list->currentRow();
  // The list line is removed only when DeleteListType reports success, so the list and the table
  // stay aligned.
  if (index < 0 || !DeleteListType(ListTypeTable(table), index)) return;
  delete list->takeItem(index);
  // The selection stays on the same row, or moves to the new last one. For example, deleting row 4
  // of 5 leaves 4 lines and selects row 3.
  if (list->count() > 0) list->setCurrentRow(std::min(index, list->count() - 1));
}

void TListOptionForm::OkButtonClick() {
  // Only OK writes the file; the tables have been changed in memory all along.
  SaveListTypes();
  accept();
}

}  // namespace lumora
