#include "app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/kanji_table.h"
#include "engine/layout.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"
#include "engine/unicode_text.h"
#include "caption/caption_command.h"
#include "reading/title_list_command.h"

namespace lumora {
namespace {

const char kUsage[] =
    "Usage: lumora [FILE]\n"
    "       lumora --info [--wrap N] [--code N] [--ascii] FILE\n"
    "       lumora --cat [--code N] [--hanja] [--kana] FILE\n"
    "       lumora --convert ks|johab|sjis|utf8 [--code N] FILE OUT\n"
    "       lumora --render OUT.png [--line N] [--size WxH] [--font bitmap16|bitmap24|window]\n"
    "                      [--font-set NAME] [--fast] [--wrap N] [--code N] FILE\n"
    "       lumora --titles FILE\n"
    "       lumora --captions FILE\n"
    "\n"
    "Lumora views plain-text documents in the legacy Korean codes (KS / code page 949,\n"
    "Johab, Shift-JIS, mixed line by line) and in UTF-8 and UTF-16 (shown in KS). It\n"
    "detects the code and shows the text on a fixed character grid. With FILE alone it\n"
    "opens the file in a window (a running Lumora of the same display and program home\n"
    "takes the file over, and this start ends once it has it; not with OneExecute=0).\n"
    "SIGTERM and SIGHUP end the window as Exit does, saving the recent list.\n"
    "\n"
    "Commands that need no display:\n"
    "  --info FILE     print what loading finds: code=N name=NAME unicode=U kind=K\n"
    "                  bytes=B lines=L cut=C (code 0 KS, 1 KSSM, 2 ASCII, 3 Mix, 4 S-JIS;\n"
    "                  unicode: bytes of the byte-order mark; kind 1 text, 2 HTML, 3 DIZ/NFO;\n"
    "                  bytes with the line end loading adds; display lines at 256 columns;\n"
    "                  cut 1 when lines past 512,000 are cut); a Unicode file, shown in KS,\n"
    "                  adds encoding=UTF-8|UTF-16LE|UTF-16BE and unkept=X, the characters\n"
    "                  KS cannot hold (shown as ?)\n"
    "  --cat FILE      write the whole text in UTF-8 as the viewer shows it\n"
    "  --convert CODE FILE OUT\n"
    "                  save the document in KS, Johab (KSSM), Shift-JIS or UTF-8 (the text\n"
    "                  as the viewer shows it) to OUT; characters the target cannot keep\n"
    "                  are written as markers and counted on standard error\n"
    "  --render OUT.png FILE\n"
    "                  draw one page as the viewer draws it into a PNG (from line N,\n"
    "                  window size WxH, the 16- or 24-dot bitmap font or a window font,\n"
    "                  a 16-dot font set NAME of Font.ini, fast mode)\n"
    "  --titles FILE   list the post titles of a capture: tab (Board, Down, Mail), line,\n"
    "                  title, separated by TABs; list types come from ListType.Ini\n"
    "  --captions FILE list the captions of a caption (SAMI) file: time, TAB, caption\n"
    "\n"
    "Options:\n"
    "  --code N        take the document as code N instead of detecting it\n"
    "  --ascii         open in ASCII mode (every byte one character) unless --code is given\n"
    "  --wrap N        wrap lines at N columns\n"
    "  --hanja         show Hanja as Hangul\n"
    "  --kana          show Japanese kana as Hangul\n"
    "  --help          show this text\n"
    "\n"
    "Exit status: 0 done, 1 the file cannot be opened or written, 2 a binary file,\n"
    "64 a wrong command line. Settings go to $LUMORA_HOME when set, else to\n"
    "~/.config/lumora (beside the program in a portable copy); see lumora(1).\n";

struct TCommand {
  std::string Name;
  std::string Target;  // --convert's code
  std::vector<std::string> Files;
  int Code = -1;
  int Wrap = -1;
  bool Ascii = false, Hanja = false, Kana = false;
};

// Fills the command; false on anything it does not know or that the command does not take.
bool Parse(const std::vector<std::string>& args, TCommand& command) {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"--info", {"--wrap", "--code", "--ascii"}},
      {"--cat", {"--code", "--hanja", "--kana"}},
      {"--convert", {"--code"}},
  };
  command.Name = args[0];
  size_t i = 1;
  if (command.Name == "--convert") {
    if (args.size() < 2) return false;
    command.Target = args[i++];
  }
  const std::set<std::string>& options = allowed.at(command.Name);
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      command.Files.push_back(arg);
      continue;
    }
    if (!options.count(arg)) return false;
    if (arg == "--ascii") command.Ascii = true;
    else if (arg == "--hanja") command.Hanja = true;
    else if (arg == "--kana") command.Kana = true;
    else if (i + 1 >= args.size()) return false;
    else if (arg == "--code" && !ParseNumber(args[++i].c_str(), 0, kHanCodeCount - 1, command.Code)) return false;
    else if (arg == "--wrap" && !ParseNumber(args[++i].c_str(), 0, 1 << 20, command.Wrap)) return false;
  }
  const size_t files = command.Name == "--convert" ? 2 : 1;
  return command.Files.size() == files;
}

