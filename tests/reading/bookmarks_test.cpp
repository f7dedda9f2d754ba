/*
 * Exercises the bookmark store: TCmdLine is a bounded key-value list kept sorted by raw key bytes,
 * and the bookmark functions keep such a list in BookMark.bmk under the program home, each value
 * joining path, offset and text with kBookmarkSeparator. ProgramHomeAt points the home at a
 * temporary folder, so kDefaultBookmarkFile resolves there and nothing outside it is touched. The
 * last test works on a TLumDocument and its LineStart table instead of on files.
 */
#include "reading/bookmarks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/own_file.h"
#include "engine/display_line.h"
#include "reading_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Ks;
using test::ReadBytes;
using test::SetText;
using test::TempFolder;

// Capacity is 4; in this sequence each accepted SetValue returns the count after the call and a
// refused one returns 0, and keys sit in byte order, not in insertion order.
TEST(CmdLine, KeepsUniqueKeysInByteOrder) {
  TCmdLine list(4);
  EXPECT_EQ(list.SetValue("b", "1"), 1);
  EXPECT_EQ(list.SetValue("\xB0\xA1", "2"), 2);  // a high byte sorts after every ASCII byte
  EXPECT_EQ(list.SetValue("ab", "3"), 3);
  EXPECT_EQ(list.SetValue("a", "4"), 4);
  EXPECT_EQ(list.SetValue("ab", "5"), 0);  // full: even a replacement is refused
  EXPECT_EQ(list.SetValue("", "x"), 0);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Key(0), "a");
  EXPECT_EQ(list.Key(1), "ab");
  EXPECT_EQ(list.Key(2), "b");
  EXPECT_EQ(list.Key(3), "\xB0\xA1");
  EXPECT_EQ(list.IndexOfKey("b"), 2);
  EXPECT_EQ(list.IndexOfKey("c"), -1);
  // An index past the end is ignored, as is -1 in RenameAt below; removing "a" frees room, so
  // replacing "ab" now succeeds.
  list.DeleteAt(0);
  list.DeleteAt(9);
  EXPECT_EQ(list.SetValue("ab", "5"), 3);
  EXPECT_EQ(list.Value(0), "5");
  // Renaming keeps the entry at its index: "zz" stays first instead of being re-sorted after "b".
  list.RenameAt(0, "zz");
  list.RenameAt(-1, "x");
  EXPECT_EQ(list.Key(0), "zz");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(CmdLine, ReadsLinesUpToNulAndWritesWithLf) {
  TempFolder folder;
  TCmdLine list(10);
  // CR and LF both break lines and empty lines vanish; the key ends at the first equals sign, a
  // line without one or with an empty key is dropped, "k2=" keeps an empty value in memory, and
  // the NUL stops reading before k4.
  static const char text[] = "k1=a=b\r\r\n\n\nno equals sign\n=empty key\rk2=\nk3=c\0k4=d";
  list.LoadText(std::string(text, sizeof text - 1));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Value(0), "a=b");
  EXPECT_EQ(list.Value(1), "");
  EXPECT_EQ(list.Value(2), "c");
  ASSERT_TRUE(list.SaveFile(folder.File("out")));
  EXPECT_EQ(ReadBytes(folder.File("out")), "k1=a=b\nk3=c\n");  // empty values are not written
  EXPECT_FALSE(list.LoadFile(folder.File("missing")));

  TCmdLine small(2);
  small.LoadText("a=1\nb=2\nc=3\n");
  EXPECT_EQ(small.Count(), 2);
}

// Separator between path, offset and text inside one stored value.
const std::string kSep(1, kBookmarkSeparator);

