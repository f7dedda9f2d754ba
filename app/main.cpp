// lumora: the windowless commands first, then the viewer window.
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/render_command.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--render") == 0) return lumora::RunRenderCommand(argc, argv);
  int exitCode = 0;
  if (lumora::RunCommandLine(argc, argv, exitCode)) return exitCode;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      std::fputs(lumora::UsageText(), stderr);
      return lumora::kExitUsage;
    }
  }
  return lumora::RunProgram(argc, argv);
}
