// The folder chooser of the favourites page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "chrome/interface_language.h"
#include "options/ui/dir_form.h"
#include "support/files.h"

namespace lumora::test {
namespace {

// With EngMenu at its default of 0, the buttons carry the Korean label while the title stays
// English. Selecting a folder must read back the same full path, and a click on OK must end the
// dialog as Accepted.
TEST(DirForm, SelectsAFolderAndOffersItsFullPath) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("inner"));
  TDirForm form;
  EXPECT_EQ("Select Folder", form.windowTitle());
  EXPECT_EQ("선택", form.OkButton->text().toStdString());
  form.SelectFolder(QString::fromStdString(folder.File("inner")));
  EXPECT_EQ(folder.File("inner"), form.SelectedFolder().toStdString());
  form.show();
  QTest::mouseClick(form.OkButton, Qt::LeftButton);
  EXPECT_EQ(QDialog::Accepted, form.result());
}

// EngMenu is reset before the labels are checked, yet they stay English, so the labels are fixed
// when the form is built. Cancel ends the dialog as Rejected.
TEST(DirForm, EnglishButtons) {
  EngMenu = 1;
  TDirForm form;
  EngMenu = 0;
  EXPECT_EQ("Select", form.OkButton->text());
  EXPECT_EQ("Cancel", form.NoButton->text());
  QTest::mouseClick(form.NoButton, Qt::LeftButton);
  EXPECT_EQ(QDialog::Rejected, form.result());
}

}  // namespace
}  // namespace lumora::test