TEST(Bookmarks, OrderedByPathThenOffsetAsText) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  EXPECT_EQ(TBookmarkAdd::Added, AddBookmark({"/d/b.txt", 5, "b"}));
  EXPECT_EQ(TBookmarkAdd::Added, AddBookmark({"/d/a.txt", 20, "twenty"}));
  EXPECT_EQ(TBookmarkAdd::Added, AddBookmark({"/d/a.txt", 100, "hundred"}));
  EXPECT_EQ(TBookmarkAdd::Replaced, AddBookmark({"/d/a.txt", 20, Ks("새 글")}));  // the same place: the text is updated
  // Book numbers follow the sorted order, and offsets compare as text, so "100" precedes "20"
  // within one path; this file ends lines with LF alone.
  EXPECT_EQ(ReadBytes(folder.File("BookMark.bmk")), "Book1=/d/a.txt" + kSep + "100" + kSep + "hundred\n" +
                                                        "Book2=/d/a.txt" + kSep + "20" + kSep + Ks("새 글") + "\n" +
                                                        "Book3=/d/b.txt" + kSep + "5" + kSep + "b\n");
  const std::vector<TBookmark> rows = ReadBookmarkRows(kDefaultBookmarkFile);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Offset, 100);
  EXPECT_EQ(rows[1].Text, Ks("새 글"));
  EXPECT_EQ(rows[2].Path, "/d/b.txt");
}

TEST(Bookmarks, ValuesWithLineBreaksAreNotWritten) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  ASSERT_EQ(TBookmarkAdd::Added, AddBookmark({"/d/a.txt", 5, "kept"}));
  const std::string before = ReadBytes(folder.File("BookMark.bmk"));
  // A CR or LF in the path or text, or a NUL in the text, gets the bookmark refused, and the file
  // bytes stay unchanged.
  const TBookmark refused[] = {{"/d/two\nlines.txt", 5, "x"},
                               {"/d/cr\r.txt", 5, "x"},
                               {"/d/a.txt", 9, "text\rwith a CR"},
                               {"/d/a.txt", 9, std::string("nul\0", 4)}};
  for (const TBookmark& bookmark : refused) {
    EXPECT_FALSE(StorableBookmark(bookmark)) << bookmark.Path;
    EXPECT_EQ(TBookmarkAdd::Refused, AddBookmark(bookmark)) << bookmark.Path;
  }
  EXPECT_EQ(ReadBytes(folder.File("BookMark.bmk")), before);
  EXPECT_TRUE(StorableBookmark({"/d/tab\tand=equals.txt", 5, Ks("한글 글")}));
}

TEST(Bookmarks, WindowFileReadsBackAndBadLinesAreSkipped) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  const std::vector<TBookmark> rows = {{"/x/z.txt", 7, "z"}, {"/x/a.txt", 3, "a=b"}};
  // WriteBookmarkRows numbers rows in the given order and ends lines with CR CR LF, yet reading
  // returns them sorted by path.
  ASSERT_TRUE(WriteBookmarkRows(folder.File("other.bmk"), rows));
  EXPECT_EQ(ReadBytes(folder.File("other.bmk")),
            "Book1=/x/z.txt" + kSep + "7" + kSep + "z\r\r\nBook2=/x/a.txt" + kSep + "3" + kSep + "a=b\r\r\n");
  const std::vector<TBookmark> back = ReadBookmarkRows(folder.File("other.bmk"));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].Path, "/x/a.txt");
  EXPECT_EQ(back[0].Text, "a=b");

  // A line without an equals sign and a value without two separators are skipped; a later
  // line with the same identity replaces an earlier one (Book10 is read before Book2).
  folder.Write("BookMark.bmk", "garbage\nBook1=/p" + kSep + "1\nBook2=/p" + kSep + "1" + kSep + "two\nBook10=/p" +
                                   kSep + "1" + kSep + "ten\nBook3=/q" + kSep + "2" + kSep + "ok\n");
  const std::vector<TBookmark> read = ReadBookmarkRows(kDefaultBookmarkFile);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Text, "two");
  EXPECT_EQ(read[1].Path, "/q");
  EXPECT_TRUE(ReadBookmarkRows("missing.bmk").empty());
  // A bare name resolves inside the program home; an absolute path stands as given.
  EXPECT_EQ(BookmarkFilePath("x.bmk"), folder.File("x.bmk"));
  EXPECT_EQ(BookmarkFilePath("/a/x.bmk"), "/a/x.bmk");
}

