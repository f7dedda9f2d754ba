/*
 * A folder-picking dialog: a file-system model limited to folders feeds a one-column tree without
 * a header inside the dialog frame's TarnForm2, and two buttons accept or reject it. The caller
 * reads SelectedFolder once the dialog is done. SelectFolder only finds paths the model can reach
 * from the root set in the constructor.
 */
#include "options/ui/dir_form.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "chrome/interface_language.h"
#include "chrome/tarn_form.h"

namespace lumora {

TDirForm::TDirForm(QWidget* parent)
    : TTarnDialog(parent),
      ShellTreeView1(new QTreeView(TarnForm2)),
      OkButton(new QPushButton(TarnForm2)),
      NoButton(new QPushButton(TarnForm2)),
      model_(new QFileSystemModel(this)) {
  setWindowTitle(QStringLiteral("Select Folder"));
  resize(300, 360);
  // Only folders and drives, without the . and .. entries, so no file can be selected.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  ShellTreeView1->setModel(model_);
  // Columns past the first (size, type, date) are hidden, leaving the names.
  for (int column = 1; column < model_->columnCount(); ++column) ShellTreeView1->hideColumn(column);
  ShellTreeView1->header()->hide();
  // A right click selects the folder under the mouse, as a left click does.
  ShellTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ShellTreeView1, &QTreeView::customContextMenuRequested, this, [this](const QPoint& point) {
    const QModelIndex index = ShellTreeView1->indexAt(point);
    if (index.isValid()) ShellTreeView1->setCurrentIndex(index);
  });
  SelectFolder(QDir::homePath());

  OkButton->setText(LangText("선택", "Select"));
  NoButton->setText(LangText("취소", "Cancel"));
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(NoButton);
  auto* layout = new QVBoxLayout(TarnForm2);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(ShellTreeView1, 1);
  layout->addLayout(buttons);
}

QString TDirForm::SelectedFolder() const {
  const QModelIndex index = ShellTreeView1->currentIndex();
  return index.isValid() ? model_->filePath(index) : QString();
}

void TDirForm::SelectFolder(const QString& path) {
  const QModelIndex index = model_->index(path);
  // A path the model cannot index, such as a missing one or a file, leaves the current selection
  // as it was.
  if (!index.isValid()) return;
  ShellTreeView1->setCurrentIndex(index);
  ShellTreeView1->scrollTo(index);
}

}  // namespace lumora
