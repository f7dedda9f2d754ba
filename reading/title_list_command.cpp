/*
 * Prints a file's title list from the command line. It loads the document, reports an open failure
 * or a binary file on stderr, and builds the list with the program-wide list types. It then writes
 * one line per entry to out: the tab name, the one-based line number and the title in UTF-8,
 * separated by tabs.
 */
#include "reading/title_list_command.h"

#include "base/command_messages.h"
#include "base/ini_file.h"
#include "base/quoted_name.h"
#include "engine/display_line.h"
#include "engine/kanji_table.h"
#include "engine/lum_document.h"
#include "reading/list_types.h"
#include "reading/title_list.h"

namespace lumora {

int PrintTitleList(const std::string& fileName, std::FILE* out, const std::string& shownName) {
  // Set before LoadFromFile, so the load sees whether a Kanji table exists.
  TLumDocument::JisFileExist = SharedKanjiTable() != nullptr;
  TLumDocument document;
  const int loaded = document.LoadFromFile(fileName, -1, -1);
  const std::string name = shownName.empty() ? QuotedName(fileName) : shownName;
  // A result of 0 means the file could not be opened (exit code 1), and a negative result means a
  // binary file (exit code 2).
  if (loaded == 0) {
    std::fprintf(stderr, "%s %s: %s\n", CommandText(kCannotOpenMessage), name.c_str(), document.LoadError.c_str());
    return 1;
  }
  if (loaded < 0) {
    std::fprintf(stderr, "%s %s\n", CommandText(kBinaryFileMessage), name.c_str());
    return 2;
  }
  if (KanjiTableMissingFor(document.HanCode)) std::fprintf(stderr, "%s\n", CommandText(kKanjiTableMissingMessage));
  // Blank removal as the title list window has it.
  const bool deleteBlanks = TIniFile(ListTypeFileName()).ReadInteger("Option", "DelListSpace", 0) != 0;
  const TTitleList list = BuildTitleList(document, deleteBlanks);

  static const char* const tabNames[kTitleTabCount] = {"All", "Board", "Down", "Mail"};
  std::string text;
  for (const TTitleEntry& entry : list.Entries) {
    text += tabNames[entry.Tab];
    text += '\t';
    text += std::to_string(document.GetCurLinePos(entry.Offset) + 1);
    text += '\t';
    AppendKsLineAsUtf8(text, reinterpret_cast<const unsigned char*>(entry.Title.data()), int(entry.Title.size()),
                       false);
    text += '\n';
  }
  std::fwrite(text.data(), 1, text.size(), out);
  // Returns 1 when the flush or any earlier write on out failed.
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace lumora
