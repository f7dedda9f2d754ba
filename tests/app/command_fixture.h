// The windowless commands, run as a user runs them: the real executable in a fresh home,
// through the shell, every run bounded in time.
#pragma once
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

namespace lumora::test {

struct TResult {
  int Status;  // 124 when the run was stopped at its time limit
  std::string Out, Err;
};

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Where a run reads and writes: standard input, standard output (a file the test reads back
// unless it is given), shell text around the command, and the time limit.
struct TRedirect {
  std::string In = "/dev/null";
  std::string Out;            // empty: a file of the home that Run reads back
  std::string Before, After;  // shell text before the program (a pipe's writer, variables) and after it
  int Seconds = 60;
};

class CommandLine : public ::testing::Test {
 protected:
  // The command line of a run, for the shell.
  std::string Command(const std::vector<std::string>& args, const TRedirect& redirect = {}) {
    std::string command = redirect.Before + "LUMORA_HOME=" + Quoted(home.Path()) + " timeout -k 5 " +
                          std::to_string(redirect.Seconds) + " " + Quoted(LUMORA_BINARY);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    return command + redirect.After;
  }
  TResult Run(const std::vector<std::string>& args, const TRedirect& redirect = {}) {
    const std::string out = redirect.Out.empty() ? home.File("out") : redirect.Out;
    const std::string command = "exec <" + Quoted(redirect.In) + " >" + Quoted(out) + " 2>" + Quoted(home.File("err")) +
                                "; " + Command(args, redirect);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, redirect.Out.empty() ? ReadBytes(out) : "",
            ReadBytes(home.File("err"))};
  }
  // A shell script run with the binary as $LUMORA, bounded in time; its standard output.
  TResult Script(const std::string& script, int seconds = 120) {
    const std::string path = home.Write("script.sh", script);
    const std::string command = "LUMORA=" + Quoted(LUMORA_BINARY) + " LUMORA_HOME=" + Quoted(home.Path()) +
                                " timeout -k 5 " + std::to_string(seconds) + " sh " + Quoted(path) + " >" +
                                Quoted(home.File("out")) + " 2>" + Quoted(home.File("err")) + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(home.File("out")), ReadBytes(home.File("err"))};
  }
  void InstallKanjiTable() {
    std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl", home.File("Kanji.tbl"));
  }
  TempFolder home, files;
};

}  // namespace lumora::test
