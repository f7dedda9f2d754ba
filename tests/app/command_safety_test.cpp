// A document is never damaged and a failure never reported as success: hostile inputs
// through every command, full disks and devices, outputs that are no regular files, signals
// during a convert, a document too big for memory, and mixed KS/Johab prose round trips.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>

#include "command_fixture.h"
#include "support/mixed_prose.h"

extern char** environ;

namespace lumora {
namespace {

using test::CommandLine;
using test::Mode;
using test::Names;
using test::Quoted;
using test::ReadBytes;
using test::TRedirect;
using test::TResult;
namespace fs = std::filesystem;

// The commands a hostile input goes through, each reading FILE; OUT files go to the folder.
enum TCommandKind { cmdInfo, cmdCat, cmdConvert, cmdTitles, cmdCaptions, cmdRender, cmdCount };
const char* const kCommandNames[cmdCount] = {"--info", "--cat", "--convert", "--titles", "--captions", "--render"};

std::vector<std::string> CommandArgs(int kind, const std::string& file, const std::string& outFolder) {
  switch (kind) {
    case cmdConvert: return {"--convert", "johab", file, outFolder + "/converted.txt"};
    case cmdRender: return {"--render", outFolder + "/page.png", "--size", "160x120", file};
    default: return {kCommandNames[kind], file};
  }
}

// Hostile inputs and the documented exit status of every command: 0 done, 1 cannot be
// opened (the caption command also for a binary file), 2 binary. No run may hang.
TEST_F(CommandLine, HostileInputsThroughEveryCommand) {
  const std::string longLine(200000, '\xB0');                           // lead bytes without an end, no line end
  const std::string imPlay = "IMPlay Song" + std::string(200, '\x7F');  // counts past the end
  struct TInput {
    std::string name, bytes;
    int status[cmdCount];  // info, cat, convert, titles, captions, render
  } inputs[] = {
      {"empty.txt", "", {0, 0, 0, 0, 0, 0}},
      {"nul.txt", std::string("MZ\0\0\x90\0", 6), {2, 2, 2, 2, 1, 2}},
      {"nul-late.txt", std::string(1024, 'a') + std::string(8, '\0'), {0, 0, 0, 0, 1, 0}},
      {"lone-lead.txt", "\xB0", {0, 0, 0, 0, 0, 0}},
      {"odd-utf16.txt", "\xFF\xFE\x41", {0, 0, 0, 0, 0, 0}},
      {"surrogates.txt", std::string("\xFF\xFE\x00\xD8\x00\xD8\x00\xDC", 8), {0, 0, 0, 0, 0, 0}},
      {"cr-only.txt", "a\rb\rc\r", {0, 0, 0, 0, 0, 0}},
      {"eof-mark.txt", "text\x1A", {0, 0, 0, 0, 0, 0}},
      {"long-line.txt", longLine, {0, 0, 0, 0, 0, 0}},
      {"high-bytes.txt", std::string(4096, '\xFF'), {0, 0, 0, 0, 0, 0}},
      {"broken.html", "<a <b <<< &#99999999; &amp <script>", {0, 0, 0, 0, 0, 0}},
      {"broken.smi", "<SAMI><BODY><SYNC Start=x><P>a<SYNC Start=99999999999999>", {0, 0, 0, 0, 0, 0}},
      {"broken.hwp", std::string("HWP Document File\0\0\0", 20), {1, 1, 1, 1, 1, 1}},
      {"song.iss", imPlay, {1, 1, 1, 1, 0, 1}},
  };
  const std::string out = files.File("out");
  fs::create_directory(out);
  std::map<std::string, std::string> paths;
  for (const TInput& input : inputs) paths[input.name] = files.Write(input.name, input.bytes);
  for (const TInput& input : inputs) {
    for (int kind = 0; kind < cmdCount; ++kind) {
      TRedirect bounded;
      bounded.Seconds = 60;
      const TResult result = Run(CommandArgs(kind, paths[input.name], out), bounded);
      EXPECT_NE(124, result.Status) << input.name << " " << kCommandNames[kind] << " hung";
      EXPECT_EQ(input.status[kind], result.Status) << input.name << " " << kCommandNames[kind] << ": " << result.Err;
      // Every failure says so, naming the file.
      if (result.Status != 0) {
        EXPECT_NE(std::string::npos, result.Err.find(paths[input.name])) << result.Err;
      }
    }
  }
  // Devices and endless streams: read once to what they give, never waiting for ever.
  const struct {
    std::string path;
    int status[cmdCount];
  } devices[] = {
      {"/dev/null", {0, 0, 0, 0, 0, 0}},
      {"/dev/zero", {2, 2, 2, 2, 1, 2}},
  };
  for (const auto& device : devices) {
    for (int kind = 0; kind < cmdCount; ++kind) {
      const TResult result = Run(CommandArgs(kind, device.path, out));
      EXPECT_EQ(device.status[kind], result.Status) << device.path << " " << kCommandNames[kind] << ": " << result.Err;
    }
  }
  EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));
  // Nothing half-made is left among the outputs.
  for (const std::string& name : Names(out)) EXPECT_EQ(std::string::npos, name.find(".lumora-")) << name;
}

