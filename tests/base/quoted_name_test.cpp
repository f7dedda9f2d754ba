// Names in command messages, quoted as the GNU tools quote them for a shell (the expected
// texts are what `ls --quoting-style=shell-escape` shows in a UTF-8 locale).
#include "base/quoted_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumora {
namespace {

TEST(QuotedName, ControlBytesNeverReachTheTerminalRaw) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain-name_1.txt", "plain-name_1.txt"},
      {"한글.txt", "한글.txt"},
      {"a:b,c%+@", "a:b,c%+@"},
      {"a#", "a#"},
      {"a]", "a]"},
      {"", "''"},
      {"a b", "'a b'"},
      {"#a", "'#a'"},
      {"~a", "'~a'"},
      {"{", "'{'"},
      {"a=b", "'a=b'"},
      {"$a", "'$a'"},
      {"it's", "\"it's\""},
      {"a'b c", "\"a'b c\""},
      {"a'b*", "'a'\\''b*'"},
      {"it's $x", "'it'\\''s $x'"},
      {"x\x1b[2J", "'x'$'\\033''[2J'"},
      {"x\x1b", "'x'$'\\033'"},
      {"\x1b\x1b[", "''$'\\033\\033''['"},
      {"\n", "''$'\\n'"},
      {"a\tb", "'a'$'\\t''b'"},
      {"\x7f", "''$'\\177'"},
      {"\xC7\xD1", "''$'\\307\\321'"},           // KS bytes are no UTF-8
      {"\xC2\x9B", "''$'\\302\\233'"},           // a C1 control (CSI)
      {"\xE2\x80\xA8", "''$'\\342\\200\\250'"},  // the line separator
      {"'\n", "''\\'''$'\\n'"},
      {"\n'", "''$'\\n'\\'''"},
      {"\na'b", "''$'\\n''a'\\''b'"},
  };
  for (const auto& [name, quoted] : cases) EXPECT_EQ(quoted, QuotedName(name)) << name;
}

}  // namespace
}  // namespace lumora
