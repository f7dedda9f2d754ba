/*
 * Holds the command-line tables and the usage text built from them. OptionTable and CommandTable
 * are function-local statics. Each entry pairs a name and a value label with completion choices
 * and help in Korean and English; a command entry also lists the options it takes and its
 * operands. FindCommand, FindOption and CommandTakes look entries up by exact name. SynopsisWords
 * turns an entry into the words that both UsageText and the man page generator lay out. UsageText
 * writes the synopsis, the intro, the operand note, the command and option lists and the
 * exit-status note in one language.
 */
#include "app/command_table.h"

#include <algorithm>
#include <cstring>

namespace lumora {
namespace {

const TTextPair kIntro = {
    "루모라는 옛 한글 코드(KS / 코드 페이지 949, 조합형, Shift-JIS, 줄마다 섞인 문서)와\n"
    "UTF-8, UTF-16(KS로 보임)의 텍스트 문서를 보는 뷰어입니다. 코드를 스스로 알아내어\n"
    "고정된 글자 격자에 보입니다. FILE 하나만 주면 창에서 엽니다(같은 디스플레이와\n"
    "프로그램 폴더의 루모라가 이미 떠 있으면 그 창이 파일을 받고 이 실행은 넘겨준 뒤\n"
    "끝납니다; OneExecute=0이면 그렇지 않습니다). SIGTERM, SIGHUP과 SIGINT는 끝내기처럼\n"
    "최근 목록을 저장하고 창을 닫습니다.\n",
    "Lumora views plain-text documents in the legacy Korean codes (KS / code page 949,\n"
    "Johab, Shift-JIS, mixed line by line) and in UTF-8 and UTF-16 (shown in KS). It\n"
    "detects the code and shows the text on a fixed character grid. With FILE alone it\n"
    "opens the file in a window (a running Lumora of the same display and program home\n"
    "takes the file over, and this start ends once it has it; not with OneExecute=0).\n"
    "SIGTERM, SIGHUP and SIGINT end the window as Exit does, saving the recent list.\n"};

const TTextPair kOperands = {
    "FILE은 파이프이거나 표준 입력을 뜻하는 \"-\"일 수 있고, OUT의 \"-\"는 표준 출력입니다.\n"
    "\"--\" 뒤는 모두 파일이며, 옵션의 값은 --code=N처럼 붙여 쓸 수도 있습니다.\n",
    "FILE may be a pipe or \"-\" for standard input, OUT \"-\" for standard output; \"--\"\n"
    "ends the options, and an option's value may follow it as --code=N.\n"};

const TTextPair kExitStatus = {
    "종료 상태: 0 완료, 1 파일을 열거나 쓸 수 없음(메시지에 파일과 까닭이 나오며 반쯤 쓴\n"
    "파일은 남지 않습니다), 2 바이너리 파일, 64 잘못된 명령줄. 설정은 $LUMORA_HOME이\n"
    "있으면 그곳에, 없으면 ~/.config/lumora에(휴대용 사본은 프로그램 옆에) 저장됩니다.\n"
    "lumora(1)을 보십시오.\n",
    "Exit status: 0 done, 1 the file cannot be opened or written (the message names the\n"
    "file and the reason; nothing half-written is left), 2 a binary file, 64 a wrong\n"
    "command line. Settings go to $LUMORA_HOME when set, else to ~/.config/lumora (beside\n"
    "the program in a portable copy); see lumora(1).\n"};

const TTextPair kUsageHeading = {"사용법:", "Usage:"};
const TTextPair kCommandsHeading = {"디스플레이 없이 도는 명령:", "Commands that need no display:"};
const TTextPair kOptionsHeading = {"옵션:", "Options:"};

// Where the help column of the command and option lists begins.
constexpr size_t kHelpColumn = 18;
// Where a synopsis line is broken.
constexpr size_t kSynopsisWidth = 90;

// The columns a UTF-8 text takes on a terminal: Hangul and the other characters past ASCII
// it uses here take two.
size_t Columns(const std::string& text) {
  // Continuation bytes (10xxxxxx) are skipped, so each character counts once: an ASCII lead byte
  // adds 1 and any other adds 2. "사용법:" has three three-byte Hangul syllables and a colon, giving
  // 3 × 2 + 1 = 7 columns.
  size_t columns = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) columns += c < 0x80 ? 1 : 2;
  return columns;
}

void AddHelpLines(std::string& out, const std::string& head, const char* help) {
  out += "  " + head;
  // The head is indented by 2 and needs at least 1 space after it. "--code N" (8 bytes) is padded
  // with 18 - 2 - 8 = 8 spaces, so the help starts at column 18. A head of 16 bytes or more puts
  // the help on the next line at that column.
  if (head.size() + 3 > kHelpColumn) out += "\n" + std::string(kHelpColumn, ' ');
  else out += std::string(kHelpColumn - 2 - head.size(), ' ');
  for (const char* c = help; *c; ++c) {
    out += *c;
    // Each later help line is indented to the help column, but not after the final newline (c[1]
    // is the end).
    if (*c == '\n' && c[1]) out += std::string(kHelpColumn, ' ');
  }
  out += '\n';
}

}  // namespace