// Standard output and OUT on a full device: exit 1, the reason, and nothing reported done.
TEST_F(CommandLine, WritesToAFullDeviceFail) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\r\n");
  const std::string smi = files.Write("a.smi", "<SAMI><BODY><SYNC Start=1000><P>a</BODY></SAMI>");
  const std::string capture = std::string(LUMORA_TEST_DATA) + "/reading/capture.txt";
  fs::copy_file(std::string(LUMORA_TEST_DATA) + "/reading/ListType.Ini", home.File("ListType.Ini"));
  TRedirect full;
  full.Out = "/dev/full";
  const std::string standardOutput = "Cannot write this file. standard output: No space left on device\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--info", ks},
                                               {"--cat", ks},
                                               {"--titles", capture},
                                               {"--captions", smi},
                                               {"--help"},
                                               {"--version"},
                                               {"--convert", "ks", ks, "-"},
                                               {"--render", "-", "--size", "64x32", ks}}) {
    const TResult result = Run(args, full);
    EXPECT_EQ(1, result.Status) << args[0];
    // (Qt may add a warning of its own before the message of --render.)
    EXPECT_EQ(standardOutput, result.Err.substr(result.Err.find("Cannot"))) << args[0] << ": " << result.Err;
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--convert", "ks", ks, "/dev/full"},
                                               {"--render", "/dev/full", "--size", "64x32", ks}}) {
    const TResult result = Run(args);
    EXPECT_EQ(1, result.Status) << args[0];
    EXPECT_EQ("Cannot write this file. /dev/full: No space left on device\n",
              result.Err.substr(result.Err.find("Cannot")))
        << args[0] << ": " << result.Err;
  }
  EXPECT_TRUE(S_ISCHR(Mode("/dev/full")));
}

// A small tmpfs in a private mount namespace, filled up: the outputs fail whole.
TEST_F(CommandLine, WritesToAFullFileSystemLeaveNoPartialFile) {
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no private mount namespace here";
  std::string big;
  while (big.size() < 200000) big += "\xB0\xA1\xB3\xAA\xB4\xD9 line of text\r\n";
  const std::string input = files.Write("big.txt", big);
  const std::string small = files.Write("small.txt", "\xB0\xA1\r\n");
  const std::string mount = files.File("mnt");
  fs::create_directory(mount);
  const std::string script =
      "set -u\n"
      "M=" +
      Quoted(mount) +
      "\n"
      "mount -t tmpfs -o size=64k tmpfs \"$M\" || exit 90\n"
      "printf old > \"$M/old.txt\"\n"
      "$LUMORA --convert johab " +
      Quoted(input) +
      " \"$M/old.txt\"; echo \"convert-over $?\"\n"
      "$LUMORA --convert johab " +
      Quoted(input) +
      " \"$M/new.txt\"; echo \"convert-new $?\"\n"
      "$LUMORA --cat " +
      Quoted(input) +
      " > \"$M/cat.txt\"; echo \"cat $?\"\n"
      "$LUMORA --convert johab " +
      Quoted(input) +
      " - > \"$M/dash.txt\"; echo \"convert-dash $?\"\n"
      // Fill what is left, then a page that needs room.
      "head -c 10000000 /dev/zero > \"$M/fill\" 2>/dev/null\n"
      "$LUMORA --render \"$M/page.png\" --size 400x300 " +
      Quoted(small) +
      "; echo \"render $?\"\n"
      "$LUMORA --info " +
      Quoted(small) +
      " > \"$M/info.txt\"; echo \"info $?\"\n"
      "echo \"old: $(cat \"$M/old.txt\")\"\n"
      "for f in \"$M\"/* \"$M\"/.[!.]*; do [ -e \"$f\" ] && echo \"file: $(basename \"$f\") $(stat -c %s \"$f\")\"; "
      "done\n"
      "exit 0\n";
  const TResult result = Script("unshare -m sh -c " + Quoted(script));
  ASSERT_EQ(0, result.Status) << result.Out << result.Err;
  for (const char* line :
       {"convert-over 1\n", "convert-new 1\n", "cat 1\n", "convert-dash 1\n", "render 1\n", "info 1\n", "old: old\n",
        "file: old.txt 3\n", "file: cat.txt 0\n", "file: dash.txt 0\n", "file: info.txt 0\n"})
    EXPECT_NE(std::string::npos, result.Out.find(line)) << line << " in\n" << result.Out << result.Err;
  // Nothing else: no new file, no page, no temporary file.
  for (const char* absent : {"file: new.txt", "file: page.png", ".lumora-"})
    EXPECT_EQ(std::string::npos, result.Out.find(absent)) << absent << " in\n" << result.Out;
  // Each failure named the file and the reason.
  for (const std::string& message : {"Cannot write this file. " + mount + "/old.txt: No space left on device\n",
                                     "Cannot write this file. " + mount + "/new.txt: No space left on device\n",
                                     std::string("Cannot write this file. standard output: No space left on device\n"),
                                     "Cannot write this file. " + mount + "/page.png: No space left on device\n"})
    EXPECT_NE(std::string::npos, result.Err.find(message)) << message << " in\n" << result.Err;
}

