/*
 * Keeps key/value pairs in a vector sorted by key and found by binary search; SetValue and
 * LoadText keep that order, and files are read and written through ReadOwnFile and WriteOwnFile.
 */
#include "reading/cmd_line.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/own_file.h"

namespace lumora {
namespace {

// The place of a key in the order: the first entry whose key is not before it.
template <typename Entries>
auto LowerBound(Entries& entries, const std::string& key) {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const auto& entry, const std::string& k) { return entry.first.compare(k) < 0; });
}

}  // namespace

TCmdLine::TCmdLine(int capacity) : capacity_(std::max(capacity, 0)) {}

void TCmdLine::Clear() { entries_.clear(); }

int TCmdLine::IndexOfKey(const std::string& key) const {
  const auto place = LowerBound(entries_, key);
  return place != entries_.end() && place->first == key ? int(place - entries_.begin()) : -1;
}

int TCmdLine::SetValue(const std::string& key, const std::string& value) {
  // The capacity check comes first, so a full list refuses even a key it already holds.
  if (Count() >= capacity_ || key.empty()) return 0;
  const auto place = LowerBound(entries_, key);
  if (place != entries_.end() && place->first == key) place->second = value;
  else entries_.insert(place, {key, value});
  return Count();
}

void TCmdLine::RenameAt(int index, const std::string& key) {
  if (index >= 0 && index < Count()) entries_[size_t(index)].first = key;
}

void TCmdLine::DeleteAt(int index) {
  if (index >= 0 && index < Count()) entries_.erase(entries_.begin() + index);
}

void TCmdLine::LoadText(const std::string& text) {
  // find gives npos when there is no NUL; min then takes the whole text.
  const size_t end = std::min(text.find('\0'), text.size());
  size_t start = 0;
  // Replacing a repeated key does not grow the count, so reading goes on.
  while (start < end && Count() < capacity_) {
    size_t lineEnd = text.find_first_of("\r\n", start);
    if (lineEnd == std::string::npos || lineEnd > end) lineEnd = end;
    // The first equals sign splits: a=b=c gives key a and value b=c; lines without one are skipped
    // and =x is refused for its empty key.
    const size_t equals =
        size_t(std::find(text.begin() + long(start), text.begin() + long(lineEnd), '=') - text.begin());
    if (equals < lineEnd) SetValue(text.substr(start, equals - start), text.substr(equals + 1, lineEnd - equals - 1));
    // Skips the whole run of CR and LF, so blank lines vanish.
    start = text.find_first_not_of("\r\n", lineEnd);
    if (start == std::string::npos) break;
  }
}

bool TCmdLine::LoadFile(const std::string& path) {
  std::string text;
  if (!ReadOwnFile(path, text)) return false;
  LoadText(text);
  return true;
}

bool TCmdLine::SaveFile(const std::string& path) const {
  std::string text;
  for (const auto& [key, value] : entries_)
    if (!value.empty()) text += key + "=" + value + "\n";
  return WriteOwnFile(path, text.data(), text.size());
}

}  // namespace lumora
