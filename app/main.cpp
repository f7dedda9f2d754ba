// lumora: the windowless commands first, then the viewer window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/render_command.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
  const std::vector<lumora::TArgument> args = lumora::SplitArguments(argc, argv);
  if (!args.empty() && !args[0].Operand && args[0].Text == "--render")
    return lumora::RunRenderCommand(args, argc, argv);
  int exitCode = 0;
  if (lumora::RunCommandLine(args, exitCode)) return exitCode;
  // The window takes files only ("--" may come before one that begins with "--").
  std::vector<char*> window = {argv[0]};
  for (const lumora::TArgument& arg : args) {
    if (!arg.Operand) {
      lumora::PrintUsage(stderr);
      return lumora::kExitUsage;
    }
  }
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    if (!optionsEnded && std::string(argv[i]) == "--") optionsEnded = true;
    else window.push_back(argv[i]);
  }
  window.push_back(nullptr);
  return lumora::RunProgram(int(window.size()) - 1, window.data());
}
