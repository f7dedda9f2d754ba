/*
 * Builds roff text for the man page and a bash completion script from the command and option
 * tables. ManPage fills a template's markers: the version, then the synopsis, commands and options
 * sections. Each section walks CommandTable or OptionTable, passes words through RoffWord and help
 * texts through RoffParagraph, and both end in Roff's escaping. BashCompletion walks the same
 * tables to emit a case on the previous word for value choices, the options each command takes,
 * and file names as the fallback.
 */
#include "app/command_docs.h"

#include <cctype>
#include <vector>

#include "app/command_table.h"
#include "base/program_version.h"

namespace lumora {
namespace {

// Text as roff prints it literally: hyphens that are minus signs, backslashes, and no line
// that roff would take for a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    // '-' becomes \- so roff prints a minus sign rather than a hyphen, and '\\' becomes \e, roff's
    // printable backslash.
    if (c == '-') out += "\\-";
    else if (c == '\\') out += "\\e";
    else out += c;
  }
  return out;
}

// A help text of the table as one roff paragraph, a sentence.
std::string RoffParagraph(const char* help) {
  // Table help texts are broken with newlines for the terminal; here they are joined with spaces,
  // trailing spaces are trimmed, a period is added and the first letter is capitalised: "show this
  // text" gives "Show this text.\n".
  std::string text = help;
  for (char& c : text)
    if (c == '\n') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.back() != '.') text += '.';
  text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return Roff(text) + "\n";
}

// "--font bitmap16|bitmap24|window": the option bold, its value's names in italics, the
// choices bold.
std::string RoffWord(const std::string& word) {
  std::string out;
  size_t start = 0;
  const bool bracketed = word.front() == '[';
  const std::string inner = bracketed ? word.substr(1, word.size() - 2) : word;
  // The loop runs to i == inner.size() inclusive so the last piece is emitted too. "[--code N]"
  // loses its brackets, splits at ' ' into "--code" and "N", and the brackets are put back around
  // the result.
  for (size_t i = 0; i <= inner.size(); ++i) {
    if (i < inner.size() && inner[i] != ' ' && inner[i] != '|') continue;
    const std::string piece = inner.substr(start, i - start);
    // A piece is bold when it starts with "--" or a lowercase letter ("--font", "bitmap16"), else
    // italic ("N", "FILE", "WxH"); the separator after it (' ' or '|') is kept as is.
    const bool literal = piece.rfind("--", 0) == 0 || (!piece.empty() && std::islower(static_cast<unsigned char>(piece[0])));
    out += (literal ? "\\fB" : "\\fI") + Roff(piece) + "\\fR";
    if (i < inner.size()) out += inner[i];
    start = i + 1;
  }
  return bracketed ? "[" + out + "]" : out;
}

std::string Synopsis() {
  std::string out;
  for (const TCommandEntry& command : CommandTable()) {
    // Synopsis lines are separated by .br, with none before the first.
    out += out.empty() ? "" : ".br\n";
    out += "\\fBlumora\\fR";
    for (const std::string& word : SynopsisWords(command)) out += " " + RoffWord(word);
    out += "\n";
  }
  return out;
}

std::string Commands() {
  std::string out = RoffParagraph(OperandsNote().English);
  for (const TCommandEntry& command : CommandTable()) {
    // The nameless entry (the bare [FILE] form) appears only in the synopsis, not in the command
    // list.
    if (!*command.Name) continue;
    out += ".TP\n" + RoffWord(command.Name);
    if (*command.Value) out += " " + RoffWord(command.Value);
    if (*command.Operands) out += " " + RoffWord(command.Operands);
    out += "\n" + RoffParagraph(command.Help.English);
  }
  return out;
}

std::string Options() {
  std::string out;
  for (const TOptionEntry& option : OptionTable()) {
    out += ".TP\n" + RoffWord(option.Name);
    if (*option.Value) out += " " + RoffWord(option.Value);
    out += "\n" + RoffParagraph(option.Help.English);
  }
  return out;
}

// The search resumes after the inserted text, so a replacement that contains the marker is not
// expanded again.
void Replace(std::string& text, const std::string& marker, const std::string& by) {
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
    text.replace(at, marker.size(), by);
}

std::string Words(const std::vector<const char*>& words) {
  std::string out;
  for (const char* word : words) out += (out.empty() ? "" : " ") + std::string(word);
  return out;
}

}  // namespace

std::string ManPage(std::string pageTemplate) {
  Replace(pageTemplate, "@VERSION@", kProgramVersion);
  // These markers include their newline, so the marker's whole line gives way to generated lines
  // that end in their own newlines.
  Replace(pageTemplate, "@SYNOPSIS@\n", Synopsis());
  Replace(pageTemplate, "@COMMANDS@\n", Commands());
  Replace(pageTemplate, "@OPTIONS@\n", Options());
  return pageTemplate;
}

std::string BashCompletion() {
  std::vector<const char*> commands;
  for (const TCommandEntry& command : CommandTable())
    if (*command.Name) commands.push_back(command.Name);
  // The generated case on the previous word returns early when that word expects a value: a
  // command or option with choices completes from them, and an option with a free value offers
  // nothing.
  std::string out =
      "# bash completion for lumora(1), written from the program's table of its command line\n"
      "_lumora() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  COMPREPLY=()\n"
      "  case $prev in\n";
  // The values after a command or an option: their choices, or nothing to offer.
  for (const TCommandEntry& command : CommandTable())
    if (!command.Choices.empty())
      out += "    " + std::string(command.Name) + ") COMPREPLY=($(compgen -W \"" + Words(command.Choices) +
             "\" -- \"$cur\")); return ;;\n";
  // Options with a value but no choices (--wrap, --line, --size and the rest) are joined with '|'
  // into one case pattern that returns with no reply, so their value is not completed as a file
  // name.
  std::string free;
  for (const TOptionEntry& option : OptionTable()) {
    if (!*option.Value) continue;
    if (option.Choices.empty()) free += (free.empty() ? "" : "|") + std::string(option.Name);
    else
      out += "    " + std::string(option.Name) + ") COMPREPLY=($(compgen -W \"" + Words(option.Choices) +
             "\" -- \"$cur\")); return ;;\n";
  }
  out += "    " + free + ") return ;;\n";
  // A word starting with '-' completes from the command names; once past the first word, it
  // completes from the options of the command in COMP_WORDS[1], where %%=* strips a "=value" as in
  // "--convert=utf8".
  out += "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    local options=\"" + Words(commands) + "\"\n"
         "    if [ \"$COMP_CWORD\" -gt 1 ]; then\n"
         "      case ${COMP_WORDS[1]%%=*} in\n";
  // Each named command gets its option list; a command that takes none gets an empty list, so
  // nothing is offered.
  for (const TCommandEntry& command : CommandTable())
    if (*command.Name)
      out += "        " + std::string(command.Name) + ") options=\"" + Words(command.Options) + "\" ;;\n";
  out += "      esac\n"
         "    fi\n"
         "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  compopt -o filenames 2>/dev/null\n"
         "  COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "}\n"
         "complete -F _lumora lumora\n";
  return out;
}

}  // namespace lumora
