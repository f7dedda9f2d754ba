// One version for the window's title and `lumora --version`.
#include <gtest/gtest.h>

#include <string>

#include "base/program_version.h"
#include "shell/main_form.h"

namespace lumora {
namespace {

TEST(Version, TheTitleShowsTheProgramsVersion) {
  EXPECT_EQ(std::string("Lumora ") + kProgramVersion, std::string(kApplicationTitle));
}

}  // namespace
}  // namespace lumora
