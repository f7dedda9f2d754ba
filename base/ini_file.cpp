#include "base/ini_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/ascii_fold.h"
#include "base/atomic_file.h"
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

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  // Only a regular file is read: reading a folder of that name would throw.
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName_, error)) return;
  std::ifstream in(fileName_, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  lines_ = SplitLines(text);
}

int TIniFile::FindKey(const std::string& section, const std::string& key) const {
  bool inSection = false;
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (SectionName(lines_[i], name)) inSection = SameName(name, section);
    else if (inSection && KeyName(lines_[i], name) && SameName(name, key)) return int(i);
  }
  return -1;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  bool inSection = false;
  std::string name;
  for (const std::string& line : lines_) {
    if (SectionName(line, name)) inSection = SameName(name, section);
    else if (inSection && KeyName(line, name)) keys.push_back(name);
  }
  return keys;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const int index = FindKey(section, key);
  if (index < 0) return def;
  const std::string& line = lines_[size_t(index)];
  return Trim(line, line.find('=') + 1, line.size());
}

long TIniFile::ReadInteger(const std::string& section, const std::string& key, long def) const {
  long value = def;
  ReadWholeNumber(ReadString(section, key, "").c_str(), value);
  return value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value;
  const int index = FindKey(section, key);
  if (index >= 0) {
    lines_[size_t(index)] = line;
    return;
  }
  // After the last line of the section that is not empty, or a new section at the end.
  int last = -1;
  bool inSection = false;
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (SectionName(lines_[i], name)) inSection = SameName(name, section);
    if (inSection && !Trim(lines_[i], 0, lines_[i].size()).empty()) last = int(i);
  }
  if (last < 0) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
  } else {
    lines_.insert(lines_.begin() + last + 1, line);
  }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, long value) {
  WriteString(section, key, std::to_string(value));
}

bool TIniFile::UpdateFile() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return WriteFileAtomically(fileName_, text.data(), text.size());
}

}  // namespace lumora
