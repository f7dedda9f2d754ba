// TCmdLine: a sorted list of owned key/value texts with a fixed capacity, read from and
// written to files of "key=value" lines. Keys compare as unsigned bytes, a shorter key
// before a longer one that begins with it.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace lumora {

class TCmdLine {
 public:
  explicit TCmdLine(int capacity);

  void Clear();
  int Count() const { return int(entries_.size()); }
  int Capacity() const { return capacity_; }
  const std::string& Key(int index) const { return entries_[size_t(index)].first; }
  const std::string& Value(int index) const { return entries_[size_t(index)].second; }

  int IndexOfKey(const std::string& key) const;
  // 0 when the list is full or the key is empty; otherwise the count after the change.
  int SetValue(const std::string& key, const std::string& value);
  // Replaces a key without restoring the order (for numbering before a write).
  void RenameAt(int index, const std::string& key);
  void DeleteAt(int index);

  // Reads every line with an equals sign (runs of CR and LF break lines, a NUL ends the
  // text) until the list is full. False when the file cannot be read.
  bool LoadFile(const std::string& path);
  void LoadText(const std::string& text);
  // Replaces the file with "key=value" LF for each entry whose value is not empty.
  bool SaveFile(const std::string& path) const;

 private:
  int capacity_;
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace lumora
