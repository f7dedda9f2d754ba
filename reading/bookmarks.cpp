/*
 * Saves and restores reading places as TCmdLine entries keyed by path and offset, so a second
 * bookmark for one place replaces the first. AddBookmark loads the default file, sets the entry
 * and rewrites the whole file; the bookmark window instead reads values split into rows and writes
 * its rows back in its own order. GetBookmarkInfo takes a document's top line to an offset and a
 * text, and BookmarkTopLine takes an offset back to a top line.
 */
#include "reading/bookmarks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/atomic_file.h"
#include "base/read_number.h"
#include "base/text_util.h"
#include "engine/display_line.h"
#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"

namespace lumora {
namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool HasText(const TLumDocument& document, int line) {
  const unsigned char* text = document.LinePtr(line);
  const int length = document.GetTextLen(line);
  return std::any_of(text, text + length, [](unsigned char c) { return !IsBlank(c); });
}

}  // namespace

std::string BookmarkFilePath(const std::string& file) {
  return file.find('/') == std::string::npos ? HomeFilePath(file) : file;
}

std::string BookmarkIdentity(const std::string& path, int offset) {
  return path + kBookmarkSeparator + std::to_string(offset);
}

std::string BookmarkValue(const TBookmark& bookmark) {
  return BookmarkIdentity(bookmark.Path, bookmark.Offset) + kBookmarkSeparator + bookmark.Text;
}

// Only the first two separators split: a value p 05 12 05 x 05 y gives Text x 05 y.
bool SplitBookmarkValue(const std::string& value, TBookmark& bookmark) {
  const size_t first = value.find(kBookmarkSeparator);
  if (first == std::string::npos) return false;
  const size_t second = value.find(kBookmarkSeparator, first + 1);
  if (second == std::string::npos) return false;
  bookmark.Path = value.substr(0, first);
  bookmark.Offset = ReadNumber(value.substr(first + 1, second - first - 1).c_str());
  bookmark.Text = value.substr(second + 1);
  return true;
}

// Keys in the file are ignored: each entry is keyed again by its value up to the second separator,
// the last of two for one place wins, and values lacking two separators are dropped. errno is
// saved so the list work cannot hide why the read failed.
bool LoadBookmarks(const std::string& file, TCmdLine& list) {
  TCmdLine raw(kBookmarkCapacity);
  const bool read = raw.LoadFile(BookmarkFilePath(file));
  const int error = errno;
  list.Clear();
  for (int i = 0; i < raw.Count(); ++i) {
    const std::string& value = raw.Value(i);
    const size_t first = value.find(kBookmarkSeparator);
    const size_t second = first == std::string::npos ? first : value.find(kBookmarkSeparator, first + 1);
    if (second != std::string::npos) list.SetValue(value.substr(0, second), value);
  }
  errno = error;
  return read;
}

bool SaveBookmarks(const std::string& file, TCmdLine& list) {
  // The new keys break the sorted order; AddBookmark only counts the list afterwards.
  for (int i = 0; i < list.Count(); ++i) list.RenameAt(i, "Book" + std::to_string(i + 1));
  return list.SaveFile(BookmarkFilePath(file));
}

bool StorableBookmark(const TBookmark& bookmark) {
  static const char kLineEnds[] = {'\r', '\n', '\0'};
  // The count 3 takes in the NUL, which a plain string argument would stop at.
  return bookmark.Path.find_first_of(kLineEnds, 0, 3) == std::string::npos &&
         bookmark.Text.find_first_of(kLineEnds, 0, 3) == std::string::npos;
}

TBookmarkAdd AddBookmark(const TBookmark& bookmark) {
  if (!StorableBookmark(bookmark)) return TBookmarkAdd::Refused;
  TCmdLine list(kBookmarkCapacity);
  // A file that is there but not read is not written over with this one bookmark.
  if (!LoadBookmarks(kDefaultBookmarkFile, list) && errno != ENOENT) return TBookmarkAdd::NotWritten;
  const int count = list.Count();
  // A full list refuses the bookmark and the file stays as it is.
  if (list.SetValue(BookmarkIdentity(bookmark.Path, bookmark.Offset), BookmarkValue(bookmark)) == 0)
    return TBookmarkAdd::Refused;
  if (!SaveBookmarks(kDefaultBookmarkFile, list)) return TBookmarkAdd::NotWritten;
  // An unchanged count means an existing place was replaced.
  return list.Count() != count ? TBookmarkAdd::Added : TBookmarkAdd::Replaced;
}

std::vector<TBookmark> ReadBookmarkRows(const std::string& file) {
  TCmdLine list(kBookmarkCapacity);
  // A file that cannot be read gives no rows.
  LoadBookmarks(file, list);
  std::vector<TBookmark> rows;
  TBookmark row;
  for (int i = 0; i < list.Count(); ++i)
    if (SplitBookmarkValue(list.Value(i), row)) rows.push_back(row);
  return rows;
}

bool WriteBookmarkRows(const std::string& file, const std::vector<TBookmark>& rows) {
  std::string text;
  int k = 0;
  // LoadText reads a run of CR and LF as one break, so these lines load like those SaveFile
  // writes.
  for (const TBookmark& row : rows) text += "Book" + std::to_string(++k) + "=" + BookmarkValue(row) + "\r\r\n";
  return WriteOwnFile(BookmarkFilePath(file), text.data(), text.size());
}

int FirstTextLine(const TLumDocument& document, int line) {
  for (int i = std::max(line, 0); i < document.LineCount; ++i)
    if (HasText(document, i)) return i;
  for (int i = std::min(line, document.LineCount) - 1; i >= 0; --i)
    if (HasText(document, i)) return i;
  return line;
}

bool GetBookmarkInfo(const TLumDocument& document, const TDisplayOptions& options, TBookmark& bookmark) {
  bookmark = TBookmark();
  if (!document.Buffer() || document.LineCount == 0) return false;
  const int top = std::clamp(document.TopLine, 0, document.LineCount - 1);
  const int line = FirstTextLine(document, top);
  std::string copy(reinterpret_cast<const char*>(document.LinePtr(line)), size_t(document.GetTextLen(line)));
  copy.resize(size_t(TrimLineEnd(copy.data(), int(copy.size()))));
  auto* text = reinterpret_cast<unsigned char*>(copy.data());
  int lineCode = 0;
  const int code = GetStrHanCode(text, int(copy.size()), document.HanCode, options, lineCode);
  // A bitmap font gets Johab text; the bookmark keeps KS.
  if (options.FontType != ftTrueType && code != hcAscii) ConvertHanCode(hcJohab, hcKS, text);
  // Keeps the bytes before the first NUL, so the text holds none.
  copy.resize(std::strlen(copy.c_str()));
  const size_t first = std::find_if(copy.begin(), copy.end(), [](char c) { return !IsBlank(c); }) - copy.begin();
  bookmark.Text = copy.substr(first);
  bookmark.Path = document.FileName;
  // The offset is the top line's, not that of the line the text came from, so the same top comes
  // back.
  bookmark.Offset = document.LineStart[size_t(top)];
  return true;
}

int BookmarkTopLine(const TLumDocument& document, int offset, int pageLines) {
  const int line = std::min(document.GetCurLinePos(offset), document.LineCount - pageLines);
  return std::max(line, 0);
}

}  // namespace lumora
