#include "engine/lum_document.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "engine/han_convert.h"
#include "support/files.h"
#include "support/mixed_prose.h"

namespace lumora {
namespace {

using test::TempFolder;

std::string Line(const TLumDocument& document, int line) {
  std::string text(size_t(document.WrapCols) + 1, '\0');
  text.resize(size_t(document.GetTextLine(text.data(), line)));
  return text;
}

TEST(LoadFromFile, AppendsLineEndAndIndexesLines) {
  TempFolder folder;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"abc", {"abc\r\n", ""}},
      {"abc\r\n", {"abc\r\n", "\r\n", ""}},
      {"x\x1A", {"x \r\n", ""}},  // the old end-of-file mark shows as a blank
  };
  for (const Case& c : cases) {
    TLumDocument document;
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", c.bytes)));
    EXPECT_EQ(c.bytes.empty() ? 0 : int(c.bytes.size()) + 2, document.TextLength);
    ASSERT_EQ(int(c.lines.size()), document.LineCount) << c.bytes;
    for (int i = 0; i < document.LineCount; ++i) EXPECT_EQ(c.lines[size_t(i)], Line(document, i));
  }
}

TEST(LoadFromFile, RefusesBinaryByTheFirst1024Bytes) {
  TempFolder folder;
  std::string zeroAt1023(1100, 'a'), zeroAt1024(1100, 'a');
  zeroAt1023[1023] = 0;
  zeroAt1024[1024] = 0;
  TLumDocument document;
  EXPECT_EQ(-1, document.LoadFromFile(folder.Write("b.txt", zeroAt1023)));
  EXPECT_EQ(nullptr, document.Buffer());
  EXPECT_EQ(0, document.LineCount);

  ASSERT_EQ(1, document.LoadFromFile(folder.Write("c.txt", zeroAt1024)));
  EXPECT_EQ(' ', document.Buffer()[1024]);

  // UTF-16 text is full of zero bytes and is no binary file.
  const std::string utf16("\xFF\xFE\x00\xAC\x0D\x00\x0A\x00", 8);
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("u.txt", utf16)));
  EXPECT_EQ(2, document.UnicodeBom);
  EXPECT_EQ(std::string("\xB0\xA1\r\n\r\n"), std::string(reinterpret_cast<const char*>(document.Buffer()), 6));
  EXPECT_EQ(6, document.TextLength);

  TLumDocument::ReadBinary = true;
  EXPECT_EQ(1, document.LoadFromFile(folder.File("b.txt")));
  TLumDocument::ReadBinary = false;
}

TEST(LoadFromFile, FailureKeepsThePreviousDocument) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", "kept\r\n")));
  EXPECT_EQ(0, document.LoadFromFile(folder.File("missing.txt")));
  EXPECT_EQ(0, document.LoadFromFile(folder.Path()));  // a folder is no document
  EXPECT_EQ(folder.File("a.txt"), document.FileName);
  EXPECT_EQ("kept\r\n", Line(document, 0));
}

TEST(LoadFromFile, FailuresSayWhy) {
  TempFolder folder;
  TLumDocument document;
  EXPECT_EQ(0, document.LoadFromFile(folder.File("missing.txt")));
  EXPECT_EQ("No such file or directory", document.LoadError);
  EXPECT_EQ(0, document.LoadFromFile(folder.Path()));
  EXPECT_EQ("Is a directory", document.LoadError);
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", "a")));
  EXPECT_EQ("", document.LoadError);
}

TEST(LoadFromFile, AFifoOrADeviceIsRefusedWithoutWaiting) {
  TempFolder folder;
  const std::string fifo = folder.File("fifo.txt");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", "kept")));
  // Nobody writes to the FIFO, and /dev/zero never ends: either would hang a reader (the
  // alarm ends the test then).
  alarm(60);
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
    EXPECT_EQ(0, document.LoadFromFile(path)) << path;
    EXPECT_EQ(std::strerror(EINVAL), document.LoadError) << path;
  }
  alarm(0);
  EXPECT_EQ("kept\r\n", Line(document, 0));
}