int Load(TLumDocument& document, const TCommand& command) {
  TLumDocument::JisFileExist = SharedKanjiTable() != nullptr;
  int code = command.Code;
  if (code < 0 && command.Ascii) code = hcAscii;
  if (command.Wrap >= 0) document.WrapCols = GetWordWrapSize(wrUser, TGridMetrics(), 0, command.Wrap);
  const int result = document.LoadFromFile(command.Files[0], code, -1);
  if (result == 0) std::fputs("Cannot open this file.\n", stderr);
  if (result < 0) std::fputs("This file type is Binary format.\n", stderr);
  if (result == 1 && KanjiTableMissingFor(document.HanCode)) std::fprintf(stderr, "%s\n", kKanjiTableMissing);
  return result == 1 ? kExitOk : result == 0 ? kExitCannotOpen : kExitBinary;
}

int Info(const TCommand& command) {
  TLumDocument document;
  if (const int status = Load(document, command)) return status;
  std::printf("code=%d name=%s unicode=%d kind=%d bytes=%d lines=%d cut=%d", document.HanCode,
              HanCodeName(document.HanCode, true), document.UnicodeBom, document.FileKind,
              document.TextLength, document.LineCount, document.IndexCut ? 1 : 0);
  if (document.IsUnicode()) std::printf(" encoding=%s unkept=%d", TextEncodingName(document.Encoding), document.UnkeptChars);
  std::printf("\n");
  return kExitOk;
}

// Standard output in large blocks; a line is written straight into the block.
class TOutputBlock {
 public:
  // Room for `bytes` more, flushing first when the block is full.
  char* Reserve(size_t bytes) {
    if (used_ + bytes > block_.size()) {
      Flush();
      if (bytes > block_.size()) block_.resize(bytes);
    }
    return block_.data() + used_;
  }
  void Commit(char* end) { used_ = size_t(end - block_.data()); }
  bool Flush() {
    const bool written = std::fwrite(block_.data(), 1, used_, stdout) == used_;
    used_ = 0;
    return written && std::fflush(stdout) == 0;
  }

 private:
  std::vector<char> block_ = std::vector<char>(size_t(4) << 20);
  size_t used_ = 0;
};

int Cat(const TCommand& command) {
  TLumDocument document;
  if (const int status = Load(document, command)) return status;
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
  for (int start = 0; start < length;) {
    const void* lf = std::memchr(text + start, '\n', size_t(length - start));
    const int end = lf ? int(static_cast<const unsigned char*>(lf) - text) + 1 : length;
    const int bytes = end - start;
    char* dest = out.Reserve(3 * size_t(bytes));
    if (document.HanCode == hcAscii) {
      dest = SingleByteLineToUtf8(text + start, bytes, dest);
    } else if (plainKs) {
      dest = KsLineToUtf8(text + start, bytes, false, dest);
    } else {
      line.assign(reinterpret_cast<const char*>(text) + start, size_t(bytes));
      dest = DisplayLineToUtf8(reinterpret_cast<unsigned char*>(line.data()), bytes, document.HanCode, options, dest);
    }
    out.Commit(dest);
    start = end;
  }
  return out.Flush() ? kExitOk : kExitCannotOpen;
}

int Convert(const TCommand& command) {
  static const std::map<std::string, int> targets = {
      {"ks", hcKS}, {"johab", hcJohab}, {"sjis", hcShiftJis}, {"utf8", kTargetUtf8}};
  TLumDocument document;
  if (const int status = Load(document, command)) return status;
  // The whole document is written without the line end that loading appended.
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  // What loading could not hold is lost as well as what the target cannot.
  long long unkept = document.UnkeptChars;
  const std::string text = document.GetBlockBuffer(targets.at(command.Target), &unkept);
  if (!WriteFileAtomically(command.Files[1], text.data(), text.size())) {
    std::fputs("Cannot open this file.\n", stderr);
    return kExitCannotOpen;
  }
  if (unkept > 0) std::fprintf(stderr, "%lld characters could not be kept; they are written as markers.\n", unkept);
  return kExitOk;
}

}  // namespace

const char* UsageText() { return kUsage; }

bool ParseNumber(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  if (!*text || *end || number < low || number > high) return false;
  value = int(number);
  return true;
}

bool RunCommandLine(int argc, char** argv, int& exitCode) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return false;
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    exitCode = kExitOk;
    return true;
  }
  if (first == "--titles" || first == "--captions") {
    if (args.size() != 2 || args[1].rfind("--", 0) == 0) {
      std::fputs(kUsage, stderr);
      exitCode = kExitUsage;
    } else {
      exitCode = first == "--titles" ? PrintTitleList(args[1], stdout) : PrintCaptions(args[1], stdout);
    }
    return true;
  }
  if (first != "--info" && first != "--cat" && first != "--convert") return false;
  TCommand command;
  const bool known = first != "--convert" || (args.size() > 1 && (args[1] == "ks" || args[1] == "johab" || args[1] == "sjis" || args[1] == "utf8"));
  if (!known || !Parse(args, command)) {
    std::fputs(kUsage, stderr);
    exitCode = kExitUsage;
    return true;
  }
  exitCode = command.Name == "--info" ? Info(command) : command.Name == "--cat" ? Cat(command) : Convert(command);
  return true;
}

}  // namespace lumora
