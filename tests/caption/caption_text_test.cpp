/*
 * Exercises the text helpers the caption reader is built on. ReplaceText and ReplaceInPlace match
 * while ignoring ASCII case, and ReplaceInPlace edits a TLumBuf without growing it. TextBlock and
 * RemoveBlocks find or strip spans that run from an opening marker through the next closing one.
 * IsTextFile and ReadCaptionFile decide whether a path is read at all.
 */
#include "caption/caption_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "caption/caption_file.h"
#include "caption/lum_buf.h"
#include "support/files.h"

namespace lumora {
namespace {

TEST(CaptionText, ReplaceTextIgnoresAsciiCase) {
  struct TCase {
    const char* text;
    const char* find;
    const char* replacement;
    bool all;
    const char* expected;
  };
  // With all false only the first match changes. "aaaa" loses one "a" per non-overlapping "aa",
  // giving "aa". An empty find leaves the text alone. The two bytes before "<P>" stay as they are.
  const TCase cases[] = {
      {"a<br>b<BR>c<Br>", "<BR>", "\n", true, "a\nb\nc\n"},
      {"a<br>b<BR>c", "<BR>", "\n", false, "a\nb<BR>c"},
      {"aaaa", "aa", "a", true, "aa"},  // one pass, no rescan of what was written
      {"($SYNC)", "($sync)", "($sync)x", true, "($sync)x"},
      {"text", "", "x", true, "text"},
      {"\xC7\xD1<P>", "<p>", "", true, "\xC7\xD1"},  // a double-byte character before the tag
      {"no match", "zz", "y", true, "no match"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.all), c.expected) << c.text << " / " << c.find;
}

TEST(CaptionText, ReplaceInPlaceOnlyShortens) {
  TLumBuf buffer("x<br>\r\ny<Br>\r\n");
  // Replacing "<BR>" with itself puts "<br>" and "<Br>" into capitals, and the length stays the
  // same.
  ReplaceInPlace(buffer, "<BR>", "<BR>", true);
  // Dropping both "\r" takes the length from 14 to 12.
  ReplaceInPlace(buffer, "\r", "", true);
  EXPECT_STREQ(buffer.Text(), "x<BR>\ny<BR>\n");
  EXPECT_EQ(buffer.Length(), 12u);
  ReplaceInPlace(buffer, "\n", "\n\n", true);  // longer: not done
  EXPECT_STREQ(buffer.Text(), "x<BR>\ny<BR>\n");
  // The lower-case find still matches "<BR>", and only the first match goes.
  ReplaceInPlace(buffer, "<br>", "", false);
  EXPECT_STREQ(buffer.Text(), "x\ny<BR>\n");
}

TEST(CaptionText, TextBlockRunsFromOpenThroughTheNextClose) {
  EXPECT_EQ(TextBlock("a<!-- one -->b<!-- two -->", "<!--", "-->"), "<!-- one -->");
  // Both markers match in any case, and the result keeps the text's own case.
  EXPECT_EQ(TextBlock("x<body>y</Body>z", "<BODY", "</BODY>"), "<body>y</Body>");
  // In "<!-->x" the "-->" overlaps the open, so no close is found and the result is empty.
  EXPECT_EQ(TextBlock("<!-->x", "<!--", "-->"), "") << "the close is looked for after the open";
  EXPECT_EQ(TextBlock("no open -->", "<!--", "-->"), "");
  EXPECT_EQ(TextBlock("<!-- never closed", "<!--", "-->"), "");
}

TEST(CaptionText, RemoveBlocksRepeatsUntilNoneIsLeft) {
  EXPECT_EQ(RemoveBlocks("<P a>x<P b>y<P a>z", "<P ", ">", ""), "xyz");
  // Removing "<P x>" joins "<" and "P y>" into a new block, which the next pass removes.
  EXPECT_EQ(RemoveBlocks("<<P x>P y>z", "<P ", ">", ""), "z") << "a block made by a removal goes too";
  EXPECT_EQ(RemoveBlocks("<a>b<c", "<", ">", ""), "b<c");
  // A replacement that rebuilds its block must not loop for ever.
  EXPECT_EQ(RemoveBlocks("<a>", "<", ">", "<a>"), "<a>");
  // The "<b>" inside the replacement is not stripped in turn.
  EXPECT_EQ(RemoveBlocks("<a>", "<", ">", "[<b>]"), "[<b>]");
}

TEST(LumBuf, CopiesShortAndLongTexts) {
  // The sizes sit just below, at and just above kInlineSize, so both kinds of storage are tried,
  // the empty text included.
  for (const size_t size : {size_t(0), TLumBuf::kInlineSize - 1, TLumBuf::kInlineSize, TLumBuf::kInlineSize + 1}) {
    const std::string text(size, 'k');
    TLumBuf buffer(text.data(), std::ptrdiff_t(size));
    EXPECT_EQ(buffer.Length(), size);
    EXPECT_EQ(std::string(buffer.Text()), text);
  }
  TLumBuf buffer(std::string(TLumBuf::kInlineSize + 5, 'x').c_str());
  // The source lies inside the buffer's own heap text, and -1 reads it up to the NUL. The expected
  // "xxxxx" needs the source to be read before the old storage is let go.
  buffer.Assign(buffer.Text() + TLumBuf::kInlineSize, -1);  // its own tail, from the heap back inline
  EXPECT_STREQ(buffer.Text(), "xxxxx");
  buffer.Assign("abcdef", 3);
  EXPECT_STREQ(buffer.Text(), "abc");
  buffer.Cut(1);
  EXPECT_STREQ(buffer.Text(), "a");
  buffer.Clear();
  EXPECT_STREQ(buffer.Text(), "");
  EXPECT_EQ(buffer.Length(), 0u);
}

TEST(CaptionFile, IsTextFileLooksAtTheFirst2047Bytes) {
  test::TempFolder folder;
  EXPECT_TRUE(IsTextFile(folder.Write("empty.txt", "")));
  // The NUL sits at index 2047, outside the window, so the file counts as text. The same NUL at
  // index 2046 makes it binary. An empty file is text; a missing path or a folder is not.
  EXPECT_TRUE(IsTextFile(folder.Write("late_nul.txt", std::string(2047, 'a') + '\0')));
  EXPECT_FALSE(IsTextFile(folder.Write("early_nul.txt", std::string(2046, 'a') + '\0')));
  EXPECT_FALSE(IsTextFile(folder.File("missing.txt")));
  EXPECT_FALSE(IsTextFile(folder.Path()));
}

TEST(CaptionFile, RefusesFilesAboveTheBound) {
  test::TempFolder folder;
  std::string bytes;
  const std::string path = folder.Write("big.smi", "<SAMI>");
  // A file of exactly kMaxCaptionFileBytes is read whole, and one byte more is refused.
  std::filesystem::resize_file(path, kMaxCaptionFileBytes);
  EXPECT_TRUE(ReadCaptionFile(path, bytes));
  EXPECT_EQ(bytes.size(), kMaxCaptionFileBytes);
  std::filesystem::resize_file(path, kMaxCaptionFileBytes + 1);
  EXPECT_FALSE(ReadCaptionFile(path, bytes));
  EXPECT_FALSE(ReadCaptionFile(folder.File("missing.smi"), bytes));
}

}  // namespace
}  // namespace lumora