// OUT that is no regular file: devices and FIFOs are written in place, a link keeps pointing
// at its file, which gets the text.
TEST_F(CommandLine, OutputsThatAreNoRegularFilesStayWhatTheyAre) {
  const std::string ks = files.Write("ks.txt", "\xB0\xA1\r\n");
  EXPECT_EQ(0, Run({"--convert", "johab", ks, "/dev/null"}).Status);
  EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));

  const std::string fifo = files.File("fifo");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  const TResult throughFifo =
      Script("cat " + Quoted(fifo) + " > " + Quoted(files.File("got")) + " &\n" + "$LUMORA --convert johab " +
             Quoted(ks) + " " + Quoted(fifo) + "; echo $?\nwait\n");
  EXPECT_EQ("0\n", throughFifo.Out) << throughFifo.Err;
  EXPECT_EQ("\x88\x61\r\n", ReadBytes(files.File("got")));
  EXPECT_TRUE(S_ISFIFO(Mode(fifo)));

  fs::create_directory(files.File("real"));
  const std::string target = files.Write("real/target.txt", "old");
  fs::create_symlink("real/target.txt", files.File("link.txt"));
  EXPECT_EQ(0, Run({"--convert", "johab", ks, files.File("link.txt")}).Status);
  EXPECT_TRUE(S_ISLNK(Mode(files.File("link.txt"))));
  EXPECT_EQ("\x88\x61\r\n", ReadBytes(target));
  EXPECT_EQ(0, Run({"--render", files.File("link.txt"), "--size", "32x32", ks}).Status);
  EXPECT_TRUE(S_ISLNK(Mode(files.File("link.txt"))));
  EXPECT_EQ("\x89PNG", ReadBytes(target).substr(0, 4));

  // A 250-byte name leaves room for the temporary name beside it.
  const std::string longName = files.File(std::string(250, 'n'));
  EXPECT_EQ(0, Run({"--convert", "johab", ks, longName}).Status);
  EXPECT_EQ("\x88\x61\r\n", ReadBytes(longName));
}

// Starts the program without a shell; standard input from `in`, the rest to /dev/null.
pid_t Spawn(const std::vector<std::string>& args, const std::string& home, int in = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, 0);
  else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all = {LUMORA_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"LUMORA_HOME=" + home, "TMPDIR=" + home};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0 && std::strncmp(*e, "LUMORA_HOME=", 12) != 0) env.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, LUMORA_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for a name beginning with `prefix` to be made in the folder (inotify); false after
