/*
 * Holds the three program-wide list type tables and converts them to and from the values of
 * "ListType.Ini". Each table is a fixed array with a count, edited by AddListType, DeleteListType
 * and ReplaceListType. Pattern texts are kept both in KS and, through KsToJohab, in Johab.
 * ReadListTypes parses each "Type<k>" value with ParseListType according to the file's Version,
 * and WriteListTypes writes the current format through FormatListType. LoadListTypes fills the
 * shared tables once per run, and SaveListTypes writes them back.
 */
#include "reading/list_types.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ini_file.h"
#include "base/read_number.h"
#include "base/split.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/program_home.h"

namespace lumora {
namespace {

// Marks an unused pattern in a value: FormatListType writes it for an empty text, and
// ParseListType clears the text when it reads it.
constexpr char kEmptyText[] = "/*";
// Written as the file's Version; ParseListType compares versions with strcmp, so a version string
// that sorts at or after this one carries DelLenWord.
constexpr char kCurrentVersion[] = "2.3";

TListTables tables;
bool listTypesLoaded = false;

std::string KsToJohab(const std::string& text) {
  std::string johab = text;
  // The conversion works in place on the copy, so the argument is unchanged.
  ConvertHanCode(0, 1, reinterpret_cast<unsigned char*>(johab.data()));
  return johab;
}

// A text from the file that does not fit is cut before the character that crosses the limit.
std::string FitPatternText(const std::string& text) {
  if (text.size() <= size_t(kListPatternTextMax)) return text;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  int length = kListPatternTextMax;
  // When byte 99, the first byte dropped, is the second byte of a pair, its first byte 98 is
  // dropped too, and the text keeps 98 bytes.
  if (CheckByteCode(bytes, length, int(text.size())) == 2) --length;
  return text.substr(0, size_t(length));
}

// The highest k of the keys "Type<k>" present in a section: numbers above it are missing
// keys, so a huge "Count" costs nothing.
long HighestTypeNumber(const TIniFile& ini, const char* section) {
  long highest = 0;
  for (const std::string& key : ini.ReadSection(section)) {
    // Keys shorter than 5 bytes, or not starting with "Type" in any letter case, are skipped.
    if (key.size() < 5 || !TIniFile::SameName(key.substr(0, 4), "Type")) continue;
    const long k = ReadNumber(key.c_str() + 4);
    // Only keys whose digits read back unchanged count: "Type7" gives 7, while "Type07" and
    // "Type7x" are ignored.
    if (std::to_string(k) == key.substr(4) && k > highest) highest = k;
  }
  return highest;
}

}  // namespace

const char* ListTypeSection(int table) {
  // The index is not checked; only 0..kListTableCount-1 are valid.
  static const char* const sections[kListTableCount] = {"Notice", "Pds", "Mail"};
  return sections[table];
}

TListTables& ListTypeTables() { return tables; }

TListTable& ListTypeTable(int table) { return tables[table]; }

bool AddListType(TListTable& table, const TListType& type) {
  // A table already holding kListTypeMax types refuses the type and stays unchanged.
  if (table.Count >= kListTypeMax) return false;
  table.Types[table.Count++] = type;
  return true;
}

bool DeleteListType(TListTable& table, int index) {
  if (table.Count == 0 || index < 0 || index >= table.Count) return false;
  // Shifts the later types down one place and resets the freed last slot, so every slot at or
  // beyond Count holds a default type.
  for (int i = index; i + 1 < table.Count; ++i) table.Types[i] = table.Types[i + 1];
  table.Types[--table.Count] = TListType();
  return true;
}

bool ReplaceListType(TListTable& table, int index, const TListType& type) {
  if (index < 0 || index >= table.Count) return false;
  table.Types[index] = type;
  return true;
}

TPatternTextError CheckPatternText(const std::string& text) {
  // Length is checked first, so a long text with a comma reports ptTooLong.
  if (text.size() > size_t(kListPatternTextMax)) return ptTooLong;
  if (text.find(',') != std::string::npos) return ptComma;
  return ptOk;
}

const char* PatternTextMessage(TPatternTextError error, bool english) {
  switch (error) {
    case ptTooLong:
      return english ? "A list type text cannot be longer than 99 bytes." : "제목 유형은 99바이트보다 길 수 없습니다.";
    case ptComma:
      return english ? "A list type text cannot hold a comma (,)." : "제목 유형에는 쉼표(,)를 쓸 수 없습니다.";
    case ptOk: break;
  }
  return "";
}

void SetPatternText(TListPattern& pattern, int pos, const std::string& text) {
  // Resets every field first, so Anywhere goes back to 0 and the pattern matches only at its exact
  // position.
  pattern = TListPattern();
  pattern.Pos = pos;
  pattern.Text = FitPatternText(text);
  pattern.Len = int(pattern.Text.size());
  pattern.TextJohab = KsToJohab(pattern.Text);
}

std::string ListTypeLine(const TListType& type) {
  std::string line;
  for (int i = 0; i < kListPatternCount; ++i) {
    if (i) line += ' ';
    line += type.Patterns[i].Text;
  }
  return line;
}

std::string FormatListType(const TListType& type) {
  std::string value;
  auto number = [&value](int n) { value += std::to_string(n) + ","; };
  number(type.DelLen);
  number(type.UseList);
  number(type.TitleLine);
  number(type.ShowLine);
  number(type.DelLenWord);
  for (const TListPattern& pattern : type.Patterns) {
    if (pattern.Text.empty()) {
      value += "0,0,0,/*,/*,";
      continue;
    }
    number(pattern.Pos);
    number(pattern.Len);
    number(pattern.Anywhere);
    value += pattern.Text + "," + pattern.Text + ",";
  }
  return value;
}

bool ParseListType(const std::string& version, const std::string& value, TListType& type) {
  type = TListType();
  // Fields are the texts between commas; a run of commas is one separator.
  const std::vector<std::string> fields = SplitSkippingEmpty(value, ',');
  size_t next = 0;
  auto present = [&] { return next < fields.size(); };
  // Each call consumes one field; the caller checks present() first.
  auto number = [&] { return ReadNumber(fields[next++].c_str()); };

  if (!present()) return false;
  // Version "1.0" values have neither DelLen nor UseList (UseList becomes 1), "2.0" values have no
  // DelLen, and values of any other version begin with DelLen.
  const bool firstVersion = version == "1.0";
  if (!firstVersion && version != "2.0") type.DelLen = number();
  if (firstVersion) type.UseList = 1;
  else if (present()) type.UseList = number();
  if (present()) type.TitleLine = number();
  // ShowLine is required; a value that ends before it fails, and its section is read no further.
  if (!present()) return false;
  type.ShowLine = number();
  // Under strcmp ordering, "2.3" and any later version string such as "3.0" carry DelLenWord,
  // while "2.0" does not.
  if (std::strcmp(version.c_str(), kCurrentVersion) >= 0) {
    if (!present()) return false;
    type.DelLenWord = number();
  }
  for (TListPattern& pattern : type.Patterns) {
    pattern.Anywhere = 0;
    if (present()) pattern.Pos = number();
    if (present()) pattern.Len = number();
    if (present()) pattern.Anywhere = number();
    if (present()) {
      const std::string& text = fields[next++];
      // The empty marker clears the pattern even when a Len was read, leaving it unused.
      if (text == kEmptyText) {
        pattern.Text.clear();
        pattern.Len = 0;
      } else {
        pattern.Text = FitPatternText(text);
      }
    }
    // The second copy of the text is only a sign that the Johab form is wanted.
    if (present()) {
      ++next;
      pattern.TextJohab = KsToJohab(pattern.Text);
    }
  }
  return true;
}

void ReadListTypes(const TIniFile& ini, TListTables& target) {
  // A file without a Version is read as "1.0".
  const std::string version = ini.ReadString("Version", "Version", "1.0");
  for (int t = 0; t < kListTableCount; ++t) {
    TListTable& table = target[t];
    table = TListTable();
    const char* section = ListTypeSection(t);
    // Count is limited by the highest Type key present: Count 1000000 with keys Type1..Type3 reads
    // only three keys.
    const long count = std::min(ini.ReadInteger(section, "Count", 0), HighestTypeNumber(ini, section));
    for (long k = 1; k <= count; ++k) {
      const std::string value = ini.ReadString(section, "Type" + std::to_string(k), "");
      // Blank keys, such as those WriteListTypes leaves behind, are skipped without ending the
      // section.
      if (value.empty()) continue;
      TListType type;
      // A value that is too short, or a full table, ends this table; later keys are not read.
      if (!ParseListType(version, value, type)) break;
      if (!AddListType(table, type)) break;
    }
  }
}

void WriteListTypes(TIniFile& ini, const TListTables& source) {
  ini.WriteString("Version", "Version", kCurrentVersion);
  for (int t = 0; t < kListTableCount; ++t) {
    const TListTable& table = source[t];
    const char* section = ListTypeSection(t);
    // The number of keys in use before this write, read before Count is overwritten so that stale
    // keys can be blanked: writing 2 types over 5 blanks Type3..Type5.
    const long stored = std::min(ini.ReadInteger(section, "Count", 0), HighestTypeNumber(ini, section));
    ini.WriteInteger(section, "Count", table.Count);
    for (int k = 1; k <= table.Count; ++k)
      ini.WriteString(section, "Type" + std::to_string(k), FormatListType(table.Types[k - 1]));
    // Numbers no longer used are blanked, not removed.
    for (long k = table.Count + 1; k <= stored; ++k) ini.WriteString(section, "Type" + std::to_string(k), "");
  }
}

std::string ListTypeFileName() { return HomeFilePath("ListType.Ini"); }

bool LoadListTypes() {
  if (listTypesLoaded) return true;
  // Set before the read, so a failed read is not tried again in this run.
  listTypesLoaded = true;
  ReadListTypes(TIniFile(ListTypeFileName()), tables);
  return true;
}

bool SaveListTypes() {
  TIniFile ini(ListTypeFileName());
  WriteListTypes(ini, tables);
  // The file is written only here; the result tells whether the write succeeded.
  return ini.UpdateFile();
}

}  // namespace lumora