TEST(LoadFromFile, LoadLossCountsWhatReadingCouldNotKeep) {
  TempFolder folder;
  TLumDocument document;
  // 가, a Thai letter and an emoji (a surrogate pair): code page 949 holds only the first.
  const std::string utf16("\xFF\xFE\x00\xAC\x01\x0E\x3D\xD8\x00\xDE", 10);
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("u.txt", utf16)));
  EXPECT_EQ("\xB0\xA1??\r\n", std::string(reinterpret_cast<const char*>(document.Buffer())));
  EXPECT_EQ(2, document.LoadLoss.Characters);
  EXPECT_FALSE(document.LoadLoss.Markup);
  EXPECT_TRUE(document.LoadLoss.Any());

  TLumDocument page;  // a document that has read a text file has the HTML switch off
  ASSERT_EQ(1, page.LoadFromFile(folder.Write("p.html", "<p>text</p>")));
  EXPECT_TRUE(page.LoadLoss.Markup);
  EXPECT_EQ(0, page.LoadLoss.Characters);
  ASSERT_EQ(1, page.LoadFromFile(folder.Write("p.txt", "<p>text</p>")));
  EXPECT_FALSE(page.LoadLoss.Any());

  // What was saved is the document afterwards: nothing is lost against it any more.
  ASSERT_EQ(1, document.LoadFromFile(folder.File("u.txt")));
  ASSERT_TRUE(document.ReplaceText("\xB0\xA1??", folder.File("u.txt"), 0));
  EXPECT_FALSE(document.LoadLoss.Any());
}

TEST(LoadFromFile, MaximumBytesAndCodeChoice) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", std::string(1000, 'x')), -1, 100));
  EXPECT_EQ(102, document.TextLength);
  EXPECT_EQ(1000, document.FileSize);

  const std::string ks = "\xB0\xA1\xB3\xAA\r\n";  // 가나
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("k.txt", ks)));
  EXPECT_EQ(0, document.HanCode);
  ASSERT_EQ(1, document.LoadFromFile(folder.File("k.txt"), 1));
  EXPECT_EQ(1, document.HanCode);
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("k.NFO", ks)));
  EXPECT_EQ(2, document.HanCode);
  document.MixMode = true;
  ASSERT_EQ(1, document.LoadFromFile(folder.File("k.txt")));
  EXPECT_EQ(3, document.HanCode);
}

TEST(LoadFromFile, HtmlIsStrippedOnlyForHtmlFilesWithTheSwitchOn) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.HTML", "a<BR>b")));
  EXPECT_EQ(2, document.FileKind);
  EXPECT_EQ("a\n", Line(document, 0));
  EXPECT_EQ("b\n", Line(document, 1));

  ASSERT_EQ(1, document.LoadFromFile(folder.Write("a.txt", "a<BR>b")));
  EXPECT_FALSE(document.ViewHtml);
  EXPECT_EQ("a<BR>b\r\n", Line(document, 0));
}

TEST(SetTextWordWrap, BreaksByColumns) {
  TempFolder folder;
  struct Case {
    std::string bytes;
    int wrap, tab;
    std::vector<std::string> lines;
  } cases[] = {
      // A syllable that would straddle the limit moves whole to the next line.
      {"123456789\xB0\xA1", 10, 4, {"123456789", "\xB0\xA1\r\n", ""}},
      {"1234567890\r\n", 10, 4, {"1234567890", "\r\n", "\r\n", ""}},
      {"123456789\r\n", 10, 4, {"123456789\r", "\n", "\r\n", ""}},
      {"abc\td", 10, 4, {"abc\td\r\n", ""}},
      {"123456789\tx", 10, 4, {"123456789\t", "x\r\n", ""}},  // a tab at column 9 ends the line
      {"ab", 0, 4, {"ab", "\r\n", ""}},                       // at least two columns
  };
  for (const Case& c : cases) {
    TLumDocument document;
    document.WrapCols = c.wrap;
    document.TabSize = c.tab;
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("w.txt", c.bytes)));
    ASSERT_EQ(int(c.lines.size()), document.LineCount) << c.bytes;
    for (int i = 0; i < document.LineCount; ++i) EXPECT_EQ(c.lines[size_t(i)], Line(document, i)) << c.bytes;
  }
}

