// Bookmarks: a file, a byte offset into its text and the text shown there, kept in
// "BookMark.bmk" (or another ".bmk" file) as lines "Book<N>=<path> 05 <offset> 05 <text>".
#pragma once
#include <string>
#include <vector>

#include "reading/cmd_line.h"

namespace lumora {

class TLumDocument;
struct TDisplayOptions;

constexpr int kBookmarkCapacity = 4096;
constexpr char kBookmarkSeparator = '\x05';
constexpr char kDefaultBookmarkFile[] = "BookMark.bmk";

struct TBookmark {
  std::string Path;  // as the document's FileName holds it
  int Offset = 0;    // start of the top line in the text
  std::string Text;  // the first line with text at that place, KS
};

// A bookmark file's path: a name without a folder part lies in the program home.
std::string BookmarkFilePath(const std::string& file);

// The key of a bookmark (path 05 offset) and its stored value (key 05 text).
std::string BookmarkIdentity(const std::string& path, int offset);
std::string BookmarkValue(const TBookmark& bookmark);
// Splits a stored value; false when it lacks the two separators.
bool SplitBookmarkValue(const std::string& value, TBookmark& bookmark);

// The bookmarks of a file keyed by identity (path by bytes, then the offset's digits as text);
// false with errno set when the file cannot be read (ReadOwnFile), the list then empty.
bool LoadBookmarks(const std::string& file, TCmdLine& list);
// Numbers the entries Book1, Book2, ... and writes them with LF line ends.
bool SaveBookmarks(const std::string& file, TCmdLine& list);
// False when the path or the text holds a byte that ends a line of the file (CR, LF or NUL):
// written, it would break the file into lines that pose as other bookmarks.
bool StorableBookmark(const TBookmark& bookmark);
// What adding a bookmark did: a new one, one for the same place replaced, none because the
// list is full or the bookmark is not storable, or none because the file cannot be read or
// written (a FIFO, a device, too large, no room: the file is left as it is, errno says why).
enum class TBookmarkAdd { Added, Replaced, Refused, NotWritten };
// Adds to the default file.
TBookmarkAdd AddBookmark(const TBookmark& bookmark);

// The rows of the bookmark window, in identity order.
std::vector<TBookmark> ReadBookmarkRows(const std::string& file);
// Writes the window's rows as "Book<k>=..." lines ending CR CR LF; false when not written.
bool WriteBookmarkRows(const std::string& file, const std::vector<TBookmark>& rows);

// The first line at or after `line` with a byte other than a blank, CR or LF; else the
// nearest such line before it; else `line`.
int FirstTextLine(const TLumDocument& document, int line);
// The current place: the top line's offset and the text shown from the first line with
// text, prepared as the view shows it and given in KS. False when no text is loaded.
bool GetBookmarkInfo(const TLumDocument& document, const TDisplayOptions& options, TBookmark& bookmark);
// The top line that shows a bookmark: its line, kept so that the last page stays full.
int BookmarkTopLine(const TLumDocument& document, int offset, int pageLines);

}  // namespace lumora
