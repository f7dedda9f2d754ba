// The find window's history: most recent word first, at most 20 words once a word has been
// added, no two equal when ASCII letter case is ignored. Kept in "FindWord.his" (one word a
// line, CR LF).
#pragma once
#include <string>
#include <vector>

namespace lumora {

constexpr int kFindHistoryMax = 20;
constexpr char kFindHistoryFile[] = "FindWord.his";

class TFindHistory {
 public:
  const std::vector<std::string>& Items() const { return items_; }

  // Puts the word at the top (an equal one is removed) and cuts the list to 20; returns the
  // word's index, 0, or -1 for an empty word (nothing changes).
  int Add(const std::string& word);

  // Takes every line of the file as an item, in file order, but for lines longer than a
  // search word may be (kSearchWordMax). False when it cannot be read (ReadOwnFile).
  bool Load(const std::string& path);
  void LoadText(const std::string& text);
  // Replaces the file with the items; false when it cannot be written.
  bool Save(const std::string& path) const;

  // Completion while typing: the rest of the first item (not empty, not equal to the typed
  // text) that begins with the typed text, or "" when none does.
  std::string Complete(const std::string& typed) const;

 private:
  std::vector<std::string> items_;
};

}  // namespace lumora
