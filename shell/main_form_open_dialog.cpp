// The open dialog: its filter, its folder and the preview of the chosen file in LumView1.
#include <QFileDialog>
#include <QStackedWidget>

#include "options/ui/apply_view_settings.h"
#include "render/ks_qstring.h"
#include "render/path_text.h"
#include "shell/byte_name_files.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {

TMainForm::TFileDialogHook TMainForm::FileDialogHook;

namespace {

constexpr int kPreviewBytes = 4096;

// "description|*.a;*.b|..." (the file keeps KS text) as the dialog's name filters.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = KsToQString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
      if (pattern == "*.*") pattern = "*";
    if (!patterns.isEmpty()) filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  if (filters.isEmpty()) filters << "*";
  return filters;
}

}  // namespace

void TMainForm::RunOpenDialog() {
  QString folder = openDialogFolder_;
  // Before the dialog has been used, it starts where the document on show lies rather than
  // in whatever folder the program was started from.
  if (folder.isEmpty() && HasDocument()) {
    const std::string& path = CurrentView->Doc.FileName;
    folder = PathToQString(path.substr(0, path.rfind('/') + 1));
  }
  if (!openDialogFile_.isEmpty()) {
    folder = openDialogFile_.left(openDialogFile_.lastIndexOf('/') + 1);
    openDialogFile_.clear();
  }
  for (const QString& file : ExecOpenDialog(folder)) OpenFile(file, -1, -1);
}

QStringList TMainForm::ExecOpenDialog(const QString& folder) {
  const TByteNameFiles byteNames;  // before the dialog, which lists folders until it goes
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // the preview sits beside it
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(NameFilters(Settings.Filter));
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (!folder.isEmpty()) dialog.setDirectory(TByteNameFiles::ToDialog(folder));
  ShowDecodedNames(dialog);
  if (Settings.Options.Preview)
    connect(&dialog, &QFileDialog::currentChanged, this,
            [this](const QString& path) { PreviewFile(TByteNameFiles::FromDialog(path)); });
  QStringList files;
  if (FileDialogHook) files = FileDialogHook(dialog);
  else if (dialog.exec() == QDialog::Accepted) files = dialog.selectedFiles();
  for (QString& file : files) file = TByteNameFiles::FromDialog(file);
  // The preview goes behind the documents again.
  LumView1->Clear();
  documentArea_->setCurrentWidget(CurrentView ? static_cast<QWidget*>(CurrentView) : LumView1);
  if (!files.isEmpty()) {
    openDialogFile_ = files.first();
    openDialogFolder_ = openDialogFile_.left(openDialogFile_.lastIndexOf('/') + 1);
  }
  return files;
}

void TMainForm::PreviewFile(const QString& path) {
  LumView1->Clear();
  LumView1->SetViewHtml(Settings.Options.ViewHtml != 0);
  lumora::ApplyViewSettings(*LumView1, Settings, IsFullScreen());
  documentArea_->setCurrentWidget(LumView1);
  if (LumView1->LoadFromFile(path, -1, kPreviewBytes) > 0) LumView1->ShowText(0);
}

}  // namespace lumora
