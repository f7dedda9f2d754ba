// List types: the user's rules that recognise the heading line of a post, kept in three
// program-wide tables (board, download, mail) and in "ListType.Ini".
#pragma once
#include <string>

namespace lumora {

class TIniFile;

constexpr int kListTypeMax = 50;         // types in one table
constexpr int kListPatternTextMax = 99;  // bytes of a pattern text
constexpr int kListPatternCount = 4;

// Table indexes; the title list's tab of a table is its index + 1 for download and mail.
enum TListTableIndex : int { ltBoard = 0, ltDownload = 1, ltMail = 2 };
constexpr int kListTableCount = 3;

struct TListPattern {
  int Pos = 0;            // from the line's first byte that is not a blank
  int Len = 0;            // bytes compared; 0 = unused
  int Anywhere = 0;       // 1: at Pos or later, ASCII letter case ignored
  std::string Text;       // KS
  std::string TextJohab;  // Text in the Johab code, for Johab documents
};

struct TListType {
  TListPattern Patterns[kListPatternCount];
  int TitleLine = 0;  // offset from the matched line to the title line
  int ShowLine = 0;   // offset from the matched line to the line the view shows
  int UseList = 0;    // 1 = takes part in the title list
  int DelLen = 0;     // bytes, or words when DelLenWord is 1, cut from the title line
  int DelLenWord = 0;
};

struct TListTable {
  int Count = 0;
  TListType Types[kListTypeMax];
};

using TListTables = TListTable[kListTableCount];

// Section of a table in "ListType.Ini": "Notice", "Pds", "Mail".
const char* ListTypeSection(int table);

// The program-wide tables, zero-filled at start.
TListTables& ListTypeTables();
TListTable& ListTypeTable(int table);

bool AddListType(TListTable& table, const TListType& type);
bool DeleteListType(TListTable& table, int index);
bool ReplaceListType(TListTable& table, int index, const TListType& type);

// Why a text typed for a pattern cannot be kept (the edit window shows the message).
enum TPatternTextError : int { ptOk, ptTooLong, ptComma };
TPatternTextError CheckPatternText(const std::string& text);
// The Korean (UTF-8) or English message of an error; empty for ptOk.
const char* PatternTextMessage(TPatternTextError error, bool english);

// Sets a pattern from the edit window: the text, its length, its Johab form; exact position.
void SetPatternText(TListPattern& pattern, int pos, const std::string& text);

// The list line of a type in the set-up window: the four texts joined by single blanks.
std::string ListTypeLine(const TListType& type);

// One value of "ListType.Ini" in the format "2.3".
std::string FormatListType(const TListType& type);
// Reads one value written in the given format version. False when the value is too short
// and the rest of its section must not be read.
bool ParseListType(const std::string& version, const std::string& value, TListType& type);

// The tables of a file (every table is cleared first) and their writing into it.
void ReadListTypes(const TIniFile& ini, TListTables& tables);
void WriteListTypes(TIniFile& ini, const TListTables& tables);

// Path of "ListType.Ini" in the program home (the spelling found there, if any).
std::string ListTypeFileName();

// Loads the program-wide tables from "ListType.Ini" at the first call of the run.
bool LoadListTypes();
// Writes the program-wide tables; false when the file cannot be written.
bool SaveListTypes();

}  // namespace lumora
