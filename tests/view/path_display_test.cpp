// A file name is shown as the reader wrote it: UTF-8 as it is, a legacy code decoded.
#include <gtest/gtest.h>

#include "render/ks_qstring.h"
#include "render/path_text.h"

namespace lumora {
namespace {

TEST(PathForDisplay, ShowsUtf8AsItIsAndLegacyNamesInTheirDetectedCode) {
  const struct {
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"/home/u/\xED\x95\x9C\xEA\xB8\x80.txt", "/home/u/한글.txt"},
      {"/home/u/\xC7\xD1\xB1\xDB \xB9\xAE\xBC\xAD.txt", "/home/u/한글 문서.txt"},  // KS
      {"/home/u/\xD0\x65\x8B\x69.txt", "/home/u/한글.txt"},                        // Johab
      {"plain.txt", "plain.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(QString::fromUtf8(c.shown), PathForDisplay(PathToQString(c.bytes))) << c.shown;
}

}  // namespace
}  // namespace lumora
