// The command line, described once: the parsers check against it, and `--help`, the man
// page's synopsis, commands and options and the bash completion are all written from it.
#pragma once
#include <string>
#include <vector>

#include "base/text_pair.h"

namespace lumora {

// An option some commands take.
struct TOptionEntry {
  const char* Name;   // "--code"
  const char* Value;  // what follows it ("N"), or "" for a switch
  std::vector<const char*> Choices;  // every value it takes, when they can be listed
  TTextPair Help;     // lines of at most 62 columns; English lines of at most 62 characters
};

// A command: the window (no name) or a windowless one.
struct TCommandEntry {
  const char* Name;   // "--info"; "" for the window
  const char* Value;  // the command's own value as help shows it ("OUT.png"), or ""
  std::vector<const char*> Choices;  // every value that takes, when they can be listed
  std::vector<const char*> Options;  // the options it takes, in the order the synopsis shows
  const char* Operands;              // "FILE", "[FILE]", "FILE OUT"
  TTextPair Help;
};

const std::vector<TCommandEntry>& CommandTable();
const std::vector<TOptionEntry>& OptionTable();

// The entry of a command or option by name; null when there is none.
const TCommandEntry* FindCommand(const std::string& name);
const TOptionEntry* FindOption(const std::string& name);

// Whether the command takes the option.
bool CommandTakes(const TCommandEntry& command, const std::string& option);

// The synopsis of one command, word by word: "--cat", "[--code N]", "[--ascii]", ... "FILE".
std::vector<std::string> SynopsisWords(const TCommandEntry& command);

// What FILE and OUT may be, and how options are written.
const TTextPair& OperandsNote();

// `lumora --help` in a language (0 Korean, 1 English).
std::string UsageText(int language);

}  // namespace lumora
