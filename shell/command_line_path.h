// The command line of a start turned into the one path it names.
#pragma once
#include <string>

namespace lumora {

// The raw command line: the arguments after the program's name joined with blanks, cut to
// 16383 bytes as the entry's buffer holds.
struct TRawCommandLine {
  bool HasArguments = false;
  std::string Text;
};

TRawCommandLine CopyCommandLine(int argc, char** argv);

// The path of a raw command line: a leading double quote is removed and the text cut at the
// next one (later text is ignored), else the whole line counts, blanks included. The path is
// made absolute against currentFolder and spelled as on disk (PathAsOnDisk). An empty line
// gives the empty path.
std::string CommandLinePath(const std::string& rawLine, const std::string& currentFolder);

// An absolute path with every component that exists replaced by its spelling on disk (a
// name typed in another letter case finds the file); a component that does not exist, and
// everything after it, stays as typed.
std::string PathAsOnDisk(const std::string& absolutePath);

}  // namespace lumora
