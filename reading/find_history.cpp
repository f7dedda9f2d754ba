/*
 * Keeps the find window's word history in items_, newest first. Add drops any word equal to the
 * new one when ASCII letter case is ignored, puts the new word on top and cuts the list to
 * kFindHistoryMax. LoadText and Load fill the list from CR LF text, and Save writes it back the
 * same way. Complete offers the tail of the first item that begins with the typed text.
 */
#include "reading/find_history.h"

#include <algorithm>

#include "base/ascii_fold.h"
#include "base/atomic_file.h"
#include "base/own_file.h"
#include "base/text_lines.h"
#include "reading/find_text.h"

namespace lumora {
namespace {

// Equal only at equal length, comparing bytes with ASCII letter case folded; a size mismatch
// returns before EqualFoldingAscii is reached.
bool SameWord(const std::string& a, const std::string& b) {
  return a.size() == b.size() && EqualFoldingAscii(reinterpret_cast<const unsigned char*>(a.data()),
                                                   reinterpret_cast<const unsigned char*>(b.data()), int(a.size()));
}

}  // namespace

int TFindHistory::Add(const std::string& word) {
  if (word.empty()) return -1;
  items_.erase(
      std::remove_if(items_.begin(), items_.end(), [&word](const std::string& item) { return SameWord(item, word); }),
      items_.end());
  items_.insert(items_.begin(), word);
  // Insert comes before the cut: with 20 items and a new word the list grows to 21, and the oldest
  // word is dropped.
  if (items_.size() > size_t(kFindHistoryMax)) items_.resize(size_t(kFindHistoryMax));
  return 0;
}

void TFindHistory::LoadText(const std::string& text) {
  // Takes the lines as they are, without removing duplicates or limiting the count.
  items_ = SplitLines(text);
  // A word longer than a typed word may be is none the window can search for.
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [](const std::string& item) { return item.size() > size_t(kSearchWordMax); }),
               items_.end());
}

bool TFindHistory::Load(const std::string& path) {
  std::string text;
  if (!ReadOwnFile(path, text)) return false;
  LoadText(text);
  return true;
}

bool TFindHistory::Save(const std::string& path) const {
  std::string text;
  for (const std::string& item : items_) text += item + "\r\n";
  return WriteOwnFile(path, text.data(), text.size());
}

// The prefix test is case-sensitive, unlike Add's; with items "ab" and "abc" and typed "ab", "ab"
// is skipped as not longer, and "abc" gives "c".
std::string TFindHistory::Complete(const std::string& typed) const {
  for (const std::string& item : items_)
    if (!item.empty() && item.size() > typed.size() && item.compare(0, typed.size(), typed) == 0)
      return item.substr(typed.size());
  return "";
}

}  // namespace lumora
