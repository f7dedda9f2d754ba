/*
 * Runs the windowless commands from the arguments SplitArguments produces. RunCommandLine answers
 * --help and --version itself. For a command it fills a TCommand with Parse, checking each option
 * against the command's entry in the table, installs the signal cleanup, opens the input through
 * TCommandInput and dispatches in Run. Each of these paths ends in TStandardOutput::Finish, so a
 * failed write makes the status 1. Info, Cat and Convert share Load, which applies --code, --ascii
 * and --wrap and maps the loader's result to exit status 0, 1 or 2.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/command_files.h"
#include "app/command_table.h"
#include "base/program_version.h"
#include "base/atomic_file.h"
#include "base/read_number.h"
#include "base/text_util.h"
#include "base/user_language.h"
#include "caption/caption_command.h"
#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/kanji_table.h"
#include "engine/layout.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"
#include "engine/unicode_text.h"
#include "reading/title_list_command.h"

namespace lumora {
namespace {

// The codes --convert writes, by name.
const std::map<std::string, int> kConvertTargets = {
    {"ks", hcKS}, {"johab", hcJohab}, {"sjis", hcShiftJis}, {"utf8", kTargetUtf8}};

// Code and Wrap stay -1 when their option is not given.
struct TCommand {
  std::string Name;
  std::string Target;  // --convert's code
  std::vector<std::string> Files;
  int Code = -1;
  int Wrap = -1;
  bool Ascii = false, Hanja = false, Kana = false;
};

// Fills the command; false on anything it does not know or that the command does not take.
bool Parse(const std::vector<TArgument>& args, TCommand& command) {
  // args[0] is the command; RunCommandLine has already checked that it is one of the known names.
  command.Name = args[0].Text;
  size_t i = 0;
  // --convert takes its target with "=" or as the next argument, and only a name in
  // kConvertTargets; any other command given "=value" is rejected.
  if (command.Name == "--convert") {
    if (!OptionValue(args, i, command.Target) || !kConvertTargets.count(command.Target)) return false;
  } else if (args[0].HasValue) {
    return false;
  }
  const TCommandEntry& entry = *FindCommand(command.Name);
  for (++i; i < args.size(); ++i) {
    const TArgument& arg = args[i];
    if (arg.Operand) {
      command.Files.push_back(arg.Text);
      continue;
    }
    // Only the options listed for this command in CommandTable pass, so "--cat --wrap 80" fails.
    if (!CommandTakes(entry, arg.Text)) return false;
    std::string value;
    if (arg.Text == "--code" || arg.Text == "--wrap") {
      if (!OptionValue(args, i, value)) return false;
      // --code must lie in 0..kHanCodeCount-1 and --wrap in 0..1048576; a repeated option keeps
      // its last value.
      if (arg.Text == "--code" && !ParseNumber(value.c_str(), 0, kHanCodeCount - 1, command.Code)) return false;
      if (arg.Text == "--wrap" && !ParseNumber(value.c_str(), 0, 1 << 20, command.Wrap)) return false;
    } else if (arg.HasValue) {
      return false;
    } else {
      (arg.Text == "--ascii" ? command.Ascii : arg.Text == "--hanja" ? command.Hanja : command.Kana) = true;
    }
  }
  // --convert needs exactly FILE and OUT, the others exactly one FILE: "--info a b" is a usage
  // error.
  const size_t files = command.Name == "--convert" ? 2 : 1;
  return command.Files.size() == files;
}

int Load(TLumDocument& document, const TCommand& command, const TCommandInput& input) {
  TLumDocument::JisFileExist = SharedKanjiTable() != nullptr;
  int code = command.Code;
  // --ascii applies only when no --code was given; --code wins.
  if (code < 0 && command.Ascii) code = hcAscii;
  document.NamedCodeBeatsUnicode = true;
  if (command.Wrap >= 0) document.WrapCols = GetWordWrapSize(wrUser, TGridMetrics(), 0, command.Wrap);
  const int result = document.LoadFromFile(input.Path(), code, -1);
  if (result == 0) ReportFileError(kCannotOpenMessage, input.Shown(), document.LoadError);
  if (result < 0) ReportFileError(kBinaryFileMessage, input.Shown(), "");
  if (result == 1 && KanjiTableMissingFor(document.HanCode)) std::fprintf(stderr, "%s\n", CommandText(kKanjiTableMissingMessage));
  // LoadFromFile gives 1 on success, 0 when the file cannot be read and a negative value for a
  // binary file, which map to exit status 0, 1 and 2.
  return result == 1 ? kExitOk : result == 0 ? kExitCannotOpen : kExitBinary;
}

int Info(const TCommand& command, const TCommandInput& input) {
  TLumDocument document;
  // A failed load returns its status (1 or 2) with the message already written.
  if (const int status = Load(document, command, input)) return status;
  std::printf("code=%d name=%s unicode=%d kind=%d bytes=%d lines=%d cut=%d", document.HanCode,
              HanCodeName(document.HanCode, true), document.UnicodeBom, document.FileKind, document.TextLength,
              document.LineCount, document.IndexCut ? 1 : 0);
  if (document.IsUnicode())
    std::printf(" encoding=%s unkept=%d", TextEncodingName(document.Encoding), document.UnkeptChars);
  std::printf("\n");
  return kExitOk;
}

// Standard output in large blocks; a line is written straight into the block.
class TOutputBlock {
 public:
  // Room for `bytes` more, flushing first when the block is full.
  char* Reserve(size_t bytes) {
    // A request that does not fit flushes first; one larger than the whole block grows it, so
    // Reserve always returns room for `bytes`. Commit takes the end pointer the converter
    // returned, which must lie within the reserved room.
    if (used_ + bytes > block_.size()) {
      Flush();
      if (bytes > block_.size()) block_.resize(bytes);
    }
    return block_.data() + used_;
  }
  void Commit(char* end) { used_ = size_t(end - block_.data()); }
  void Flush() {
    std::fwrite(block_.data(), 1, used_, stdout);
    used_ = 0;
  }

 private:
  // The block starts at 4 MiB.
  std::vector<char> block_ = std::vector<char>(size_t(4) << 20);
  size_t used_ = 0;
};

constexpr int kOutputPieceBytes = 1 << 20;

int Cat(const TCommand& command, const TCommandInput& input) {
  TLumDocument document;
  if (const int status = Load(document, command, input)) return status;
  unsigned char* text = document.Buffer();
  const int length = document.OwnTextLength();
  // The viewer shows a NUL as a blank; the lines past the index get the same treatment.
  for (void* nul = std::memchr(text, 0, size_t(length)); nul;
       nul = std::memchr(nul, 0, size_t(text + length - static_cast<unsigned char*>(nul))))
    *static_cast<unsigned char*>(nul) = ' ';

  TDisplayOptions options;
  options.HanjaMode = command.Hanja;
  options.JapanMode = command.Kana;
  options.JisFileExist = TLumDocument::JisFileExist;
  const bool plainKs = document.HanCode == hcKS && !command.Hanja && !command.Kana;
  TOutputBlock out;
  std::string line;
  // Byte-wise codes can be cut anywhere PieceEnd allows; others are cut at line ends.
  const bool byteWise = plainKs || document.HanCode == hcAscii;
  // A write that fails stops the output: standard output reports it afterwards.
  for (int start = 0; start < length && !std::ferror(stdout);) {
    // KS and ASCII text converts character by character: it goes in pieces of whole
    // characters. Other text goes line by line, a long line in pieces, so that a file of one
    // line needs no output block of three times its size; a Mix document's line keeps its
    // whole, as its code is decided on all of it.
    int end = PieceEnd(text, start, length, kOutputPieceBytes);
    if (!byteWise) {
      const void* lf = std::memchr(text + start, '\n', size_t(length - start));
      const int lineEnd = lf ? int(static_cast<const unsigned char*>(lf) - text) + 1 : length;
      // For example, a 3 MiB line in S-JIS goes out in pieces of at most kOutputPieceBytes, while
      // in a Mix document it goes out whole.
      end = document.HanCode == hcMix ? lineEnd : PieceEnd(text, start, lineEnd, kOutputPieceBytes);
    }
    const int bytes = end - start;
    // Each input byte is given room for three output bytes.
    char* dest = out.Reserve(3 * size_t(bytes));
    if (document.HanCode == hcAscii) {
      dest = SingleByteLineToUtf8(text + start, bytes, dest);
    } else if (plainKs) {
      dest = KsLineToUtf8(text + start, bytes, false, dest);
    } else {
      // The piece is copied first, because DisplayLineToUtf8 takes a writable buffer.
      line.assign(reinterpret_cast<const char*>(text) + start, size_t(bytes));
      dest = DisplayLineToUtf8(reinterpret_cast<unsigned char*>(line.data()), bytes, document.HanCode, options, dest);
    }
    out.Commit(dest);
    start = end;
  }
  out.Flush();
  return kExitOk;
}

int Convert(const TCommand& command, const TCommandInput& input) {
  TLumDocument document;
  if (const int status = Load(document, command, input)) return status;
  // The whole document is written without the line end that loading appended.
  document.BlockStart = 0;
  // The block spans the document's own text, without the line end loading appended.
  document.BlockEnd = document.OwnTextLength();
  // What loading could not hold is lost as well as what the target cannot.
  long long unkept = document.UnkeptChars;
  const int target = kConvertTargets.at(command.Target);
  // Written as it is converted: a large document is not held twice.
  const auto content = [&](const TWritePiece& write) {
    return document.WriteBlock(
        target, [&write](const std::string& piece) { return write(piece.data(), piece.size()); }, &unkept);
  };
  // Each converted piece is handed to WriteFileAtomically's writer as it is made; OUT "-" is
  // written through /dev/stdout.
  if (!WriteFileAtomically(OutputPath(command.Files[1]), content)) {
    ReportFileError(kCannotWriteMessage, ShownOutputName(command.Files[1]), std::strerror(errno));
    return kExitCannotOpen;
  }
  if (unkept > 0) std::fprintf(stderr, CommandText(kUnkeptMessage), unkept);
  return kExitOk;
}

int Run(const TCommand& command) {
  TCommandInput input;
  // The input is opened before dispatch; failure gives status 1 with the message already written.
  if (!input.Open(command.Files[0])) return kExitCannotOpen;
  if (command.Name == "--info") return Info(command, input);
  if (command.Name == "--cat") return Cat(command, input);
  if (command.Name == "--convert") return Convert(command, input);
  if (command.Name == "--titles") return PrintTitleList(input.Path(), stdout, input.Shown());
  // The one command left here is --captions.
  return PrintCaptions(input.Path(), stdout, input.Shown());
}

}  // namespace

void PrintUsage(std::FILE* stream) { std::fputs(UsageText(UserLocaleLanguage()).c_str(), stream); }

bool ParseNumber(const char* text, int low, int high, int& value) {
  long number = 0;
  // The number is read as a long and range-checked before it narrows to int.
  if (!ReadWholeNumber(text, number) || number < low || number > high) return false;
  value = int(number);
  return true;
}

std::vector<TArgument> SplitArguments(int argc, char** argv) {
  std::vector<TArgument> args;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    TArgument arg;
    arg.Text = argv[i];
    // Only the first "--" ends the options; a later "--" is an operand.
    if (!optionsEnded && arg.Text == "--") {
      optionsEnded = true;
      continue;
    }
    // "-" and "notes.txt" are operands, "-h" and "--code" are options, and after "--" even
    // "--code=3" stays an operand with its '=' untouched.
    arg.Operand = optionsEnded || (arg.Text.rfind("--", 0) != 0 && arg.Text != "-h");
    if (arg.Text == "-h") arg.Text = "--help";
    const size_t equals = arg.Text.find('=');
    // "--code=3" becomes Text "--code" with Value "3"; a value may itself contain '=' since only
    // the first one splits.
    if (!arg.Operand && equals != std::string::npos) {
      arg.Value = arg.Text.substr(equals + 1);
      arg.Text.erase(equals);
      arg.HasValue = true;
    }
    args.push_back(arg);
  }
  return args;
}

bool OptionValue(const std::vector<TArgument>& args, size_t& i, std::string& value) {
  if (args[i].HasValue) {
    value = args[i].Value;
    return true;
  }
  // The next argument is taken whatever it looks like: in "--code --ascii", "--ascii" becomes the
  // value, and ParseNumber then rejects it.
  if (i + 1 >= args.size()) return false;
  value = args[++i].Text;
  return true;
}

bool RunCommandLine(const std::vector<TArgument>& args, int& exitCode) {
  // No arguments, or a file first, means the window is wanted, so false is returned.
  if (args.empty() || args[0].Operand) return false;
  const std::string& first = args[0].Text;
  // --help and --version act only alone and without "=value"; otherwise they fall through to the
  // command check below and return false.
  if ((first == "--help" || first == "--version") && args.size() == 1 && !args[0].HasValue) {
    TStandardOutput output;
    if (first == "--help") PrintUsage(stdout);
    else std::printf("lumora %s\n", kProgramVersion);
    exitCode = output.Finish(kExitOk);
    return true;
  }
  static const std::set<std::string> commands = {"--info", "--cat", "--convert", "--titles", "--captions"};
  if (!commands.count(first)) return false;
  TCommand command;
  if (!Parse(args, command)) {
    // A bad command line prints the usage to standard error and gives status 64.
    PrintUsage(stderr);
    exitCode = kExitUsage;
    return true;
  }
  // The cleanup is installed before the input is opened, since opening may make a temporary copy.
  RemoveTempFilesOnSignals();
  TStandardOutput output;
  exitCode = output.Finish(Run(command));
  return true;
}

}  // namespace lumora
