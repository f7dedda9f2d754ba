#include "base/desktop_key_file.h"

#include <fstream>
#include <iterator>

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
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  name = text.substr(1, text.size() - 2);
  return true;
}

bool KeyName(const std::string& line, std::string& name) {
  const std::string text = Trim(line);
  if (text.empty() || text[0] == '#') return false;
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  name = Trim(line.substr(0, equals));
  return true;
}

}  // namespace

TDesktopKeyFile::TDesktopKeyFile(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines_.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool TDesktopKeyFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  *this = TDesktopKeyFile(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  return bool(in) || in.eof();
}

int TDesktopKeyFile::Find(const std::string& group, const std::string& key) const {
  bool inGroup = false;
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (GroupName(lines_[i], name)) inGroup = name == group;
    else if (inGroup && KeyName(lines_[i], name) && name == key) return int(i);
  }
  return -1;
}

bool TDesktopKeyFile::HasGroup(const std::string& group) const {
  std::string name;
  for (const std::string& line : lines_)
    if (GroupName(line, name) && name == group) return true;
  return false;
}

std::string TDesktopKeyFile::Get(const std::string& group, const std::string& key, const std::string& def) const {
  const int index = Find(group, key);
  if (index < 0) return def;
  const std::string& line = lines_[size_t(index)];
  return Trim(line.substr(line.find('=') + 1));
}

void TDesktopKeyFile::Set(const std::string& group, const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value;
  const int index = Find(group, key);
  if (index >= 0) {
    lines_[size_t(index)] = line;
    return;
  }
  int last = -1;
  bool inGroup = false;
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (GroupName(lines_[i], name)) inGroup = name == group;
    if (inGroup && !Trim(lines_[i]).empty()) last = int(i);
  }
  if (last >= 0) {
    lines_.insert(lines_.begin() + last + 1, line);
    return;
  }
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
  lines_.push_back("[" + group + "]");
  lines_.push_back(line);
}

void TDesktopKeyFile::Remove(const std::string& group, const std::string& key) {
  for (int index = Find(group, key); index >= 0; index = Find(group, key)) lines_.erase(lines_.begin() + index);
}

std::string TDesktopKeyFile::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

std::vector<std::string> SplitDesktopList(const std::string& value) { return SplitSkippingEmpty(value, ';'); }

std::string JoinDesktopList(const std::vector<std::string>& items) {
  std::string value;
  for (const std::string& item : items) value += item + ";";
  return value;
}

}  // namespace lumora
