#include "shell/program_entry.h"

#include <QApplication>
#include <filesystem>

#include "shell/command_line_path.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"

namespace lumora {
namespace {

// A second start: the path goes into the block and the running instance is woken. False
// when nobody answers (the recorded process is not a listening instance).
bool HandOver(TLumExec& exec, const TRawCommandLine& commandLine) {
  std::string path = CommandLinePath(commandLine.Text, std::filesystem::current_path().string());
  // A path the block cannot hold whole would be cut into another name: only wake the window.
  if (path.size() >= size_t(TLumExec::kBlockSize)) path.clear();
  exec.WriteText(path);
  return NotifyInstance(InstanceSocketPath(kInstanceName));
}

}  // namespace

int RunProgram(int argc, char** argv) {
  const TRawCommandLine commandLine = CopyCommandLine(argc, argv);
  // The settings file is opened here and OneExecute read from it.
  TLumExec exec(kInstanceName);
  if (exec.Open() != 0 && HandOver(exec, commandLine)) return 0;

  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
  // Listen before publishing the number, so a start that finds the number can always wake us.
  TInstanceListener listener;
  listener.Listen(InstanceSocketPath(kInstanceName));
  exec.WriteNumber(OwnInstanceNumber());
  // Tray and TaskBar are read here.
  TMainForm form(exec, commandLine, &listener);
  form.show();
  // The tray icon is activated and the task-bar entry hidden here.
  QApplication::exec();
  return 0;
}

}  // namespace lumora
