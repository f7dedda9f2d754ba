#include "engine/program_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace lumora {
namespace {

TEST(ExeDirPath, FindsFilesWithoutRegardToCase) {
  test::TempFolder home;
  setenv("LUMORA_HOME", home.Path().c_str(), 1);
  std::filesystem::create_directory(home.File("Help"));
  home.Write("Help/LumHelp.TXT", "x");
  home.Write("Kanji.tbl", "x");
  EXPECT_EQ(home.Path(), ProgramHome());
  EXPECT_EQ(home.File("Kanji.tbl"), ExeDirPath("kanji.tbl"));
  EXPECT_EQ(home.File("Help/LumHelp.TXT"), ExeDirPath("help/LumHelp.txt"));
  EXPECT_EQ(home.File("Lumora.ini"), ExeDirPath("Lumora.ini"));  // a new file goes to the home
  unsetenv("LUMORA_HOME");
}

}  // namespace
}  // namespace lumora
