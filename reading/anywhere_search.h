// Where the "anywhere" patterns of the list types occur in a line, found for all of them in
// one pass over the line (an Aho-Corasick automaton), so that the title list costs the same
// however many and however long the patterns are.
//
// Patterns compare as EqualFoldingAscii does: A-Z folded, except the byte after a double-byte
// lead of the pattern, which compares exactly. The automaton reads each byte of the line in the
// form that rule gives it: a letter after an odd run of bytes >= 0x80 as it is, any other byte
// folded. Past the pattern's first letter the pattern's and the line's runs coincide; that
// letter (after the run the pattern starts with, if any) is taken in either case and checked
// at the match.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumora {

class TAnywhereSearch {
 public:
  // Registers the first `length` bytes of text under key; a text shorter than length, or a
  // length below 1, is never found. Keys registered twice keep their first text.
  void Add(const void* key, const std::string& text, int length);
  // Makes the automaton; call once, after the last Add.
  void Build();

  // The line asked about next; it is scanned at the first question.
  void SetLine(const unsigned char* text, int length);
  // True when the text registered under key occurs in the line starting at pos or later.
  bool OccursFrom(const void* key, int pos);

  // The work done so far: bytes of the lines scanned, moves of the automaton (at most two a
  // byte), and pattern ends met.
  int64_t ScannedBytes() const { return scannedBytes_; }
  int64_t Moves() const { return moves_; }
  int64_t MatchesMet() const { return matchesMet_; }

 private:
  struct TEntry {
    int Id = 0;
    int Length = 0;
    int Check = -1;  // the pattern's first letter when only bytes >= 0x80 come before it, or -1
    unsigned char Letter = 0;
    bool Exact = false;  // that letter compares exactly (the run is odd)
  };
  struct TNode {
    std::vector<std::pair<unsigned char, int>> Next;  // sorted by byte
    int Fail = 0;
    int Output = -1;  // nearest node on the fail chain that ends an entry
    std::vector<int> Entries;
  };
  int Child(int node, unsigned char byte) const;
  void Insert(const std::vector<unsigned char>& symbols, const TEntry& entry);
  void Scan();
  void Record(const TEntry& entry, int end);

  std::vector<TNode> nodes_{1};
  std::vector<TEntry> entries_;
  std::unordered_map<const void*, int> ids_;
  std::unordered_map<std::string, int> textIds_;
  std::vector<int> lastStart_;      // by id: start of the last occurrence in the line
  std::vector<uint32_t> lastLine_;  // by id: the line lastStart_ belongs to
  const unsigned char* text_ = nullptr;
  int length_ = 0;
  uint32_t line_ = 0;
  bool scanned_ = false;
  int64_t scannedBytes_ = 0;
  int64_t moves_ = 0;
  int64_t matchesMet_ = 0;
};

}  // namespace lumora