TEST(SetTextWordWrap, CutsAt512000LinesAndKeepsTheTopText) {
  TempFolder folder;
  std::string many;
  for (int i = 0; i < 600000; ++i) many += "l\n";
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("many.txt", many)));
  EXPECT_EQ(TLumDocument::kMaxLines, document.LineCount);
  EXPECT_TRUE(document.IndexCut);
  EXPECT_EQ(2, document.GetTextLen(document.LineCount - 1));  // measured by the next start
  EXPECT_EQ(16, document.ScrollScale);

  ASSERT_EQ(1, document.LoadFromFile(folder.Write("short.txt", "x")));
  EXPECT_FALSE(document.IndexCut);

  std::string words;
  for (int i = 0; i < 100; ++i) words += "abcdefghij";
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("long.txt", words)));
  document.SetTextWordWrap(10, 4);
  document.TopLine = 37;  // starts at byte 370
  document.SetTextWordWrap(8, 4);
  EXPECT_EQ(46, document.TopLine);  // the line holding byte 370 starts at 368
  EXPECT_EQ(46, document.GetCurLinePos(370));
  EXPECT_EQ(document.LineCount - 1, document.GetCurLinePos(document.TextLength + 5));
}

// The document is cut only when lines past the limit hold text of its own: 512,000 lines end
// in the empty line behind the last line end, which is all the index loses.
TEST(SetTextWordWrap, TheTextIsCutOnlyWhenItsOwnLinesAreLost) {
  TempFolder folder;
  TLumDocument document;
  const struct {
    int lines;
    bool finalLineEnd, cut;
  } cases[] = {{512000, true, false}, {512000, false, false}, {512001, false, true}, {512001, true, true}};
  for (const auto& c : cases) {
    std::string text;
    for (int i = 0; i < c.lines; ++i) text += "l\r\n";
    if (!c.finalLineEnd) text.resize(text.size() - 2);
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("lines.txt", text)));
    EXPECT_EQ(c.cut, document.TextCut()) << c.lines << " lines, final line end " << c.finalLineEnd;
  }
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("short.txt", "x")));
  EXPECT_FALSE(document.TextCut());
}

TEST(SetTextWordWrap, LongLinesAndOddBytes) {
  TempFolder folder;
  TLumDocument document;
  // 100,000 bytes without a line end, syllables and a lead byte at the very end.
  std::string longLine;
  while (longLine.size() < 100000) longLine += "\xB0\xA1x";
  longLine += '\xB0';
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("long.txt", longLine)));
  int total = 0;
  for (int i = 0; i < document.LineCount; ++i) {
    EXPECT_LE(document.GetTextLen(i), document.WrapCols);
    total += document.GetTextLen(i);
  }
  EXPECT_EQ(document.TextLength, total);
  // A lead byte before LF pairs with it: the line goes on.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("lf.txt", "a\xB0\nb")));
  EXPECT_EQ(2, document.LineCount);
}

TEST(Block, StreamAndColumnText) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write(
                   "b.txt", "line0\r\nline1\r\n0123456789\r\nabcdefghijkl\r\n\xB0\xA1\xB0\xA1\xB0\xA1xyz\r\n")));
  // Stream from line 1 offset 2 to line 2 offset 3; a block ending after CR gets its LF.
  document.BlockStart = document.LineStart[2] + 3;
  document.BlockEnd = document.LineStart[1] + 2;
  EXPECT_EQ("ne1\r\n012", document.GetBlockBuffer(0));
  document.BlockEnd = document.LineStart[1] + 6;
  document.BlockStart = document.LineStart[1] + 2;
  EXPECT_EQ("ne1\r\n", document.GetBlockBuffer(0));

  // Column block from (2, 3) to (4, 7): an offset inside a syllable moves past it.
  document.BoxBlock = true;
  document.BlockStart = document.LineStart[2] + 3;
  document.BlockEnd = document.LineStart[4] + 7;
  EXPECT_EQ("3456\r\ndefg\r\n\xB0\xA1x", document.GetBlockBuffer(0));
  // Ending at the start of a line leaves that line out.
  document.BlockEnd = document.LineStart[4];
  document.GetBlockPos();
  EXPECT_EQ(3, document.BlockEndLine);

  document.BoxBlock = false;
  document.BlockStart = 0;
  document.BlockEnd = 7;
  const int before = document.TextLength;
  document.ClearSelection();
  EXPECT_EQ(before - 7, document.TextLength);
  EXPECT_TRUE(document.Modified);
  EXPECT_EQ("line1\r\n", Line(document, 0));
  EXPECT_FALSE(document.HasBlock());
}

