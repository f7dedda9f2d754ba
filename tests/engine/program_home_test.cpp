#include "engine/program_home.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/files.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullptr, unsets) an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ProgramHome, LumoraHomeTakesEveryFileAndNamesMatchWithoutCase) {
  test::TempFolder home;
  ScopedVariable variable("LUMORA_HOME", home.Path().c_str());
  fs::create_directory(home.File("Help"));
  home.Write("Help/LumHelp.TXT", "x");
  home.Write("Kanji.tbl", "x");
  home.Write("LUMORA.INI", "x");
  EXPECT_EQ(home.Path(), ProgramHome());
  EXPECT_EQ(home.File("Kanji.tbl"), ExeDirPath("kanji.tbl"));
  EXPECT_EQ(home.File("Help/LumHelp.TXT"), ExeDirPath("help/LumHelp.txt"));
  EXPECT_EQ(home.File("LUMORA.INI"), HomeFilePath("Lumora.ini"));
  EXPECT_EQ(home.File("print.set"), HomeFilePath("print.set"));  // a new file goes to the home
  EXPECT_EQ(home.File("Font24"), ExeDirPath("Font24"));          // so does data found nowhere
}

// Without LUMORA_HOME and without the portable marker beside the executable (this test
// program's folder has none), written files go to the user's configuration folder.
TEST(ProgramHome, WithoutMarkerTheConfigurationFolderIsTheHome) {
  test::TempFolder user;
  ScopedVariable noHome("LUMORA_HOME", nullptr);
  ScopedVariable home("HOME", user.Path().c_str());
  const std::string exeFolder = fs::read_symlink("/proc/self/exe").parent_path().string();
  ASSERT_EQ("", FindNameIgnoringCase(exeFolder, kPortableMarker));
  {
    ScopedVariable config("XDG_CONFIG_HOME", user.File("cfg").c_str());
    EXPECT_EQ(user.File("cfg/lumora"), ProgramHome());
    EXPECT_FALSE(fs::exists(user.File("cfg")));  // only the window makes it
    EXPECT_EQ(user.File("cfg/lumora/Lumora.ini"), HomeFilePath("Lumora.ini"));
    EXPECT_TRUE(MakeProgramHome());
    EXPECT_TRUE(fs::is_directory(user.File("cfg/lumora")));
  }
  {
    ScopedVariable config("XDG_CONFIG_HOME", "relative/cfg");  // ignored, as the base directory rules say
    EXPECT_EQ(user.File(".config/lumora"), ProgramHome());
  }
  ScopedVariable config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(user.File(".config/lumora"), ProgramHome());
  // Without HOME, or with a relative one, the user database names the home folder: never the
  // folder the program runs in.
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(nullptr, entry);
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative"}) {
    ScopedVariable noUserHome("HOME", value);
    EXPECT_EQ(std::string(entry->pw_dir) + "/.config/lumora", ProgramHome()) << (value ? value : "unset");
  }
}

}  // namespace
}  // namespace lumora
