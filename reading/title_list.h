// The title list of a document: the post headings picked out by the list types and the
// built-in rules, sorted into the tabs All, Board, Down and Mail. Positions are byte offsets
// into the document's buffer, so the list survives re-wrapping.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "reading/title_rules.h"

namespace lumora {

class TLumDocument;

constexpr int kMaxTitles = 2000;

struct TTitleEntry {
  std::string Title;  // KS
  int Offset = 0;     // start of the show line
  int Tab = ttBoard;  // ttBoard, ttDown or ttMail
};

struct TTitleList {
  std::string FileName;              // the document the list was built for; empty when none
  int TopOffset = 0;                 // start of the top line at the build: the goto entry (item 0)
  std::vector<TTitleEntry> Entries;  // the All tab without item 0, in document order

  // Items of a tab as the window lists them: item 0 (the goto entry) and then the titles.
  std::vector<int> Offsets(int tab) const;
  std::vector<std::string> Titles(int tab) const;  // without item 0
};

// Builds the list a slice of the document at a time, so that a window stays responsive on a
// long document. The document must not change while it builds; the tables are copied.
class TTitleListBuilder {
 public:
  // deleteBlanks makes every run of blanks in a title one space.
  TTitleListBuilder(const TLumDocument& document, const TListTables& tables, bool deleteBlanks);
  TTitleListBuilder(const TTitleListBuilder&) = delete;
  TTitleListBuilder& operator=(const TTitleListBuilder&) = delete;

  // Goes through further lines until about `bytes` bytes of text are done; true once the
  // list is complete.
  bool Step(int64_t bytes);
  bool Done() const { return done_; }
  // Bytes of text gone through, of TextBytes().
  int64_t BytesDone() const { return bytesDone_; }
  int64_t TextBytes() const;
  // The titles found so far; the whole list once done.
  const TTitleList& List() const { return list_; }
  const TAnywhereSearch& Search() const { return search_; }

 private:
  const TLumDocument& document_;
  TListTable tables_[kListTableCount];
  bool deleteBlanks_;
  int documentCode_ = -1;
  TAnywhereSearch search_;
  TTitleList list_;
  int line_ = 0;
  int lastTab_ = -1;
  int64_t bytesDone_ = 0;
  bool done_ = false;
};

// Builds the whole list at once with the given tables. A document without text gives an empty
// list.
TTitleList BuildTitleList(const TLumDocument& document, const TListTables& tables, bool deleteBlanks);
// The same with the program-wide tables, loaded from "ListType.Ini" at the first use.
TTitleList BuildTitleList(const TLumDocument& document, bool deleteBlanks);

// The item to select for the view at topLine: the last title (from item 1) whose line is at
// or above it, or -1 when the view is above every title.
int SyncTitleIndex(const TLumDocument& document, const std::vector<int>& offsets, int topLine);

// The bytes of the post of item `index` (from 1): its show line up to the next item's, or to
// the end of the text. False for item 0 or when the tab holds no title.
bool PostRange(const TLumDocument& document, const std::vector<int>& offsets, int index, int& start, int& end);

// The titles for the clipboard: each followed by CR LF.
std::string TitleListText(const std::vector<std::string>& titles);

}  // namespace lumora
