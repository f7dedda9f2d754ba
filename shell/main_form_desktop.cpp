// The main window among the desktop's programs: opened files join the desktop's list of recent
// files, and the window keeps within its screen.
#include <QFile>
#include <QMimeDatabase>
#include <QShowEvent>

#include "shell/desktop_recent_files.h"
#include "shell/document_file_watch.h"
#include "shell/main_form.h"
#include "shell/screen_fit.h"
#include "view/lum_view.h"

namespace lumora {

void TMainForm::NoteDocumentFile(TLumView* view) {
  const std::string& file = view->Doc.FileName;
  // The desktop's list is read and written whole, and the write waits for the disk.
  AfterFirstFrame([file] {
    const QString path = QFile::decodeName(QByteArray::fromStdString(file));
    AddDesktopRecentFile(file, QMimeDatabase().mimeTypeForFile(path).name().toStdString());
  });
  WatchDocumentFiles();
  // What is on disk now is what the view shows.
  fileWatch_->Stamp(file);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_ || event->spontaneous()) return;
  shownOnce_ = true;
  // A size saved on a larger screen, or at a smaller scale, is cut to this screen.
  KeepWindowOnScreen(this);
  KeepOnScreenWhenFramed(this);
}

}  // namespace lumora
