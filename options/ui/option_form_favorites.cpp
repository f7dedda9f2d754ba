// The favourites page: moving, adding, deleting and sorting the favourite folders.
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "options/ui/dir_form.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "options/ui/wrap_up_down.h"

namespace lumora {

void TOptionForm::FavorRangeChanged() {
  // An empty list still gives a range of 0. Example: four entries with row 2 selected give Max 3
  // and Position 2, and with no selection the position is 0.
  FavorMove->Max = std::max(0, FavorListBox->count() - 1);
  FavorMove->SetPosition(std::max(0, FavorListBox->currentRow()));
}

// The selected entry goes to the up-down's new position; those between shift by one.
void TOptionForm::FavorMoveClick() {
  // Runs after the up-down has moved, so Position() already holds the target row.
  const int from = FavorListBox->currentRow();
  if (FavorListBox->count() < 2 || from < 0) return;
  const int to = FavorMove->Position();
  QListWidgetItem* item = FavorListBox->takeItem(from);
  // Example: rows A B C D with A selected and the position moved to 2. Taking A leaves B C D, and
  // inserting at 2 gives B C A D.
  FavorListBox->insertItem(to, item);
  FavorListBox->setCurrentRow(to);
}

void TOptionForm::FavorAddButtonClick() {
  QString folder;
  bool ok = false;
  if (FolderDialogHook) {
    ok = FolderDialogHook(folder);
  } else {
    TDirForm dialog(this);
    // Keeps the folder dialog above a main window that is set to stay on top.
    if (target_.Settings().TopWindow) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    ok = dialog.exec() == QDialog::Accepted;
    folder = dialog.SelectedFolder();
  }
  if (!ok || folder.isEmpty()) return;
  if (!folder.endsWith('/')) folder += '/';  // favourites are kept as folder paths with their separator
  // The check is case-insensitive and runs after the separator is added, so "C:/Docs" is refused
  // when "c:/docs/" is already listed.
  for (int i = 0; i < FavorListBox->count(); ++i)
    if (FavorListBox->item(i)->text().compare(folder, Qt::CaseInsensitive) == 0) return;
  FavorListBox->addItem(folder);
  FavorListBox->setCurrentRow(FavorListBox->count() - 1);
  FavorRangeChanged();
}

void TOptionForm::FavorDelButtonClick() {
  const int row = FavorListBox->currentRow();
  if (FavorListBox->count() == 0 || row < 0) return;
  // takeItem gives up the list's ownership, so the item is deleted here.
  delete FavorListBox->takeItem(row);
  // Example: deleting row 2 of three selects the new last row 1. Deleting the only entry gives -1,
  // which leaves nothing selected.
  FavorListBox->setCurrentRow(std::min(row, FavorListBox->count() - 1));
  FavorRangeChanged();
}

// Sorted once; later additions go to the end.
void TOptionForm::FavorSortButtonClick() {
  QStringList folders;
  for (int i = 0; i < FavorListBox->count(); ++i) folders << FavorListBox->item(i)->text();
  // The sort is stable, so entries that differ only in case keep their relative order.
  std::stable_sort(folders.begin(), folders.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  const QString selected = FavorListBox->currentItem() ? FavorListBox->currentItem()->text() : QString();
  FavorListBox->clear();
  FavorListBox->addItems(folders);
  // The selection is found again by exact text; when nothing was selected it stays empty.
  FavorListBox->setCurrentRow(selected.isEmpty() ? -1 : int(folders.indexOf(selected)));
  FavorRangeChanged();
}

}  // namespace lumora
