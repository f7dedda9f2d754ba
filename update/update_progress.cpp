#include "update/update_progress.h"

#include <QProgressBar>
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
    bar.setValue(std::min(Kilobytes(done), bar.maximum()));
  });
  QObject::connect(&check, &TLumUpdateCheck::OnWorkEnd, &bar, [&bar] {
    bar.setMaximum(std::max(bar.maximum(), 1));
    bar.setValue(bar.maximum());
    bar.hide();
  });
}

}  // namespace lumora
