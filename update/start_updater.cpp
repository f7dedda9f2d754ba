/*
 * Starts the updater detached, unless StartUpdaterHook is set; then the hook's answer stands for
 * the start.
 */
#include "update/start_updater.h"

#include <QProcess>

namespace lumora {

TStartUpdaterHook StartUpdaterHook;

bool StartUpdater(const QString& program, const QStringList& arguments) {
  if (StartUpdaterHook) return StartUpdaterHook(program, arguments);
  return QProcess::startDetached(program, arguments);
}

}  // namespace lumora
