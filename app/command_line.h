// The windowless commands of the lumora executable: --info, --cat, --convert, --titles,
// --captions, --help and --version.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace lumora {

constexpr int kExitOk = 0;
constexpr int kExitCannotOpen = 1;
constexpr int kExitBinary = 2;
constexpr int kExitUsage = 64;

// One argument as the parsers see it. "--name=value" is the option "--name" with its value;
// every argument after "--" is an operand (a file) whatever it looks like, and so is one
// that does not begin with "--" ("-" included). "-h" is the option "--help".
struct TArgument {
  std::string Text;  // the option's name, or the operand
  std::string Value;
  bool HasValue = false;
  bool Operand = false;
};

// The arguments after the program's name; "--" itself is left out.
std::vector<TArgument> SplitArguments(int argc, char** argv);

// The value of an option: given with "=", else the next argument (i then moves to it).
// False when there is none.
bool OptionValue(const std::vector<TArgument>& args, size_t& i, std::string& value);

// True when the arguments ask for a windowless command (or are wrong); exitCode is then set.
bool RunCommandLine(const std::vector<TArgument>& args, int& exitCode);

// A whole decimal number within low .. high, the only form command-line numbers take.
bool ParseNumber(const char* text, int low, int high, int& value);

// The usage text of `lumora --help`, in the language of the user's locale.
void PrintUsage(std::FILE* stream);

}  // namespace lumora
