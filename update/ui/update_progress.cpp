/*
 * Connects the transfer signals of a TLumUpdateCheck to a progress bar, and runs a checked
 * download behind a modal QProgressDialog whose cancel calls Cancel. Sizes are shown in kilobytes,
 * rounded up: 1025 bytes count as 2.
 */
#include "update/ui/update_progress.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <algorithm>
#include <climits>

#include "update/lum_update_check.h"

namespace lumora {
namespace {

// The bar counts in kilobytes so that any size the server names stays inside its int range.
int Kilobytes(qint64 bytes) { return int(std::min<qint64>(bytes / 1024 + (bytes % 1024 != 0), INT_MAX)); }

}  // namespace

void ShowProgressOn(TLumUpdateCheck& check, QProgressBar& bar) {
  QObject::connect(&check, &TLumUpdateCheck::OnWorkBegin, &bar, [&bar] {
    // Until the server names the size the bar runs as a busy indicator.
    bar.setRange(0, 0);
    bar.show();
  });
  QObject::connect(&check, &TLumUpdateCheck::OnWork, &bar, [&bar](qint64 done, qint64 total) {
    if (total > 0) bar.setMaximum(Kilobytes(total));
    // While the range is 0 to 0 (size not yet named), the value is held at 0.
    bar.setValue(std::min(Kilobytes(done), bar.maximum()));
  });
  QObject::connect(&check, &TLumUpdateCheck::OnWorkEnd, &bar, [&bar] {
    // A maximum of at least 1 lets the bar show as full even when no size was ever named.
    bar.setMaximum(std::max(bar.maximum(), 1));
    bar.setValue(bar.maximum());
    bar.hide();
  });
}

bool DownloadWithCancel(TLumUpdateCheck& check, QWidget* parent, const QString& fileName) {
  QProgressDialog dialog(QStringLiteral("새 버전을 받고 있습니다."), QStringLiteral("취소"), 0, 0, parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  // With the Qt defaults, reaching the maximum would reset and hide the window before UpdateFile
  // returns.
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  dialog.setMinimumDuration(0);
  QObject::connect(&dialog, &QProgressDialog::canceled, &check, &TLumUpdateCheck::Cancel);
  const auto work = QObject::connect(&check, &TLumUpdateCheck::OnWork, &dialog, [&dialog](qint64 done, qint64 total) {
    if (total > 0) dialog.setMaximum(Kilobytes(total));
    dialog.setValue(std::min(Kilobytes(done), std::max(dialog.maximum(), 0)));
  });
  dialog.show();
  // UpdateFile's loops let user input through, so the window's cancel button reaches the check
  // while it waits.
  const bool done = check.UpdateFile(fileName, true);
  QObject::disconnect(work);
  return done;
}

}  // namespace lumora
