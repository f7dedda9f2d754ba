// The command line as Unix tools have it: --version, "-" for standard input and output,
// pipes and FIFOs, "--" to end the options, --opt=value, and messages that name the file and
// the reason.
#include <sys/stat.h>

#include "command_fixture.h"

namespace lumora {
namespace {

using test::CommandLine;
using test::Quoted;
using test::ReadBytes;
using test::TRedirect;
using test::TResult;

// The line read as KS code. --convert johab turns it into kJohab, and --cat shows both as the same
// text.
const std::string kKs = "\xB0\xA1\xB3\xAA x\r\n";  // 가나 x
// The same line in Johab. The od dump further down shows these same 8 bytes, 88 61 90 61 20 78 0d
// 0a, so the leading pairs are the Johab forms of the two KS pairs above.
const std::string kJohab = "\x88\x61\x90\x61 x\r\n";

// Both commands exit 0. --version writes its one line to standard output and nothing to standard
// error; -h is the short name for help.
TEST_F(CommandLine, VersionAndHelpGoToStandardOutput) {
  const TResult version = Run({"--version"});
  EXPECT_EQ(0, version.Status);
  EXPECT_EQ("lumora 2.47 p2\n", version.Out);
  EXPECT_EQ("", version.Err);
  const TResult help = Run({"-h"});
  EXPECT_EQ(0, help.Status);
  // Each phrase is checked only as a substring of the help text, so wording around it may change
  // without breaking the test.
  for (const char* listed : {"--version", "--cat [--code N] [--ascii]", "\"-\" for standard input", "--code=N"})
    EXPECT_NE(std::string::npos, help.Out.find(listed)) << listed;
}

// --ascii takes the same place in the argument list that the help text shows for it, before the
// file.
TEST_F(CommandLine, CatTakesAsciiAsTheHelpListsIt) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\r\n");
  // The input holds one KS character, B0 A1. Read as ASCII, each of those two bytes becomes its
  // own character.
  const TResult ascii = Run({"--cat", "--ascii", ks});
  EXPECT_EQ(0, ascii.Status) << ascii.Err;
  // Every byte one character, the upper half as code page 437.
  EXPECT_EQ("\xE2\x96\x91\xC3\xAD\r\n", ascii.Out);
  // --code wins over --ascii.
  EXPECT_EQ("가\r\n", Run({"--cat", "--ascii", "--code", "0", ks}).Out);
}

// The --opt=value form must behave exactly like a separate value argument, for --code, --wrap,
// --convert, --render, --size and --font.
TEST_F(CommandLine, OptionValuesMayFollowAnEqualsSign) {
  const std::string johab = files.Write("j.txt", kJohab);
  EXPECT_EQ("가나 x\r\n", Run({"--cat", "--code=1", johab}).Out);
  const TResult spaced = Run({"--info", "--code", "1", "--wrap", "2", johab});
  EXPECT_EQ("code=1 name=KSSM unicode=0 kind=1 bytes=10 lines=6 cut=0\n", spaced.Out);
  // The equals form must print the whole info line byte for byte as the spaced form does.
  EXPECT_EQ(spaced.Out, Run({"--info", "--code=1", "--wrap=2", johab}).Out);
  // --code=1 forces the input to be read as code 1, so converting to KS must give back exactly
  // kKs. This makes a round trip of the fixture pair.
  ASSERT_EQ(0, Run({"--convert=ks", "--code=1", johab, files.File("k.txt")}).Status);
  EXPECT_EQ(kKs, ReadBytes(files.File("k.txt")));
  // Only the PNG signature is checked, so the image itself is not compared.
  const TResult render = Run({"--render=" + files.File("p.png"), "--size=64x32", "--font=bitmap16", johab});
  EXPECT_EQ(0, render.Status) << render.Err;
  EXPECT_EQ("\x89PNG", ReadBytes(files.File("p.png")).substr(0, 4));
}

// The file's name starts with "--", so it can only be passed as a plain name once "--" has ended
// the options.
TEST_F(CommandLine, DoubleDashEndsTheOptions) {
  const std::string odd = files.Write("--odd.txt", kKs);
  TRedirect inFiles;
  // Running in the folder lets the relative names "--odd.txt" and "--out.txt" reach the program
  // unchanged.
  inFiles.Before = "cd " + Quoted(files.Path()) + " && ";
  EXPECT_EQ("가나 x\r\n", Run({"--cat", "--", "--odd.txt"}, inFiles).Out);
  // Both FILE and OUT come after "--", so the output name beginning with "--" is taken as a path
  // too.
  EXPECT_EQ(0, Run({"--convert", "johab", "--", "--odd.txt", "--out.txt"}, inFiles).Status);
  EXPECT_EQ(kJohab, ReadBytes(files.File("--out.txt")));
  EXPECT_EQ(0, Run({"--titles", "--", odd}).Status);
  EXPECT_EQ(0, Run({"--captions", "--", odd}).Status);
  // Without "--" the name is an option the command does not know.
  EXPECT_EQ(64, Run({"--cat", "--odd.txt"}, inFiles).Status);
}

// "-" is read as standard input whether that is a regular file or a pipe. As OUT, "-" means
// standard output, and so does /dev/stdout given as a path.
TEST_F(CommandLine, DashIsStandardInputAndStandardOutput) {
  const std::string ks = files.Write("ks.txt", kKs);
  TRedirect fromFile;
  fromFile.In = ks;  // a regular file as standard input
  EXPECT_EQ("가나 x\r\n", Run({"--cat", "-"}, fromFile).Out);
  TRedirect fromPipe;
  fromPipe.Before = "cat " + Quoted(ks) + " | ";
  EXPECT_EQ("가나 x\r\n", Run({"--cat", "-"}, fromPipe).Out);
  EXPECT_EQ("code=0 name=KS unicode=0 kind=1 bytes=10 lines=3 cut=0\n", Run({"--info", "-"}, fromPipe).Out);
  EXPECT_EQ(kJohab, Run({"--convert", "johab", "-", "-"}, fromPipe).Out);
  EXPECT_EQ(kJohab, Run({"--convert", "johab", ks, "/dev/stdout"}).Out);
  // A pipeline on both sides.
  TRedirect pipeline;
  // od dumps the bytes in hex and tr removes its spaces and newlines, so the whole output compares
  // as one string.
  pipeline.After = " | od -An -tx1 | tr -d ' \\n'";
  EXPECT_EQ("8861906120780d0a", Run({"--convert", "johab", ks, "-"}, pipeline).Out);
  // A render to standard output.
  const TResult png = Run({"--render", "-", "--size", "64x32", ks});
  EXPECT_EQ(0, png.Status) << png.Err;
  EXPECT_EQ("\x89PNG", png.Out.substr(0, 4));
}

TEST_F(CommandLine, PipesAndFifosAreReadToTheirEnd) {
  const std::string ks = files.Write("ks.txt", kKs);
  // A process substitution is a pipe under /dev/fd.
  const TResult substituted = Script("bash -c '$LUMORA --cat <(cat " + Quoted(ks) + ")'");
  EXPECT_EQ(0, substituted.Status) << substituted.Err;
  EXPECT_EQ("가나 x\r\n", substituted.Out);

  // A FIFO waits for its writer, as with cat; its name's extension still decides the kind:
  // every command gives what it gives for the same bytes in a regular file of that name.
  const std::string page = "<p>\xB0\xA1</p>";
  std::filesystem::create_directory(files.File("regular"));
  const std::string regular = files.Write("regular/page.html", page);
  const std::string fifo = files.File("page.html");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  // The writer runs in a background subshell so the run does not wait on it. The octal escapes 260
  // and 241 are the bytes B0 A1 that page holds.
  const std::string writer = "(printf '<p>\\260\\241</p>' > " + Quoted(fifo) + " &) ; ";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--info"},
                                               {"--cat"},
                                               {"--convert", "johab"},
                                               {"--titles"},
                                               {"--captions"},
                                               {"--render", files.File("page.png"), "--size", "80x40"}}) {
    TRedirect withWriter;
    withWriter.Before = writer;
    withWriter.Seconds = 30;
    std::vector<std::string> fromFifo = args, fromFile = args;
    fromFifo.push_back(fifo);
    fromFile.push_back(regular);
    // convert also needs OUT. The FIFO run and the file run get separate outputs so they can be
    // compared afterwards.
    if (args[0] == "--convert") {
      fromFifo.push_back(files.File("fifo.txt"));
      fromFile.push_back(files.File("file.txt"));
    }
    const TResult expected = Run(fromFile);
    ASSERT_EQ(0, expected.Status) << args[0] << ": " << expected.Err;
    // page.png is read here, before the FIFO run writes the same path again.
    const std::string png = args[0] == "--render" ? ReadBytes(files.File("page.png")) : "";
    // The 30-second bound keeps a run that waits on the FIFO forever from hanging the suite.
    const TResult result = Run(fromFifo, withWriter);
    EXPECT_EQ(0, result.Status) << args[0] << ": " << result.Err;
    EXPECT_EQ(expected.Out, result.Out) << args[0];
    if (args[0] == "--render") {
      EXPECT_EQ(png, ReadBytes(files.File("page.png")));
    }
  }
  // The regular .html file reports kind=2, where the .txt inputs above report kind=1.
  EXPECT_EQ("code=0 name=KS unicode=0 kind=2 bytes=4 lines=3 cut=0\n", Run({"--info", regular}).Out);
  EXPECT_EQ(ReadBytes(files.File("file.txt")), ReadBytes(files.File("fifo.txt")));
  // The 88 61 pair is the first character of kJohab, so the HTML text was really converted.
  EXPECT_NE(std::string::npos, ReadBytes(files.File("fifo.txt")).find("\x88\x61"));
  struct stat info {};
  ASSERT_EQ(0, stat(fifo.c_str(), &info));
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(CommandLine, ErrorsNameTheFileAndTheReason) {
  const std::string missing = files.File("missing.txt");
  const std::string ks = files.Write("ks.txt", kKs);
  std::filesystem::create_directory(files.File("dir"));
  // The link points at its own name, so opening it fails with too many levels of links.
  std::filesystem::create_symlink("loop", files.File("loop"));
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--info", missing}, 1, "Cannot open this file. " + missing + ": No such file or directory\n"},
      {{"--cat", files.File("dir")}, 1, "Cannot open this file. " + files.File("dir") + ": Is a directory\n"},
      {{"--titles", files.File("loop")},
       1,
       "Cannot open this file. " + files.File("loop") + ": Too many levels of symbolic links\n"},
      {{"--captions", missing}, 1, "Cannot open this file. " + missing + ": No such file or directory\n"},
      {{"--render", files.File("o.png"), missing},
       1,
       "Cannot open this file. " + missing + ": No such file or directory\n"},
      {{"--convert", "ks", ks, files.File("none/out.txt")},
       1,
       "Cannot write this file. " + files.File("none/out.txt") + ": No such file or directory\n"},
      {{"--convert", "ks", ks, files.File("dir")},
       1,
       "Cannot write this file. " + files.File("dir") + ": Is a directory\n"},
      {{"--render", files.File("dir"), ks}, 1, "Cannot write this file. " + files.File("dir") + ": Is a directory\n"},
      {{"--info", "-"}, 1, "Cannot open this file. standard input: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    TRedirect redirect;
    // The shell's " <&-" closes standard input, so reading "-" fails with a bad descriptor.
    if (c.args[1] == "-") redirect.After = " <&-";  // standard input closed
    const TResult result = Run(c.args, redirect);
    EXPECT_EQ(c.status, result.Status) << c.args[0] << " " << c.args[1];
    // (Qt may add a warning of its own before the message of --render.)
    const size_t message = result.Err.find("Cannot");
    // When no "Cannot" appears, the whole of standard error is compared, so the failure output
    // shows what was printed instead.
    EXPECT_EQ(c.err, message == std::string::npos ? result.Err : result.Err.substr(message))
        << c.args[0] << " " << c.args[1];
  }
}

}  // namespace
}  // namespace lumora
