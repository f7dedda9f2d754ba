#include "shell/program_entry.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "base/atomic_file.h"
#include "base/ini_file.h"
#include "chrome/message_box.h"
#include "engine/program_home.h"
#include "shell/command_line_path.h"
#include "shell/desktop_recent_files.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "shell/termination_signals.h"

namespace lumora {
namespace {

enum class TStart { Instance, HandedOver, NotTaken };

// Becomes the instance, or hands the command-line path to the one that runs and learns that
// it took it. An instance that is starting up does not listen yet, and one that is ending no
// longer does: the start tries again until one listens or the lock is free.
TStart ClaimOrHandOver(TLumExec& exec, const TRawCommandLine& commandLine) {
  constexpr auto kPatience = std::chrono::seconds(60);
  std::string path = commandLine.HasArguments
                         ? CommandLinePath(commandLine.Text, std::filesystem::current_path().string())
                         : std::string();
  // A path longer than any the system opens names no file: only bring the window forward.
  if (path.size() > TLumExec::kMaxPath) path.clear();
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (exec.Open() != 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return TStart::NotTaken;
    switch (exec.HandOver(path, int(left.count()))) {
      case TLumExec::hoAccepted: return TStart::HandedOver;
      case TLumExec::hoNoAnswer: return TStart::NotTaken;
      case TLumExec::hoNoInstance: std::this_thread::sleep_for(std::chrono::milliseconds(20)); break;
    }
  }
  return TStart::Instance;
}

}  // namespace

int RunProgram(int argc, char** argv) {
  const TRawCommandLine commandLine = CopyCommandLine(argc, argv);
  TViewerOptions entryOptions;
  ReadEntryOptions(TIniFile(SettingsFileName()), entryOptions);
  TLumExec exec(kInstanceName);
  // With OneExecute off every start has a window of its own.
  if (entryOptions.OneExecute) {
    switch (ClaimOrHandOver(exec, commandLine)) {
      case TStart::HandedOver: return 0;
      case TStart::NotTaken: std::fputs("lumora: the running Lumora did not take the file\n", stderr); return 1;
      case TStart::Instance: break;
    }
  }
  // The window writes its files into the program home; what a killed write left there (or
  // beside the desktop's recent-files list) goes now.
  if (MakeProgramHome()) RemoveStaleTempFiles(ProgramHome());
  RemoveStaleTempFiles(std::filesystem::path(DesktopRecentFilesPath()).parent_path().string());

  // Starts that found the lock wait for this socket; their messages queue in it until the
  // window takes them. An instance that cannot listen gives the lock up again.
  const int listening = exec.Owner() ? exec.Listen() : -1;
  if (listening < 0) exec.Close();
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral("org.lumora.Lumora"));
  TInstanceListener listener;
  listener.Listen(listening);
  TTerminationSignals terminationSignals;
  // A logout or kill while the window is being made (a flash message or a box runs a loop of
  // its own then) ends that loop, and the program as soon as the window exists.
  bool endRequested = false;
  const QMetaObject::Connection early =
      QObject::connect(&terminationSignals, &TTerminationSignals::Received, [&endRequested] {
        endRequested = true;
        MessageBoxHook = AnswerOnStandardError;
        QCoreApplication::exit(0);
      });
  TMainForm form(exec, commandLine, &listener);
  QObject::disconnect(early);
  if (endRequested) {
    form.EndSession();
    return 0;
  }
  QObject::connect(&terminationSignals, &TTerminationSignals::Received, &form, &TMainForm::EndSession);
  form.show();
  QApplication::exec();
  return 0;
}

}  // namespace lumora
