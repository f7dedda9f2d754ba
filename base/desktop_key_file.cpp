/*
 * Holds a key file as a list of lines, each classified once by the TLine constructor as a group
 * header, a key line or neither. Find, Get, Set and Remove walk that list and take the current
 * group from the last header passed; Text joins the lines back with LF. Comments and other lines
 * pass through unchanged, and keys before the first header belong to no group.
 */
#include "base/desktop_key_file.h"

#include <cerrno>

#include "base/own_file.h"
#include "base/split.h"

namespace lumora {
namespace {

std::string Trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return text.substr(begin, end - begin);
}

bool GroupName(const std::string& line, std::string& name) {
  const std::string text = Trim(line);
  // A header needs both brackets after trimming, and the name keeps its inner spaces as they
  // stand, so "[ A ]" is the group " A ".
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  name = text.substr(1, text.size() - 2);
  return true;
}

bool KeyName(const std::string& line, std::string& name) {
  const std::string text = Trim(line);
  // Comment lines are refused before the '=' test, so "#x=1" is no key.
  if (text.empty() || text[0] == '#') return false;
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  name = Trim(line.substr(0, equals));
  return true;
}

}  // namespace

TDesktopKeyFile::TLine::TLine(std::string text) : Text(std::move(text)) {
  Group = GroupName(Text, Name);
  Key = !Group && KeyName(Text, Name);
  Blank = Text.find_first_not_of(" \t\r") == std::string::npos;
}

TDesktopKeyFile::TDesktopKeyFile(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A trailing LF ends the loop without an empty last line, so "a\n" gives one line and Text
    // gives "a\n" back, while "a\n\n" keeps its blank line.
    if (end == std::string::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool TDesktopKeyFile::Load(const std::string& path) {
  std::string text;
  const bool read = ReadOwnFile(path, text);
  *this = TDesktopKeyFile(text);
  return read || errno == ENOENT;
}

int TDesktopKeyFile::Find(const std::string& group, const std::string& key) const {
  bool inGroup = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Each header switches the group on or off, so a group written twice is searched in both
    // places.
    if (lines_[i].Group) inGroup = lines_[i].Name == group;
    else if (inGroup && lines_[i].Key && lines_[i].Name == key) return int(i);
  }
  return -1;
}

bool TDesktopKeyFile::HasGroup(const std::string& group) const {
  for (const TLine& line : lines_)
    if (line.Group && line.Name == group) return true;
  return false;
}

std::string TDesktopKeyFile::Get(const std::string& group, const std::string& key, const std::string& def) const {
  const int index = Find(group, key);
  if (index < 0) return def;
  const std::string& line = lines_[size_t(index)].Text;
  // Key lines always hold '='. The value is everything after the first one, so it may itself hold
  // '=', and Trim also cuts the CR that ends a line of a CR LF file.
  return Trim(line.substr(line.find('=') + 1));
}

void TDesktopKeyFile::Set(const std::string& group, const std::string& key, const std::string& value) {
  TLine line(key + "=" + value);
  const int index = Find(group, key);
  if (index >= 0) {
    lines_[size_t(index)] = std::move(line);
    return;
  }
  int last = -1;
  bool inGroup = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Group) inGroup = lines_[i].Name == group;
    // The header itself counts, so an empty group takes the key right under it. Blank lines before
    // the next group stay after the new key: with "[A]", "x=1", "", "[B]", setting y puts it at
    // index 2.
    if (inGroup && !lines_[i].Blank) last = int(i);
  }
  if (last >= 0) {
    lines_.insert(lines_.begin() + last + 1, std::move(line));
    return;
  }
  // A blank line separates the new group from the text before it.
  if (!lines_.empty() && !lines_.back().Blank) lines_.emplace_back("");
  lines_.emplace_back("[" + group + "]");
  lines_.push_back(std::move(line));
}

void TDesktopKeyFile::Remove(const std::string& group, const std::string& key) {
  bool inGroup = false;
  size_t kept = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Group) inGroup = lines_[i].Name == group;
    else if (inGroup && lines_[i].Key && lines_[i].Name == key) continue;
    if (kept != i) lines_[kept] = std::move(lines_[i]);
    ++kept;
  }
  lines_.erase(lines_.begin() + long(kept), lines_.end());
}

std::string TDesktopKeyFile::Text() const {
  size_t size = 0;
  for (const TLine& line : lines_) size += line.Text.size() + 1;
  std::string text;
  text.reserve(size);
  for (const TLine& line : lines_) text.append(line.Text).append("\n");
  return text;
}

std::vector<std::string> SplitDesktopList(const std::string& value) { return SplitSkippingEmpty(value, ';'); }

std::string JoinDesktopList(const std::vector<std::string>& items) {
  std::string value;
  for (const std::string& item : items) value += item + ";";
  return value;
}

}  // namespace lumora