// Whole-text blocks (Copy All, a drag to the end) hold the file's bytes and not the line end
// that loading appended.
TEST(Block, TheAppendedLineEndIsNoPartOfABlock) {
  TempFolder folder;
  TLumDocument document;
  for (const std::string file : {"one\r\ntwo\r\n", "one\r\ntwo", "one\r\n\r\n"}) {
    ASSERT_EQ(1, document.LoadFromFile(folder.Write("whole.txt", file)));
    document.BlockStart = 0;
    document.BlockEnd = document.TextLength;
    EXPECT_EQ(file, document.GetBlockBuffer(0));
    document.BlockStart = document.TextLength;  // reversed, from the end
    document.BlockEnd = 4;
    EXPECT_EQ(file.substr(4), document.GetBlockBuffer(0));
    document.BlockStart = document.OwnTextLength();  // only the appended line end
    document.BlockEnd = document.TextLength;
    EXPECT_EQ("", document.GetBlockBuffer(0));
  }
}

TEST(Block, CountsTheCharactersTheTargetCodeHasNoPlaceFor) {
  TempFolder folder;
  TLumDocument document;
  // 가, then two codes of the user-defined area, which Johab lacks.
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("k.txt", "\xB0\xA1\xC9\xA1 \xC9\xA2"), 0));
  document.BlockEnd = document.OwnTextLength();
  long long lost = 0;
  EXPECT_EQ("\x88\x61     ", document.GetBlockBuffer(1, &lost));
  EXPECT_EQ(2, lost);
  lost = 0;
  EXPECT_EQ("\xB0\xA1\xC9\xA1 \xC9\xA2", document.GetBlockBuffer(0, &lost));
  EXPECT_EQ(0, lost);
}

// Real prose saved as a mixed document: every line goes by the code the view reads it in.
TEST(Block, AMixedDocumentConvertsEachLineByItsOwnCode) {
  TempFolder folder;
  int lines = 0, readRight = 0;
  for (const test::TMixedProse& prose : test::AllMixedProse()) {
    TLumDocument document;
    document.WrapCols = 4096;  // one display line a text line
    ASSERT_EQ(1, document.LoadFromFile(folder.Write(prose.Name + ".txt", prose.Mixed)));
    ASSERT_EQ(3, document.HanCode) << prose.Name;
    ASSERT_EQ(int(prose.Utf8.size()), document.LineCount - (prose.Mixed.back() == '\n' ? 1 : 0)) << prose.Name;
    document.BlockEnd = document.OwnTextLength();
    // Mix keeps the bytes.
    EXPECT_EQ(prose.Mixed, document.GetBlockBuffer(3)) << prose.Name;
    const std::vector<std::string> ks = test::SplitLf(document.GetBlockBuffer(0));
    const std::vector<std::string> johab = test::SplitLf(document.GetBlockBuffer(1));
    ASSERT_EQ(prose.Utf8.size(), ks.size());
    ASSERT_EQ(prose.Utf8.size(), johab.size());
    for (size_t i = 0; i < prose.Utf8.size(); ++i, ++lines) {
      const int written = i % 2 == 0 ? 0 : 1;
      const int seen = document.LineCode(int(i));
      if (seen == written) {
        ++readRight;
        EXPECT_EQ(prose.Ks[i], ks[i]) << prose.Name << " line " << i + 1;
        EXPECT_EQ(prose.Johab[i], johab[i]) << prose.Name << " line " << i + 1;
      } else {
        // A line the view takes for the other code is converted as the view shows it.
        std::string asSeen = written == 0 ? prose.Ks[i] : prose.Johab[i];
        const std::string original = asSeen;
        ConvertHanCode(seen, 1 - seen, reinterpret_cast<unsigned char*>(&asSeen[0]));
        EXPECT_EQ(seen == 0 ? original : asSeen, ks[i]) << prose.Name << " line " << i + 1;
        EXPECT_EQ(seen == 1 ? original : asSeen, johab[i]) << prose.Name << " line " << i + 1;
      }
    }
  }
  // Nearly every line of real prose is read right, and then survives both conversions.
  EXPECT_GT(readRight, lines * 97 / 100) << readRight << " of " << lines;
  RecordProperty("LinesReadRight", std::to_string(readRight) + " of " + std::to_string(lines));
}

TEST(Block, ConvertsToTheTargetCode) {
  TempFolder folder;
  TLumDocument document;
  ASSERT_EQ(1, document.LoadFromFile(folder.Write("j.txt", "\x88\x61 x"), 1));  // Johab 가
  document.BlockEnd = document.OwnTextLength();
  EXPECT_EQ("\xB0\xA1 x", document.GetBlockBuffer(0));
  EXPECT_EQ("\x88\x61 x", document.GetBlockBuffer(1));
}

}  // namespace
}  // namespace lumora
