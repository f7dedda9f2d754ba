// lumora --render: one page drawn exactly as the view draws it, written as a PNG, with no
// display needed.
#pragma once
#include <vector>

#include "app/command_line.h"

namespace lumora {

// args[0] is "--render" (SplitArguments of argc and argv, which the application gets).
// Returns the exit status: 0 written, 1 the file cannot be opened or the image not written
// (nothing half-written is left), 2 a binary file, 64 a wrong command line.
int RunRenderCommand(const std::vector<TArgument>& args, int argc, char** argv);

}  // namespace lumora
