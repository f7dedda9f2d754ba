// lumora --render: one page drawn exactly as the view draws it, written as a PNG, with no
// display needed.
#pragma once

namespace lumora {

// argv[1] is "--render". Returns the exit status: 0 written, 1 the file cannot be opened or
// the image not written, 2 a binary file, 64 a wrong command line.
int RunRenderCommand(int argc, char** argv);

}  // namespace lumora
