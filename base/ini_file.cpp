/*
 * Reads an INI file into classified lines at construction, answers reads by walking them with
 * case-folded names, edits them in memory, and writes them back only in UpdateFile. Section
 * membership follows the last header passed, so a repeated section is searched in each place. A
 * file that was there but could not be read is remembered, and UpdateFile then refuses to write
 * over it.
 */
#include "base/ini_file.h"

#include <cerrno>

#include "base/ascii_fold.h"
#include "base/atomic_file.h"
#include "base/own_file.h"
#include "base/read_number.h"
#include "base/text_lines.h"

namespace lumora {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& text, size_t from, size_t to) {
  while (from < to && IsBlank(text[from])) ++from;
  while (to > from && IsBlank(text[to - 1])) --to;
  return text.substr(from, to - from);
}

// The name of a section header line, or false when the line is none.
bool SectionName(const std::string& line, std::string& name) {
  size_t open = 0;
  while (open < line.size() && IsBlank(line[open])) ++open;
  if (open >= line.size() || line[open] != '[') return false;
  const size_t close = line.find(']', open + 1);
  // A header without ']' takes the rest of the line as its name; text after ']' is ignored.
  name = Trim(line, open + 1, close == std::string::npos ? line.size() : close);
  return true;
}

// The key of a "key=value" line, or false when the line has no equals sign.
bool KeyName(const std::string& line, std::string& key) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  key = Trim(line, 0, equals);
  return true;
}

}  // namespace

bool TIniFile::SameName(const std::string& a, const std::string& b) { return SameTextFoldingAscii(a, b); }

TIniFile::TLine::TLine(std::string text) : Text(std::move(text)) {
  Section = SectionName(Text, Name);
  Key = !Section && KeyName(Text, Name);
  Blank = Text.find_first_not_of(" \t") == std::string::npos;
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  std::string text;
  if (!ReadOwnFile(fileName_, text)) {
    // A missing file is no error: it starts empty and UpdateFile may create it.
    if (errno != ENOENT) unreadError_ = errno;
    return;
  }
  // SplitLines has taken off the line ends, so no line text holds CR or LF.
  for (std::string& line : SplitLines(text)) lines_.emplace_back(std::move(line));
}

int TIniFile::FindKey(const std::string& section, const std::string& key) const {
  bool inSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Section) inSection = SameName(lines_[i].Name, section);
    else if (inSection && lines_[i].Key && SameName(lines_[i].Name, key)) return int(i);
  }
  return -1;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  bool inSection = false;
  for (const TLine& line : lines_) {
    if (line.Section) inSection = SameName(line.Name, section);
    else if (inSection && line.Key) keys.push_back(line.Name);
  }
  return keys;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const int index = FindKey(section, key);
  if (index < 0) return def;
  const std::string& line = lines_[size_t(index)].Text;
  // The value is everything after the first '=', with blanks around it trimmed.
  return Trim(line, line.find('=') + 1, line.size());
}

long TIniFile::ReadInteger(const std::string& section, const std::string& key, long def) const {
  long value = def;
  // An empty or non-numeric value leaves value untouched, so def comes back; "12 " is refused
  // because of its trailing blank.
  ReadWholeNumber(ReadString(section, key, "").c_str(), value);
  return value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  TLine line(key + "=" + value);
  const int index = FindKey(section, key);
  if (index >= 0) {
    lines_[size_t(index)] = std::move(line);
    return;
  }
  // After the last line of the section that is not empty, or a new section at the end.
  int last = -1;
  bool inSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Section) inSection = SameName(lines_[i].Name, section);
    // The header counts as not blank, so a key added to an empty section lands right under its
    // header.
    if (inSection && !lines_[i].Blank) last = int(i);
  }
  if (last < 0) {
    // No blank line is added before the new section.
    lines_.emplace_back("[" + section + "]");
    lines_.push_back(std::move(line));
  } else {
    lines_.insert(lines_.begin() + last + 1, std::move(line));
  }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, long value) {
  WriteString(section, key, std::to_string(value));
}

bool TIniFile::UpdateFile() const {
  if (unreadError_ != 0) {
    errno = unreadError_;
    return false;
  }
  size_t size = 0;
  // Two bytes per line for CR LF, so the text is allocated once.
  for (const TLine& line : lines_) size += line.Text.size() + 2;
  std::string text;
  text.reserve(size);
  for (const TLine& line : lines_) text.append(line.Text).append("\r\n");
  return WriteOwnFile(fileName_, text.data(), text.size());
}

}  // namespace lumora