const TTextPair& OperandsNote() { return kOperands; }

const std::vector<TOptionEntry>& OptionTable() {
  // The order here is the order of the options in the usage text, the man page and the completion.
  // Each entry holds the name, the value label ("" for a flag), the completion choices and the
  // help pair.
  static const std::vector<TOptionEntry> table = {
      {"--code", "N", {"0", "1", "2", "3", "4"},
       {"문서를 감지하지 않고 코드 N으로 봅니다(0 KS, 1 KSSM, 2 ASCII,\n3 Mix, 4 S-JIS)",
        "take the document as code N instead of detecting it (0 KS,\n1 KSSM, 2 ASCII, 3 Mix, 4 S-JIS)"}},
      {"--ascii", "", {},
       {"--code가 없으면 ASCII 모드(바이트 하나가 글자 하나)로 엽니다",
        "open in ASCII mode (every byte one character) unless --code\nis given"}},
      {"--wrap", "N", {}, {"N칸에서 줄을 바꿉니다", "wrap lines at N columns"}},
      {"--hanja", "", {}, {"한자를 한글로 보입니다", "show Hanja as Hangul"}},
      {"--kana", "", {}, {"일본어 가나를 한글로 보입니다", "show Japanese kana as Hangul"}},
      {"--line", "N", {}, {"N번째 줄부터 그립니다(기본 0)", "draw from line N (default 0)"}},
      {"--size", "WxH", {},
       {"W x H 픽셀의 창 크기로 그립니다(기본 800x600)", "draw in a window of W x H pixels (default 800x600)"}},
      {"--font", "bitmap16|bitmap24|window", {"bitmap16", "bitmap24", "window"},
       {"16점이나 24점 비트맵 글꼴, 또는 창 글꼴로 그립니다", "draw with the 16- or 24-dot bitmap font or a window font"}},
      {"--font-set", "NAME", {},
       {"Font.ini 목록의 16점 글꼴 모음 NAME(Font 폴더의 NAME.han, .eng,\n.ksg, .spc)으로 그립니다; "
        "Default는 내장 글꼴입니다",
        "draw with the 16-dot set NAME of the catalogue Font.ini (the\nfiles NAME.han, .eng, .ksg, .spc of "
        "the Font folder; Default:\nthe built-in set)"}},
      {"--fast", "", {}, {"빠른 출력 모드로 그립니다", "draw in fast mode"}},
      {"--line-space", "N", {},
       {"줄 사이에 N픽셀(0..50, 기본 0)을 둡니다", "put N pixels (0..50, default 0) between lines"}},
      {"--char-space", "N", {},
       {"글자 사이에 N픽셀(-3..10, 기본 0)을 둡니다", "put N pixels (-3..10, default 0) between characters"}},
  };
  return table;
}

