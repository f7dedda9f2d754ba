// Starting the separate updater program: QProcess with an argument list, never a shell.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace lumora {

using TStartUpdaterHook = std::function<bool(const QString& program, const QStringList& arguments)>;

// When set, nothing is started: the hook gets the program and its arguments, and its answer
// is whether the start succeeded. Tests set it.
extern TStartUpdaterHook StartUpdaterHook;

// Starts program detached with its arguments; false when it could not be started.
bool StartUpdater(const QString& program, const QStringList& arguments);

}  // namespace lumora
