/*
 * Keeps each pair in a fixed slot of entries_ and a vector of slot numbers, order_, sorted by the
 * slots' keys. An index therefore means a position in key order, while a slot number never changes
 * once given. A deleted slot goes to freeSlots_ and is reused by the next insertion, so entries_
 * shrinks only on Clear. LoadFile feeds each parsed line through SetValue.
 */
#include "caption/tarn_hash.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "caption/caption_file.h"

namespace lumora {

// A negative capacity becomes 0, and then every new key is refused by SetValue.
TTarnHash::TTarnHash(int capacity) : capacity_(std::max(capacity, 0)) {}

void TTarnHash::Clear() {
  entries_.clear();
  freeSlots_.clear();
  order_.clear();
}

// Binary search over order_ comparing the keys of the slots it points at. It gives the first slot
// whose key is not less than key, which is both where a lookup finds it and where an insertion
// keeps order_ sorted.
std::vector<int>::const_iterator TTarnHash::LowerBound(const std::string& key) const {
  return std::lower_bound(order_.begin(), order_.end(), key,
                          [this](int slot, const std::string& wanted) { return entries_[size_t(slot)].key < wanted; });
}

int TTarnHash::IndexOfKey(const std::string& key) const {
  const auto found = LowerBound(key);
  // The result is a position in order_, not a slot number, so Key(index) and Value(index) read
  // this same entry.
  return found != order_.end() && entries_[size_t(*found)].key == key ? int(found - order_.begin()) : -1;
}

int TTarnHash::SetValue(const std::string& key, std::string value) {
  // No entry ever holds an empty key, so a line such as "=x" in a file is dropped here.
  if (key.empty()) return 0;
  const auto found = LowerBound(key);
  if (found != order_.end() && entries_[size_t(*found)].key == key) {
    entries_[size_t(*found)].value = std::move(value);
    return Count();
  }
  // The capacity is checked only after an existing key is ruled out. With capacity 2 holding "10"
  // and "20", setting "20" returns 2, while setting "15" returns 0.
  if (Count() >= capacity_) return 0;
  int slot;
  if (freeSlots_.empty()) {
    slot = int(entries_.size());
    entries_.push_back({key, std::move(value)});
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[size_t(slot)] = {key, std::move(value)};
  }
  // found is still valid, since order_ has not changed since LowerBound.
  order_.insert(found, slot);
  return Count();
}

void TTarnHash::DeleteAt(int index) {
  if (index < 0 || index >= Count()) return;
  const int slot = order_[size_t(index)];
  // Emptying the strings frees their text while the slot waits for reuse.
  entries_[size_t(slot)] = TEntry();
  freeSlots_.push_back(slot);
  order_.erase(order_.begin() + index);
}

bool TTarnHash::LoadFile(const std::string& path) {
  std::string bytes;
  if (!ReadCaptionFile(path, bytes)) return false;
  const char* text = bytes.c_str();
  const char* end = text + std::strlen(text);  // the text ends at its first NUL
  // Lines past the capacity are ignored, and the load still reports true.
  while (text < end && Count() < capacity_) {
    const char* lineEnd = text;
    while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
    const char* equals = static_cast<const char*>(std::memchr(text, '=', size_t(lineEnd - text)));
    // The key is the text before the first '='. A key repeated later in the file replaces the
    // earlier value.
    if (equals) SetValue(std::string(text, equals), std::string(equals + 1, lineEnd));
    text = lineEnd;
    while (text < end && (*text == '\r' || *text == '\n')) ++text;
  }
  return true;
}

std::string TTarnHash::ValueOf(const std::string& key) const {
  const int index = key.empty() ? -1 : IndexOfKey(key);
  return index < 0 ? std::string() : Value(index);
}

void TTarnHash::DeleteKey(const std::string& key) { DeleteAt(IndexOfKey(key)); }

}  // namespace lumora
