/*
 * Add turns each distinct text into byte symbols inserted into a trie, Build gives its nodes fail
 * and output links, and a line set by SetLine is scanned at the first OccursFrom, which then
 * reads, by text id, the start of the last match. Build must follow every Add, as it sizes the
 * tables kept by id.
 */
#include "reading/anywhere_search.h"

#include <algorithm>

#include "base/ascii_fold.h"

namespace lumora {
namespace {

bool IsAsciiLetter(unsigned char c) { return FoldAscii(c) >= 'a' && FoldAscii(c) <= 'z'; }
// Meant for letters only; its one caller checks IsAsciiLetter first.
unsigned char UpperAscii(unsigned char c) { return static_cast<unsigned char>(FoldAscii(c) - 'a' + 'A'); }

}  // namespace

void TAnywhereSearch::Add(const void* key, const std::string& text, int length) {
  if (ids_.count(key) || length < 1 || length > int(text.size())) return;
  const std::string bytes = text.substr(0, size_t(length));
  // The same text under another key shares its id.
  const auto known = textIds_.find(bytes);
  if (known != textIds_.end()) {
    ids_[key] = known->second;
    return;
  }
  TEntry entry;
  // Ids count distinct texts from 0, so they index lastStart_ and lastLine_.
  entry.Id = int(textIds_.size());
  entry.Length = length;
  textIds_.emplace(bytes, entry.Id);
  ids_[key] = entry.Id;
  const auto* word = reinterpret_cast<const unsigned char*>(bytes.data());

  // Each byte in the form the comparison gives it: a trail byte as it is, the rest folded.
  std::vector<unsigned char> symbols(static_cast<size_t>(length));
  // A byte >= 0x80 keeps its next byte unchanged: B0 'A' stays B0 'A', where a lone 'A' would
  // fold.
  for (int i = 0; i < length;) {
    if (word[i] >= 0x80) {
      symbols[size_t(i)] = word[i];
      if (i + 1 < length) symbols[size_t(i) + 1] = word[i + 1];
      i += 2;
    } else {
      symbols[size_t(i)] = FoldAscii(word[i]);
      ++i;
    }
  }
  int run = 0;
  while (run < length && word[run] >= 0x80) ++run;
  if (run == length || !IsAsciiLetter(word[run])) {
    Insert(symbols, entry);
    return;
  }
  // The line's run of bytes >= 0x80 may start before the pattern's: the letter after it is
  // read in either case.
  entry.Check = run;
  entry.Letter = word[run];
  entry.Exact = run % 2 == 1;
  symbols[size_t(run)] = FoldAscii(word[run]);
  Insert(symbols, entry);
  symbols[size_t(run)] = UpperAscii(word[run]);
  Insert(symbols, entry);
}

int TAnywhereSearch::Child(int node, unsigned char byte) const {
  const auto& next = nodes_[size_t(node)].Next;
  const auto found = std::lower_bound(next.begin(), next.end(), std::make_pair(byte, 0));
  return found != next.end() && found->first == byte ? found->second : -1;
}

void TAnywhereSearch::Insert(const std::vector<unsigned char>& symbols, const TEntry& entry) {
  int node = 0;
  for (unsigned char symbol : symbols) {
    int child = Child(node, symbol);
    if (child < 0) {
      child = int(nodes_.size());
      auto& next = nodes_[size_t(node)].Next;
      // Inserting before emplace_back matters: growing nodes_ would leave next dangling.
      next.insert(std::lower_bound(next.begin(), next.end(), std::make_pair(symbol, 0)), {symbol, child});
      nodes_.emplace_back();
    }
    node = child;
  }
  nodes_[size_t(node)].Entries.push_back(int(entries_.size()));
  entries_.push_back(entry);
}

void TAnywhereSearch::Build() {
  std::vector<int> queue{0};
  // Breadth first, so a node's fail link is set before its children's are derived from it.
  for (size_t head = 0; head < queue.size(); ++head) {
    const int node = queue[head];
    for (const auto& [symbol, child] : nodes_[size_t(node)].Next) {
      int fail = 0;
      if (node != 0) {
        int f = nodes_[size_t(node)].Fail;
        while (f != 0 && Child(f, symbol) < 0) f = nodes_[size_t(f)].Fail;
        fail = std::max(Child(f, symbol), 0);
      }
      TNode& next = nodes_[size_t(child)];
      next.Fail = fail;
      // Output skips fail nodes without entries, so the chain walked in Scan holds only nodes that
      // end a pattern.
      next.Output = nodes_[size_t(fail)].Entries.empty() ? nodes_[size_t(fail)].Output : fail;
      queue.push_back(child);
    }
  }
  // Zeros never match: SetLine raises line_ to 1 or more before any scan.
  lastStart_.assign(textIds_.size(), 0);
  lastLine_.assign(textIds_.size(), 0);
}

void TAnywhereSearch::SetLine(const unsigned char* text, int length) {
  text_ = text;
  length_ = length;
  // A new line number makes every earlier record stale without clearing the tables.
  ++line_;
  scanned_ = false;
}

bool TAnywhereSearch::OccursFrom(const void* key, int pos) {
  const auto id = ids_.find(key);
  if (id == ids_.end()) return false;
  if (!scanned_) Scan();
  const size_t index = size_t(id->second);
  // Occurrences of one text share a length, so the last recorded is also the last to start;
  // comparing it with pos answers for them all.
  return lastLine_[index] == line_ && lastStart_[index] >= pos;
}

void TAnywhereSearch::Scan() {
  scanned_ = true;
  scannedBytes_ += length_;
  int state = 0, run = 0;
  for (int i = 0; i < length_; ++i) {
    const unsigned char byte = text_[i];
    // run counts the bytes >= 0x80 just before this one: after B0 a letter stays as it is, after
    // B0 B1 it folds.
    const unsigned char symbol = run % 2 == 1 && IsAsciiLetter(byte) ? byte : FoldAscii(byte);
    run = byte >= 0x80 ? run + 1 : 0;
    int next;
    while ((next = Child(state, symbol)) < 0 && state != 0) {
      state = nodes_[size_t(state)].Fail;
      ++moves_;
    }
    state = std::max(next, 0);
    ++moves_;
    for (int node = state; node >= 0; node = nodes_[size_t(node)].Output)
      for (int entry : nodes_[size_t(node)].Entries) Record(entries_[size_t(entry)], i);
  }
}

void TAnywhereSearch::Record(const TEntry& entry, int end) {
  // Counted before the letter check, so MatchesMet includes ends that check rejects.
  ++matchesMet_;
  const int start = end - entry.Length + 1;
  if (entry.Check >= 0) {
    const unsigned char byte = text_[start + entry.Check];
    if (entry.Exact ? byte != entry.Letter : FoldAscii(byte) != FoldAscii(entry.Letter)) return;
  }
  lastStart_[size_t(entry.Id)] = start;
  lastLine_[size_t(entry.Id)] = line_;
}

}  // namespace lumora
