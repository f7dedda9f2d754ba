/*
 * Runs PrintCaptions on caption files and checks what it prints, the status it returns and its
 * error messages. Printed collects the output through a temporary file. The cases are a fixture of
 * edge cases, the same SAMI text encoded as UTF-8, as UTF-16LE with a byte order mark and as
 * UTF-16BE without one, and files that cannot be read. Each unreadable file prints nothing,
 * returns status 1 and writes one line to standard error.
 */
#include "caption/caption_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "caption/caption_file.h"

#include "caption_test_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

// Runs the command into a temporary file and returns what it printed.
std::string Printed(const std::string& fileName, int& status) {
  std::FILE* out = std::tmpfile();
  status = PrintCaptions(fileName, out);
  // The position sits after everything PrintCaptions wrote, so reading has to start again from the
  // beginning.
  std::rewind(out);
  std::string text;
  char chunk[4096];
  for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, read);
  std::fclose(out);
  return text;
}

TEST(PrintCaptions, TimeTabCaptionInUtf8) {
  int status = -1;
  EXPECT_EQ(Printed(test::CaptionFixture("edge_cases.smi"), status),
            "1\t음수\n1000\t첫 줄<BR>둘째 줄\n2000\t처음\n3000\t\n4000\t>COLOR=red>빨강\n"
            "5000\t<FONT COLOR=blue>파랑</FONT>\n6000\t여러줄\n");
  EXPECT_EQ(status, 0);
}

TEST(PrintCaptions, Utf8AndUtf16FilesPrintTheirOwnText) {
  const std::string sami = "<SAMI><BODY><SYNC Start=500><P Class=KRCC>첫 자막<br>둘째 줄\r\n</BODY></SAMI>\r\n";
  test::TempFolder folder;
  for (const auto& [code, mark] : {std::pair<const char*, std::string>{"UTF-8", ""},
                                   {"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", ""}}) {
    SCOPED_TRACE(code);
    // encode turns the UTF-8 SAMI text into the named code before the byte order mark is put in
    // front of it.
    lumora_test::TIconv encode(code, "UTF-8");
    int status = -1;
    EXPECT_EQ(Printed(folder.Write("a.smi", mark + encode.Convert(sami)), status), "500\t첫 자막<BR>둘째 줄\n");
    EXPECT_EQ(status, 0);
  }
}

TEST(PrintCaptions, FilesThatCannotBeRead) {
  test::TempFolder folder;
  const std::string binary = folder.Write("binary.smi", std::string("\0\1", 2));
  // 2047 spaces are written, and then the file is grown to one byte past kMaxCaptionFileBytes, so
  // the size check reports File too large.
  const std::string huge = folder.Write("huge.smi", std::string(2047, ' '));
  std::filesystem::resize_file(huge, kMaxCaptionFileBytes + 1);
  const std::pair<std::string, const char*> cases[] = {{folder.File("missing.smi"), "No such file or directory"},
                                                       {binary, "not a text file"},
                                                       {folder.Path(), "Is a directory"},
                                                       {huge, "File too large"}};
  for (const auto& [path, reason] : cases) {
    // Standard error is captured for each case so that the exact message can be compared.
    testing::internal::CaptureStderr();
    int status = -1;
    EXPECT_EQ(Printed(path, status), "");
    EXPECT_EQ(status, 1);
    // The program's message, then the file and the reason.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open this file. " + path + ": " + reason + "\n");
  }
}

}  // namespace
}  // namespace lumora
