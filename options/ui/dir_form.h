// TDirForm: the folder chooser of the favourites page ("Select Folder"): a tree of the file
// system's folders in the dialog frame, with "선택" / "Select" and "취소" / "Cancel".
#pragma once
#include <QString>

#include "chrome/tarn_dialog.h"

class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace lumora {

class TDirForm : public TTarnDialog {
  Q_OBJECT

 public:
  explicit TDirForm(QWidget* parent = nullptr);

  // The full path of the chosen folder; empty when none is chosen.
  QString SelectedFolder() const;
  // Selects a folder of the tree (and opens the branches above it).
  void SelectFolder(const QString& path);

  QTreeView* ShellTreeView1;
  QPushButton* OkButton;
  QPushButton* NoButton;

 private:
  QFileSystemModel* model_;
};

}  // namespace lumora