const std::vector<TCommandEntry>& CommandTable() {
  // Each entry holds the name, the value label, the value's choices, the options taken, the
  // operands and the help. The first entry has no name: it is the bare "[FILE]" form, shown only
  // in the synopsis. Every name in an entry's option list must exist in OptionTable, because
  // SynopsisWords dereferences FindOption's result.
  static const std::vector<TCommandEntry> table = {
      {"", "", {}, {}, "[FILE]", {"", ""}},
      {"--info", "", {}, {"--wrap", "--code", "--ascii"}, "FILE",
       {"불러오며 알아낸 것을 씁니다: code=N name=NAME unicode=U kind=K\n"
        "bytes=B lines=L cut=C (코드 0 KS, 1 KSSM, 2 ASCII, 3 Mix, 4 S-JIS;\n"
        "unicode: 바이트 순서 표시의 바이트 수; kind 1 텍스트, 2 HTML,\n"
        "3 DIZ/NFO; bytes는 불러올 때 붙인 줄끝을 포함; 256칸 기준의 화면\n"
        "줄 수; 512,000줄이 넘어 잘리면 cut 1); KS로 보이는 유니코드 파일은\n"
        "encoding=UTF-8|UTF-16LE|UTF-16BE와 KS에 없어 ?로 보이는 글자 수\n"
        "unkept=X를 더합니다",
        "print what loading finds: code=N name=NAME unicode=U kind=K\n"
        "bytes=B lines=L cut=C (code 0 KS, 1 KSSM, 2 ASCII, 3 Mix, 4 S-JIS;\n"
        "unicode: bytes of the byte-order mark; kind 1 text, 2 HTML, 3 DIZ/NFO;\n"
        "bytes with the line end loading adds; display lines at 256 columns;\n"
        "cut 1 when lines past 512,000 are cut); a Unicode file, shown in KS,\n"
        "adds encoding=UTF-8|UTF-16LE|UTF-16BE and unkept=X, the characters\n"
        "KS cannot hold (shown as ?)"}},
      {"--cat", "", {}, {"--code", "--ascii", "--hanja", "--kana"}, "FILE",
       {"뷰어가 보이는 대로 본문 전체를 UTF-8로 씁니다", "write the whole text in UTF-8 as the viewer shows it"}},
      {"--convert", "ks|johab|sjis|utf8", {"ks", "johab", "sjis", "utf8"}, {"--code"}, "FILE OUT",
       {"문서를 KS, 조합형(KSSM), Shift-JIS나 UTF-8(뷰어가 보이는 본문)로\n"
        "OUT에 저장합니다. 섞인 문서는 줄마다 그 줄이 보이는 코드에서 바꿉니다;\n"
        "대상 코드에 없는 글자는 표시로 쓰고 그 수를 표준 오류에 알립니다",
        "save the document in KS, Johab (KSSM), Shift-JIS or UTF-8 (the text\n"
        "as the viewer shows it) to OUT, a mixed document line by line, each\n"
        "line from the code it is shown in; characters the target cannot keep\n"
        "are written as markers and counted on standard error"}},
      {"--render", "OUT.png", {},
       {"--line", "--size", "--font", "--font-set", "--fast", "--wrap", "--line-space", "--char-space", "--code"}, "FILE",
       {"뷰어가 그리는 대로 한 쪽을 PNG 그림으로 그립니다", "draw one page as the viewer draws it into a PNG"}},
      {"--titles", "", {}, {}, "FILE",
       {"갈무리 파일의 글 제목을 씁니다: 탭(Board, Down, Mail), 줄, 제목을\n"
        "TAB으로 나누어; 목록 유형은 ListType.Ini에서 읽습니다",
        "list the post titles of a capture: tab (Board, Down, Mail), line,\n"
        "title, separated by TABs; list types come from ListType.Ini"}},
      {"--captions", "", {}, {}, "FILE",
       {"자막(SAMI) 파일의 자막을 씁니다: 시간, TAB, 자막",
        "list the captions of a caption (SAMI) file: time, TAB, caption"}},
      {"--help", "", {}, {}, "", {"이 도움말을 보입니다", "show this text"}},
      {"--version", "", {}, {}, "", {"프로그램의 버전을 보입니다", "show the program's version"}},
  };
  return table;
}

