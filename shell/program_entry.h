// The program's entry: hand the command-line file to a running instance, or become the
// running instance and show the main window.
#pragma once

namespace lumora {

// The name of the instance link and of its wake-up socket.
inline constexpr char kInstanceName[] = "Lumora";

// Returns the process's exit code.
int RunProgram(int argc, char** argv);

}  // namespace lumora
