// TTarnHash: a list of (key, value) texts kept in ascending byte order of the keys, with
// unique keys and a capacity fixed at construction. The caption component keeps its
// captions in one, keyed by the time.
#pragma once
#include <string>
#include <vector>

namespace lumora {

class TTarnHash {
 public:
  explicit TTarnHash(int capacity);

  int Capacity() const { return capacity_; }
  int Count() const { return int(order_.size()); }
  // The entry at an index of the key order, 0 .. Count - 1.
  const std::string& Key(int index) const { return entries_[size_t(order_[size_t(index)])].key; }
  const std::string& Value(int index) const { return entries_[size_t(order_[size_t(index)])].value; }

  void Clear();
  // Index of the key, or -1. Keys compare as unsigned bytes, a prefix before the longer key.
  int IndexOfKey(const std::string& key) const;
  // 0 for an empty key or a new key when the list is full; otherwise the value of an
  // existing key is replaced (full or not) and the result is Count, or the pair is inserted
  // in key order and the result is the new Count.
  int SetValue(const std::string& key, std::string value);
  // Indexes outside 0 .. Count - 1 are ignored.
  void DeleteAt(int index);
  // Reads lines of key=value (any run of CR and LF ends a line; the text ends at a NUL;
  // lines without '=' are skipped; the value may hold further '='), until the list is full.
  // False when the file cannot be read or is too large.
  bool LoadFile(const std::string& path);

  // The value, or an empty text for an empty or absent key.
  std::string ValueOf(const std::string& key) const;
  void DeleteKey(const std::string& key);

 private:
  struct TEntry {
    std::string key, value;
  };
  // Where an entry lies among the slots; the binary search runs over the order.
  std::vector<int>::const_iterator LowerBound(const std::string& key) const;

  int capacity_;
  // The entries stay in their slots; only the order of slot numbers moves, so that a list
  // filled from its end (a file in decreasing time order) costs no more than plain copies.
  std::vector<TEntry> entries_;
  std::vector<int> freeSlots_;
  std::vector<int> order_;
};

}  // namespace lumora
