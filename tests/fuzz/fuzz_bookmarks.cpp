// Bookmark files as arbitrary bytes: the key/value reader, the stored values split and
// joined again, and the window's file written and read back.
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reading/bookmarks.h"
#include "reading/cmd_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/lumora-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  lumora::TCmdLine list(size % 2 ? 4 : lumora::kBookmarkCapacity);
  list.LoadText(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<lumora::TBookmark> rows;
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0 && list.Key(i - 1) >= list.Key(i)) abort();  // sorted and unique
    lumora::TBookmark bookmark, again;
    if (!lumora::SplitBookmarkValue(list.Value(i), bookmark)) continue;
    if (!lumora::SplitBookmarkValue(lumora::BookmarkValue(bookmark), again) || again.Path != bookmark.Path ||
        again.Offset != bookmark.Offset || again.Text != bookmark.Text)
      abort();
    // Line breaks cannot be kept in a line of the file.
    if (bookmark.Path.find_first_of("\r\n=", 0) == std::string::npos &&
        bookmark.Text.find_first_of("\r\n") == std::string::npos && bookmark.Path.find('\0') == std::string::npos &&
        bookmark.Text.find('\0') == std::string::npos)
      rows.push_back(bookmark);
  }
  const std::string file = folder + "/fuzz.bmk";
  if (!lumora::WriteBookmarkRows(file, rows)) return 0;
  const std::vector<lumora::TBookmark> back = lumora::ReadBookmarkRows(file);
  if (back.size() > rows.size()) abort();
  return 0;
}
