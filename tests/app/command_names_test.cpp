// A name that holds terminal escapes is quoted in every message of the commands: it can
// neither steer the user's terminal nor pass for another line.
#include "command_fixture.h"

namespace lumora {
namespace {

using test::CommandLine;
using test::TResult;

TEST_F(CommandLine, NamesWithControlBytesAreQuotedInEveryMessage) {
  const std::string ks = files.Write("ks.txt", "\xC7\xD1\xB1\xDB\r\n");
  const std::string hostile = files.File("x\x1b[2J");  // would clear the terminal
  const std::string quoted = "'" + files.File("x") + "'$'\\033''[2J'";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--info", hostile}, "Cannot open this file. " + quoted + ": No such file or directory\n"},
      {{"--cat", hostile}, "Cannot open this file. " + quoted + ": No such file or directory\n"},
      {{"--titles", hostile}, "Cannot open this file. " + quoted + ": No such file or directory\n"},
      {{"--captions", hostile}, "Cannot open this file. " + quoted + ": No such file or directory\n"},
      {{"--convert", "ks", hostile, files.File("out.txt")},
       "Cannot open this file. " + quoted + ": No such file or directory\n"},
      {{"--convert", "ks", ks, files.File("none/x\x1b[2J")},
       "Cannot write this file. '" + files.File("none/x") + "'$'\\033''[2J': No such file or directory\n"},
      {{"--render", files.File("o.png"), hostile},
       "Cannot open this file. " + quoted + ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const TResult result = Run(c.args);
    EXPECT_EQ(1, result.Status) << c.args[0];
    EXPECT_EQ(std::string::npos, result.Err.find('\x1b')) << c.args[0];
    // (Qt may add a warning of its own before the message of --render.)
    EXPECT_NE(std::string::npos, result.Err.find(c.err)) << c.args[0] << ": " << result.Err;
  }
}

}  // namespace
}  // namespace lumora