// `seconds`.
bool WaitForName(int watch, const std::string& prefix, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  alignas(inotify_event) char buffer[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready = {watch, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t got = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0) return true;
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

int WaitForExit(pid_t pid, int seconds) {
  int status = 0;
  for (int i = 0; i < seconds * 100; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// SIGINT or SIGTERM while a convert writes: the temporary file goes, the old output stays.
TEST_F(CommandLine, SignalsDuringAConvertLeaveNoTemporaryFile) {
  std::string big;
  const std::string line = "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3 \xC7\xD1\xB1\xDB line of text\r\n";
  big.reserve(32 << 20);
  while (big.size() < (32u << 20)) big += line;
  const std::string input = files.Write("big.txt", big);
  big.clear();
  const std::string folder = files.File("out");
  fs::create_directory(folder);
  const std::string output = folder + "/out.txt";
  for (const int signalNumber : {SIGINT, SIGTERM}) {
    test::TempFolder home;
    std::ofstream(output) << "old";
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    const pid_t pid = Spawn({"--convert", "johab", input, output}, home.Path());
    ASSERT_GT(pid, 0);
    const bool writing = WaitForName(watch, ".lumora-", 120);
    // Held still while the test looks, then signalled.
    kill(pid, SIGSTOP);
    close(watch);
    ASSERT_TRUE(writing) << "the temporary file never appeared";
    EXPECT_EQ(2u, Names(folder).size());  // the old output and the temporary file
    kill(pid, signalNumber);
    kill(pid, SIGCONT);
    const int status = WaitForExit(pid, 60);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(signalNumber, WTERMSIG(status));
    EXPECT_EQ(std::vector<std::string>({"out.txt"}), Names(folder));
    EXPECT_EQ("old", ReadBytes(output));
  }
}

// A pipe read into a private copy: a signal removes the copy and its folder too.
TEST_F(CommandLine, SignalsWhileReadingAPipeLeaveNoCopy) {
  test::TempFolder home;
  int pipeEnds[2];
  ASSERT_EQ(0, pipe(pipeEnds));
  const pid_t pid = Spawn({"--cat", "-"}, home.Path(), pipeEnds[0]);
  ASSERT_GT(pid, 0);
  close(pipeEnds[0]);
  ASSERT_EQ(5, write(pipeEnds[1], "text\n", 5));
  // The copy appears in TMPDIR (the private home here) while the writer keeps the pipe open.
  bool copying = false;
  for (int i = 0; i < 6000 && !copying; ++i) {
    for (const std::string& name : Names(home.Path())) copying = copying || name.rfind("lumora-", 0) == 0;
    if (!copying) usleep(10000);
  }
  ASSERT_TRUE(copying);
  kill(pid, SIGTERM);
  const int status = WaitForExit(pid, 60);
  close(pipeEnds[1]);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(std::vector<std::string>(), Names(home.Path()));
}

// A document larger than the memory the program may take fails its load with the reason
// instead of ending the program.
TEST_F(CommandLine, ADocumentTooBigForMemoryFailsItsLoad) {
  const std::string huge = files.File("huge.txt");
  std::ofstream(huge) << "x";
  fs::resize_file(huge, 600u << 20);  // sparse
  TRedirect limited;
#if defined(__SANITIZE_ADDRESS__)
  limited.Before = "ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=64 ";
#else
  limited.Before = "ulimit -v 400000; ";
#endif
  for (const char* command : {"--info", "--cat", "--titles"}) {
    const TResult result = Run({command, huge}, limited);
    EXPECT_EQ(1, result.Status) << command << ": " << result.Err;
    EXPECT_NE(std::string::npos, result.Err.find("Cannot open this file. " + huge + ": Cannot allocate memory"))
        << command << ": " << result.Err;
  }
}

// Real prose saved as a mixed KS/Johab document and converted: every line the view reads
// right comes out as iconv writes it, in KS and in Johab.
TEST_F(CommandLine, MixedProseSurvivesConvertingToKsAndJohab) {
  int lines = 0, readRight = 0;
  for (const test::TMixedProse& prose : test::AllMixedProse()) {
    const std::string mixed = files.Write(prose.Name + ".txt", prose.Mixed);
    ASSERT_EQ("code=3", Run({"--info", mixed}).Out.substr(0, 6)) << prose.Name;
    const std::vector<std::string> shown = test::SplitLf(Run({"--cat", mixed}).Out);
    ASSERT_EQ(0, Run({"--convert", "ks", mixed, files.File("ks.txt")}).Status);
    ASSERT_EQ(0, Run({"--convert", "johab", mixed, files.File("johab.txt")}).Status);
    const std::vector<std::string> ks = test::SplitLf(ReadBytes(files.File("ks.txt")));
    const std::vector<std::string> johab = test::SplitLf(ReadBytes(files.File("johab.txt")));
    ASSERT_EQ(prose.Utf8.size(), shown.size());
    ASSERT_EQ(prose.Utf8.size(), ks.size());
    ASSERT_EQ(prose.Utf8.size(), johab.size());
    for (size_t i = 0; i < prose.Utf8.size(); ++i, ++lines) {
      if (shown[i] != prose.Utf8[i]) continue;  // the view reads this line in the other code
      ++readRight;
      EXPECT_EQ(prose.Ks[i], ks[i]) << prose.Name << " line " << i + 1;
      EXPECT_EQ(prose.Johab[i], johab[i]) << prose.Name << " line " << i + 1;
    }
    // The converted files show what the mixed one shows.
    EXPECT_EQ(Run({"--cat", mixed}).Out, Run({"--cat", "--code", "0", files.File("ks.txt")}).Out) << prose.Name;
  }
  EXPECT_GT(readRight, lines * 97 / 100) << readRight << " of " << lines;
}

}  // namespace
}  // namespace lumora
