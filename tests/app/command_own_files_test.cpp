// The program's own kanji table as a FIFO or a device never holds a command up.
#include <sys/stat.h>

#include <filesystem>

#include "command_fixture.h"
#include "engine/kanji_table.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

using test::CommandLine;
using test::Mode;
using test::ReadBytes;
using test::TResult;

// A Shift-JIS document needs the kanji table: a FIFO nobody writes or a link to an endless
// device in its place is passed over, and the commands say the table is missing.
TEST_F(CommandLine, AKanjiTableThatIsNoRegularFileHoldsNoCommandUp) {
  const std::string prose = ReadBytes(std::string(LUMORA_TEST_DATA) + "/prose/ja-apt.txt");
  lumora_test::TIconv toShiftJis("CP932", "UTF-8");
  const std::string document = files.Write("ja.txt", toShiftJis.Convert(prose));
  const std::string table = home.File("Kanji.tbl");
  for (const bool fifo : {true, false}) {
    std::filesystem::remove(table);
    if (fifo) ASSERT_EQ(0, mkfifo(table.c_str(), 0600));
    else std::filesystem::create_symlink("/dev/zero", table);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--info", document}, {"--cat", document}, {"--convert", "ks", document, files.File("ks.txt")}}) {
      test::TRedirect bounded;
      bounded.Seconds = 30;
      const TResult result = Run(args, bounded);
      EXPECT_EQ(0, result.Status) << args[0] << (fifo ? " FIFO" : " /dev/zero") << ": " << result.Err;
      EXPECT_NE(std::string::npos, result.Err.find(kKanjiTableMissing)) << args[0] << ": " << result.Err;
    }
    EXPECT_TRUE(fifo ? S_ISFIFO(Mode(table)) : S_ISLNK(Mode(table)));
  }
}

}  // namespace
}  // namespace lumora
