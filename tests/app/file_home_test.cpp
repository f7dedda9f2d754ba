// Where the program reads its data and writes its files, with the program file placed as an
// installation, a portable copy or a bare copy places it (hard links of the built program).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/kanji_table.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

struct TRun {
  int Status = -1;
  std::string Out, Err;
};

class FileHome : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string prose = ReadBytes(std::string(LUMORA_TEST_DATA) + "/prose/ja-apt.txt");
    lumora_test::TIconv toShiftJis("CP932", "UTF-8");
    document = files.Write("ja.txt", toShiftJis.Convert(prose));
    ASSERT_GT(prose.size(), 1000u);
    // The configured data folder is the last place looked in; an installed copy there would
    // stand in for the missing data below.
    if (fs::exists(LUMORA_INSTALLED_DATA "/Kanji.tbl"))
      GTEST_SKIP() << "a Lumora is installed in " LUMORA_INSTALLED_DATA;
    // What the program shows with the shipped kanji table in its home: every copy must show it.
    const std::string reference = Place("reference/bin", "reference/home");
    expected =
        Run(reference, {"--cat", document}, root.File("reference/user"), {{"LUMORA_HOME", root.File("reference/home")}})
            .Out;
    ASSERT_GT(expected.size(), prose.size() / 2);
  }

  // The built program as `folder`/lumora, with the named data files beside it in `dataFolder`.
  std::string Place(const std::string& folder, const std::string& dataFolder = "") {
    fs::create_directories(root.File(folder));
    const std::string program = root.File(folder + "/lumora");
    std::error_code error;
    fs::create_hard_link(LUMORA_BINARY, program, error);
    if (error) fs::copy_file(LUMORA_BINARY, program);
    if (!dataFolder.empty()) {
      fs::create_directories(root.File(dataFolder));
      fs::copy_file(std::string(LUMORA_SOURCE_DATA) + "/Kanji.tbl", root.File(dataFolder + "/Kanji.tbl"));
    }
    return program;
  }

  // Runs the program as a user whose home is `user` (no HOME when empty), with only the given
  // variables besides, in the folder `folder` (the test's own when empty).
  TRun Run(const std::string& program, const std::vector<std::string>& args, const std::string& user,
           const std::map<std::string, std::string>& variables = {}, const std::string& folder = "") {
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    if (!user.empty()) environment.push_back("HOME=" + user);
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
    if (const char* asan = std::getenv("ASAN_OPTIONS")) environment.push_back(std::string("ASAN_OPTIONS=") + asan);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> list;
      for (std::string& text : texts) list.push_back(text.data());
      list.push_back(nullptr);
      return list;
    };
    std::vector<char*> argPointers = pointers(argv), envPointers = pointers(environment);
    const std::string out = files.File("out"), err = files.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    TRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = ReadBytes(out);
    run.Err = ReadBytes(err);
    return run;
  }

  static std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder root, files;
  std::string document, expected;
};

// The windowless commands write no settings, so they make no settings folder either.
TEST_F(FileHome, AnInstalledCopyReadsItsDataFromShareAndTheCommandsMakeNoFolder) {
  const std::string program = Place("usr/bin", "usr/share/lumora");
  fs::create_directory(root.File("user"));
  const TRun run = Run(program, {"--cat", document}, root.File("user"));
  EXPECT_EQ(0, run.Status) << run.Err;
  EXPECT_EQ("", run.Err);
  EXPECT_EQ(expected, run.Out);
  EXPECT_TRUE(Entries(root.File("user")).empty());
  EXPECT_EQ(std::vector<std::string>{"lumora"}, Entries(root.File("usr/bin")));

  const TRun xdg = Run(program, {"--info", document}, root.File("user"), {{"XDG_CONFIG_HOME", root.File("cfg")}});
  EXPECT_EQ(0, xdg.Status);
  EXPECT_NE(std::string::npos, xdg.Out.find("name=S-JIS"));
  EXPECT_FALSE(fs::exists(root.File("cfg")));
}

// Without HOME nothing is looked for or made relative to the folder the command runs in.
TEST_F(FileHome, WithoutHomeNothingIsMadeWhereTheCommandRuns) {
  const std::string program = Place("usr/bin", "usr/share/lumora");
  fs::create_directory(root.File("work"));
  for (const char* command : {"--cat", "--info", "--titles"}) {
    const TRun run = Run(program, {command, document}, "", {}, root.File("work"));
    EXPECT_EQ(0, run.Status) << command << ": " << run.Err;
    EXPECT_TRUE(Entries(root.File("work")).empty()) << command;
  }
}

TEST_F(FileHome, APortableCopyKeepsEverythingBesideItAndLumoraHomeDoesNotHideItsData) {
  const std::string program = Place("stick", "stick");
  std::ofstream(root.File("stick/Lumora.portable"));
  const TRun run = Run(program, {"--cat", document}, root.File("user"));
  EXPECT_EQ(expected, run.Out);
  EXPECT_FALSE(fs::exists(root.File("user/.config")));

  fs::create_directory(root.File("home"));
  const TRun homed = Run(program, {"--cat", document}, root.File("user"), {{"LUMORA_HOME", root.File("home")}});
  EXPECT_EQ(expected, homed.Out);
  EXPECT_EQ("", homed.Err);
}

TEST_F(FileHome, ShiftJisWithoutTheKanjiTableSaysSo) {
  const std::string program = Place("bare");
  const TRun info = Run(program, {"--info", document}, root.File("user"));
  EXPECT_EQ(0, info.Status);
  EXPECT_NE(std::string::npos, info.Out.find("name=S-JIS"));
  EXPECT_EQ(std::string(kKanjiTableMissing) + "\n", info.Err);
  const TRun cat = Run(program, {"--cat", document}, root.File("user"));
  EXPECT_EQ(std::string(kKanjiTableMissing) + "\n", cat.Err);
  EXPECT_NE(expected, cat.Out);
}

}  // namespace
}  // namespace lumora