const TCommandEntry* FindCommand(const std::string& name) {
  for (const TCommandEntry& command : CommandTable())
    if (name == command.Name) return &command;
  return nullptr;
}

const TOptionEntry* FindOption(const std::string& name) {
  for (const TOptionEntry& option : OptionTable())
    if (name == option.Name) return &option;
  return nullptr;
}

bool CommandTakes(const TCommandEntry& command, const std::string& option) {
  return std::any_of(command.Options.begin(), command.Options.end(),
                     [&option](const char* name) { return option == name; });
}

std::vector<std::string> SynopsisWords(const TCommandEntry& command) {
  std::vector<std::string> words;
  // "--convert" gives "--convert ks|johab|sjis|utf8", then "[--code N]", then "FILE OUT"; the
  // nameless entry gives only "[FILE]", and "--help" only "--help".
  if (*command.Name) words.push_back(*command.Value ? command.Name + std::string(" ") + command.Value : command.Name);
  for (const char* name : command.Options) {
    const char* value = FindOption(name)->Value;
    words.push_back("[" + std::string(name) + (*value ? " " + std::string(value) : "") + "]");
  }
  if (*command.Operands) words.push_back(command.Operands);
  return words;
}

std::string UsageText(int language) {
  const std::string heading = TextIn(kUsageHeading, language);
  std::string out;
  // The indent is the heading's width plus one, so each later "lumora" lines up under the first:
  // "Usage:" is 6 columns, giving 7 spaces.
  const std::string indent(Columns(heading) + 1, ' ');
  for (const TCommandEntry& command : CommandTable()) {
    // A long synopsis goes on over more lines, under the command's first option.
    const std::vector<std::string> words = SynopsisWords(command);
    // The heading opens only the first synopsis line; words[0] is the command with its value or,
    // for the nameless entry, its operand.
    std::string line = (out.empty() ? heading + " " : indent) + "lumora " + words[0];
    // Lines that continue a long synopsis start one column past the end of "lumora WORD0", under
    // the command's first option.
    const std::string under(Columns(line) + 1, ' ');
    for (size_t i = 1; i < words.size(); ++i) {
      // A word that would pass 90 columns starts a new line; --render's nine options wrap this
      // way.
      if (Columns(line) + 1 + words[i].size() > kSynopsisWidth) {
        out += line + "\n";
        line = under + words[i];
      } else {
        line += " " + words[i];
      }
    }
    out += line + "\n";
  }
  // Each section of the usage text is followed by a blank line, except the exit-status note at the
  // end.
  out += "\n";
  out += TextIn(kIntro, language);
  out += "\n";
  out += TextIn(kOperands, language);
  out += "\n";
  out += TextIn(kCommandsHeading, language) + std::string("\n");
  for (const TCommandEntry& command : CommandTable()) {
    if (!*command.Name) continue;
    std::string head = command.Name;
    if (*command.Value) head += " " + std::string(command.Value);
    if (*command.Operands) head += " " + std::string(command.Operands);
    AddHelpLines(out, head, TextIn(command.Help, language));
  }
  out += "\n";
  out += TextIn(kOptionsHeading, language) + std::string("\n");
  for (const TOptionEntry& option : OptionTable()) {
    AddHelpLines(out, option.Name + (*option.Value ? " " + std::string(option.Value) : ""),
                 TextIn(option.Help, language));
  }
  out += "\n";
  out += TextIn(kExitStatus, language);
  return out;
}

}  // namespace lumora
