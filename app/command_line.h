// The windowless commands of the lumora executable: --info, --cat, --convert and --help.
#pragma once

namespace lumora {

constexpr int kExitOk = 0;
constexpr int kExitCannotOpen = 1;
constexpr int kExitBinary = 2;
constexpr int kExitUsage = 64;

// True when the arguments ask for a windowless command (or are wrong); exitCode is then set.
bool RunCommandLine(int argc, char** argv, int& exitCode);

// A whole decimal number within low .. high, the only form command-line numbers take.
bool ParseNumber(const char* text, int low, int high, int& value);

// The usage text of `lumora --help`.
const char* UsageText();

}  // namespace lumora
