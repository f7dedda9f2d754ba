/*
 * Joins the program's arguments into one raw line and turns that line into an absolute path. Each
 * component of the path is spelled as found on disk through FindNameIgnoringCase.
 */
#include "shell/command_line_path.h"

#include "engine/program_home.h"

namespace lumora {

TRawCommandLine CopyCommandLine(int argc, char** argv) {
  constexpr size_t kMaxLength = 16383;
  TRawCommandLine line;
  line.HasArguments = argc > 1;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line.Text += ' ';
    line.Text += argv[i];
    if (line.Text.size() >= kMaxLength) break;
  }
  if (line.Text.size() > kMaxLength) line.Text.resize(kMaxLength);
  return line;
}

std::string PathAsOnDisk(const std::string& absolutePath) {
  std::string result;
  std::string folder = "/";
  bool found = true;
  size_t start = 0;
  // The loop runs while start is at most the size, so the text after the last slash is also
  // handled. A trailing slash yields a final empty component.
  while (start <= absolutePath.size()) {
    size_t end = absolutePath.find('/', start);
    if (end == std::string::npos) end = absolutePath.size();
    std::string component = absolutePath.substr(start, end - start);
    // Empty components, such as the one before the leading slash or between doubled slashes, are
    // kept as they are. After the first component that is not found, no further lookups are made.
    if (found && !component.empty()) {
      const std::string onDisk = FindNameIgnoringCase(folder, component);
      found = !onDisk.empty();
      if (found) {
        component = onDisk;
        folder += (folder.back() == '/' ? "" : "/") + onDisk;
      }
    }
    result += component;
    if (end < absolutePath.size()) result += '/';
    start = end + 1;
  }
  return result;
}

std::string CommandLinePath(const std::string& rawLine, const std::string& currentFolder) {
  std::string path = rawLine;
  // With no closing quote, find returns npos, and the substring runs to the end of the line.
  if (!path.empty() && path[0] == '"') path = path.substr(1, path.find('"', 1) - 1);
  if (path.empty()) return path;
  if (path[0] != '/') path = currentFolder + (!currentFolder.empty() && currentFolder.back() == '/' ? "" : "/") + path;
  return PathAsOnDisk(path);
}

}  // namespace lumora
