// `lumora --help` as the user reads it: in the language of the locale, and every option it
// lists for a command one that the command takes.
#include <sstream>

#include "command_fixture.h"

namespace lumora {
namespace {

using test::CommandLine;
using test::TRedirect;
using test::TResult;

// Empties the variables that outrank LANG, so only `lang` picks the language; the trailing blank
// keeps these as assignments before the command.
TRedirect InLocale(const std::string& lang) {
  TRedirect redirect;
  redirect.Before = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=" + lang + " ";
  return redirect;
}

// The synopsis lines of the help, "--cat [--code N] ... FILE", continuation lines joined.
std::vector<std::string> Synopses(const std::string& help) {
  std::vector<std::string> lines;
  std::istringstream in(help);
  // The synopses end at the first blank line, e.g. "Usage: lumora [FILE]" yields "[FILE]", and an
  // indented line without "lumora " is joined to the previous one.
  for (std::string line; std::getline(in, line) && !line.empty();) {
    const size_t at = line.find("lumora ");
    if (at != std::string::npos) lines.push_back(line.substr(at + 7));
    else if (!lines.empty()) lines.back() += " " + line.substr(line.find_first_not_of(' '));
  }
  return lines;
}

TEST_F(CommandLine, HelpFollowsTheLocaleAsTheWindowDoes) {
  const TResult korean = Run({"--help"}, InLocale("ko_KR.UTF-8"));
  EXPECT_EQ(0, korean.Status);
  // rfind at position 0 tests that the output starts with the text.
  EXPECT_EQ(0u, korean.Out.rfind("사용법: lumora [FILE]\n", 0)) << korean.Out;
  EXPECT_NE(std::string::npos, korean.Out.find("디스플레이 없이")) << korean.Out;
  const TResult english = Run({"--help"}, InLocale("en_GB.UTF-8"));
  EXPECT_EQ(0u, english.Out.rfind("Usage: lumora [FILE]\n", 0)) << english.Out;
  // The same command line in both; only the words around it differ.
  EXPECT_EQ(Synopses(english.Out), Synopses(korean.Out));
  // A wrong command line is answered in the locale's language too.
  const TResult wrong = Run({"--cat", "--fast", "x"}, InLocale("ko"));
  // 64 is the status these tests expect for a wrong command line.
  EXPECT_EQ(64, wrong.Status);
  EXPECT_EQ(0u, wrong.Err.rfind("사용법:", 0)) << wrong.Err;
}

// The commands' own messages follow the locale too; the name and the reason stay as they are.
TEST_F(CommandLine, MessagesFollowTheLocaleAsTheHelpDoes) {
  const std::string missing = home.File("missing.txt");
  struct TCase {
    std::vector<std::string> Args;
    const char* Korean;
    const char* English;
  };
  const TCase cases[] = {
      {{"--cat", missing}, "파일을 열 수 없습니다. ", "Cannot open this file. "},
      {{"--titles", missing}, "파일을 열 수 없습니다. ", "Cannot open this file. "},
      {{"--captions", missing}, "파일을 열 수 없습니다. ", "Cannot open this file. "},
      {{"--info", "/bin/sh"}, "바이너리 파일입니다. ", "This file type is Binary format. "},
      {{"--convert", "ks", "/bin/sh", home.File("out.txt")}, "바이너리 파일입니다. ", "This file type is Binary format. "},
  };
  // Each case must fail in both locales; only the start of the message is compared, since the file
  // name and system reason follow it.
  for (const TCase& c : cases) {
    const TResult korean = Run(c.Args, InLocale("ko_KR.UTF-8"));
    EXPECT_NE(0, korean.Status) << c.Args[0];
    EXPECT_EQ(0u, korean.Err.rfind(c.Korean, 0)) << c.Args[0] << ": " << korean.Err;
    // The C locale gives English.
    const TResult english = Run(c.Args, InLocale("C"));
    EXPECT_EQ(0u, english.Err.rfind(c.English, 0)) << c.Args[0] << ": " << english.Err;
  }
}

// A value for each kind the help names.
std::vector<std::string> ValuesFor(const std::string& value) {
  if (value == "N") return {"1"};
  if (value == "WxH") return {"64x32"};
  if (value == "NAME") return {"Default"};
  // Any other placeholder is read as a bar-separated list of choices, and each choice is tried.
  std::vector<std::string> choices;  // "a|b|c"
  std::istringstream in(value);
  for (std::string choice; std::getline(in, choice, '|');) choices.push_back(choice);
  return choices;
}

TEST_F(CommandLine, EveryOptionTheHelpListsIsTaken) {
  // KS text that every run reads as its input file.
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\xB3\xAA x\r\n");
  int tried = 0;
  for (const std::string& synopsis : Synopses(Run({"--help"}, InLocale("C")).Out)) {
    std::istringstream words(synopsis);
    std::string command, commandValue;
    words >> command;
    // The first synopsis, "[FILE]", and the commands that take no file are skipped.
    if (command.rfind("--", 0) != 0 || command == "--help" || command == "--version") continue;
    // These two take a value word before their options: the target code and the output picture.
    if (command == "--convert" || command == "--render") words >> commandValue;
    std::vector<std::string> options;  // "--code N", "--ascii"
    for (std::string word; words >> word;) {
      // "[--code N]" arrives as "[--code" then "N]": the first becomes "--code" and the second is
      // joined to give "--code N"; a word without brackets, such as FILE, is skipped.
      if (word[0] == '[') options.push_back(word.substr(1, word.size() - (word.back() == ']' ? 2 : 1)));
      else if (!options.empty() && options.back().find(' ') == std::string::npos && word.back() == ']')
        options.back() += " " + word.substr(0, word.size() - 1);
    }
    // --convert runs once for each target its synopsis lists and --render with a PNG path; any
    // other command runs once, and its empty argument is dropped below.
    for (const std::string& commandArgument : command == "--convert" ? ValuesFor(commandValue)
                                             : command == "--render" ? std::vector<std::string>{files.File("p.png")}
                                                                     : std::vector<std::string>{""}) {
      for (const std::string& option : options) {
        const size_t blank = option.find(' ');
        const std::string name = option.substr(0, blank);
        for (const std::string& value : blank == std::string::npos ? std::vector<std::string>{""}
                                                                    : ValuesFor(option.substr(blank + 1))) {
          std::vector<std::string> args = {command};
          if (!commandArgument.empty()) args.push_back(commandArgument);
          args.push_back(name);
          if (blank != std::string::npos) args.push_back(value);
          args.push_back(ks);
          if (command == "--convert") args.push_back(files.File("out.txt"));
          // Each command, option and value combination must succeed on its own.
          const TResult result = Run(args);
          EXPECT_EQ(0, result.Status) << command << " " << commandArgument << " " << name << " " << value << ": "
                                      << result.Err;
          ++tried;
        }
      }
    }
  }
  // Without this, a help text the parser cannot read would pass with no runs.
  EXPECT_GT(tried, 0) << "the help lists no option";
}

}  // namespace
}  // namespace lumora
