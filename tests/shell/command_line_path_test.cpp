// The command line turned into one path: quotes, blanks, and the spelling found on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/command_line_path.h"
#include "support/files.h"

namespace lumora {
namespace {

// The arguments after the program name are joined with one blank between them. With a count of 3
// that gives "/My" + " " + "Docs/a.txt". A count of 4 adds the empty fourth word and leaves a
// trailing blank, so an empty argument still counts as a word. A count of 1 has no arguments:
// HasArguments is false and Text is empty.
TEST(CopyCommandLine, JoinsTheArgumentsWithBlanksAndCutsLongLines) {
  std::vector<std::string> words = {"lumora", "/My", "Docs/a.txt", ""};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  TRawCommandLine line = CopyCommandLine(3, argv.data());
  EXPECT_TRUE(line.HasArguments);
  EXPECT_EQ("/My Docs/a.txt", line.Text);
  line = CopyCommandLine(4, argv.data());
  EXPECT_EQ("/My Docs/a.txt ", line.Text);
  line = CopyCommandLine(1, argv.data());
  EXPECT_FALSE(line.HasArguments);
  EXPECT_EQ("", line.Text);

  // Two 10000-character words joined by a blank make 20001 characters. The expected size shows the
  // text is cut to 16383 characters rather than refused.
  std::string longWord(10000, 'x');
  std::vector<char*> longArgv = {argv[0], longWord.data(), longWord.data()};
  EXPECT_EQ(16383u, CopyCommandLine(3, longArgv.data()).Text.size());
}

// Each line is resolved against `dir` as the current folder. Existing folders and files are
// matched without regard to case and take their spelling on disk. A name that does not exist keeps
// its letters as typed, and so does everything after a missing folder. The "." and ".." components
// and doubled slashes stay as written; only letter case changes.
TEST(CommandLinePath, QuotesBlanksCaseAndMissingComponents) {
  test::TempFolder root;
  std::filesystem::create_directory(root.File("My Docs"));
  root.Write("My Docs/Report.TXT", "text");
  const std::string dir = root.Path();
  const std::string file = dir + "/My Docs/Report.TXT";
  const struct {
    std::string line;
    std::string path;
  } cases[] = {
      {"\"" + file + "\" --more \"text\"", file},  // only the first quoted argument
      {file, file},                                // unquoted, with its blank
      {dir + "/my docs/report.txt", file},         // spelled as on disk
      {dir + "/MY DOCS/new.txt", dir + "/My Docs/new.txt"},
      {dir + "/missing/MY DOCS/x.txt", dir + "/missing/MY DOCS/x.txt"},
      {"my docs/REPORT.txt", file},    // relative to the current folder
      {"\"my docs/report.txt", file},  // no closing quote
      {"./my docs/../My Docs/report.txt", dir + "/./My Docs/../My Docs/Report.TXT"},
      {dir + "//my docs/", dir + "//My Docs/"},
      {"", ""},
      {"\"\" " + file, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.path, CommandLinePath(c.line, dir)) << c.line;
  // A trailing slash on the current folder still yields a single slash before the relative part.
  EXPECT_EQ(file, CommandLinePath("My Docs/Report.TXT", dir + "/"));
}

}  // namespace
}  // namespace lumora
