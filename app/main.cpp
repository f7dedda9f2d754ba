// lumora: the windowless commands first, then the viewer window.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/command_line.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  if (lumora::RunCommandLine(argc, argv, exitCode)) return exitCode;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      std::fputs(lumora::UsageText(), stderr);
      return lumora::kExitUsage;
    }
  }
  QApplication app(argc, argv);
  std::fputs("The viewer window is not built yet; see lumora --help.\n", stderr);
  return 0;
}
