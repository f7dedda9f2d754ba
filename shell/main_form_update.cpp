// The update check from the main window: the question, the download and the hand-over to
// the updater.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "chrome/desktop.h"
#include "chrome/message_box.h"
#include "chrome/transparent_button.h"
#include "engine/program_home.h"
#include "shell/main_form.h"
#include "update/lum_update_check.h"
#include "update/ui/update_progress.h"
#include "update/update_servers.h"

namespace lumora {
namespace {

const char kUpdaterName[] = "LumUpdate";
const char kUpdateSession[] = "Lumora";

QString UpdaterPath() { return QFile::decodeName(QByteArray::fromStdString(ExeDirPath(kUpdaterName))); }

// The new program waits for the updater under the program file's name with ".tmp", in the
// folder the program keeps its files in.
QString DownloadTarget() {
  return QFile::decodeName(QByteArray::fromStdString(ProgramHome())) + '/' +
         QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".tmp");
}

}  // namespace

TLumUpdateCheck* TMainForm::UpdateChecker() {
  if (lumUpdateCheck_) return lumUpdateCheck_;
  lumUpdateCheck_ = new TLumUpdateCheck(this);
  lumUpdateCheck_->UpdateSession = QString::fromLatin1(kUpdateSession);
  lumUpdateCheck_->UpdateInfURL = UpdateInfURL();
  lumUpdateCheck_->UpdateFileURL = UpdateFileURL();
  lumUpdateCheck_->CurVersion = TitleText;
  connect(lumUpdateCheck_, &TLumUpdateCheck::OnUpdate, this, &TMainForm::LumUpdateCheckUpdate);
  connect(lumUpdateCheck_, &TLumUpdateCheck::OnUpdateNo, this, &TMainForm::LumUpdateCheckMessage);
  connect(lumUpdateCheck_, &TLumUpdateCheck::OnErrorMsg, this, &TMainForm::LumUpdateCheckMessage);
  if (ProgressBar) ShowProgressOn(*lumUpdateCheck_, *ProgressBar);
  return lumUpdateCheck_;
}

void TMainForm::RunUpdateCheck() {
  if (updateRunning_) return;
  if (!std::filesystem::is_regular_file(ExeDirPath(kUpdaterName))) {
    LumUpdateCheckMessage(QStringLiteral("업데이트 프로그램이 존재하지 않습니다."));
    return;
  }
  TLumUpdateCheck* check = UpdateChecker();
  if (check->CurVersion.isEmpty()) check->CurVersion = TitleText;
  updateRunning_ = true;
  if (UpdateButton) UpdateButton->setEnabled(false);
  check->UpdateCheck();
  if (UpdateButton) UpdateButton->setEnabled(true);
  updateRunning_ = false;
}

void TMainForm::LumUpdateCheckMessage(const QString& msg) { ShowMessageBox(this, QMessageBox::NoIcon, TitleText, msg); }

void TMainForm::LumUpdateCheckUpdate(const QString& msg) {
  if (ShowMessageBox(this, QMessageBox::NoIcon, QStringLiteral("자동 업데이트"), msg,
                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  if (!DownloadWithCancel(*UpdateChecker(), this, DownloadTarget())) return;
  // Quitting without a running updater would leave the user with neither version running.
  if (!Desktop().StartProgram(UpdaterPath(), {QString::fromLatin1(kUpdateSession)})) {
    LumUpdateCheckMessage(QStringLiteral("업데이트 프로그램이 존재하지 않습니다."));
    return;
  }
  ExitCommand();
}

}  // namespace lumora