// A bookmark file that is a FIFO, a link to an endless device or larger than any file of ours
// is neither read nor written over: nothing waits, nothing reads without end, nothing is lost.
TEST(Bookmarks, OnlyARegularFileOfBoundedSizeIsUsed) {
  TempFolder folder;
  test::ProgramHomeAt home(folder.Path());
  const std::string file = folder.File("BookMark.bmk");
  ASSERT_EQ(0, mkfifo(file.c_str(), 0600));
  EXPECT_EQ(TBookmarkAdd::NotWritten, AddBookmark({"/d/a.txt", 5, "text"}));
  EXPECT_TRUE(ReadBookmarkRows(kDefaultBookmarkFile).empty());
  EXPECT_TRUE(S_ISFIFO(test::Mode(file)));

  ASSERT_EQ(0, unlink(file.c_str()));
  std::filesystem::create_symlink("/dev/zero", file);
  EXPECT_EQ(TBookmarkAdd::NotWritten, AddBookmark({"/d/a.txt", 5, "text"}));
  EXPECT_TRUE(ReadBookmarkRows(kDefaultBookmarkFile).empty());
  EXPECT_TRUE(S_ISLNK(test::Mode(file)));

  ASSERT_EQ(0, unlink(file.c_str()));
  // truncate grows an empty file to one byte past kOwnFileMaxBytes; the refused add must leave
  // that size unchanged.
  const off_t huge = off_t(kOwnFileMaxBytes) + 1;
  ASSERT_EQ(0, truncate(folder.Write("BookMark.bmk", "").c_str(), huge));
  EXPECT_EQ(TBookmarkAdd::NotWritten, AddBookmark({"/d/a.txt", 5, "text"}));
  EXPECT_EQ(huge, off_t(std::filesystem::file_size(file)));
}

TEST(Bookmarks, CurrentPlaceAndGoingBack) {
  TLumDocument document;
  SetText(document, Ks("첫 줄\r\n\r\n   \r\n  \t셋째 줄  \r\n끝\r\n"));
  document.FileName = "/docs/a.txt";
  document.TopLine = 1;
  TBookmark place;
  ASSERT_TRUE(GetBookmarkInfo(document, TDisplayOptions(), place));
  EXPECT_EQ(place.Text, Ks("셋째 줄"));            // the first line with text below the empty top line
  EXPECT_EQ(place.Offset, document.LineStart[1]);  // but the place is the top line's
  EXPECT_EQ(place.Path, "/docs/a.txt");

  TDisplayOptions bitmap;
  bitmap.FontType = ftBitmap16;
  ASSERT_TRUE(GetBookmarkInfo(document, bitmap, place));
  EXPECT_EQ(place.Text, Ks("셋째 줄"));

  SetText(document, "text\r\n\r\n  \r\n");
  EXPECT_EQ(FirstTextLine(document, 2), 0);  // nothing below: the nearest line above
  SetText(document, "\r\n\r\n");
  EXPECT_EQ(FirstTextLine(document, 1), 1);
  TLumDocument empty;
  EXPECT_FALSE(GetBookmarkInfo(empty, TDisplayOptions(), place));

  std::string lines;
  for (int i = 0; i < 100; ++i) lines += "line " + std::to_string(i) + "\r\n";
  SetText(document, lines);
  // The bookmarked line goes to the top unless a 30-line page would run past the end, which yields
  // the last full page instead; a page taller than the document gives 0.
  EXPECT_EQ(BookmarkTopLine(document, document.LineStart[10], 30), 10);
  EXPECT_EQ(BookmarkTopLine(document, document.LineStart[95], 30), document.LineCount - 30);  // last full page
  EXPECT_EQ(BookmarkTopLine(document, document.LineStart[5], 500), 0);
}

}  // namespace
}  // namespace lumora
