/*
 * Exercises StripHtml, which reads HTML bytes up to a given length, stopping early at a NUL, and
 * returns plain text that ends in a newline. The cases cover blanks and line ends, tags that end a
 * line or print a mark, regions that are skipped or shown literally, entity decoding, markup cut
 * off at the end, and the length limit. Strip copies the input into a buffer of exactly its size
 * before each call. ExpectAll runs a list of input and output pairs and labels any failure with
 * the input.
 */
#include "engine/html_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

struct StripCase {
  std::string input;
  std::string expected;
};

// The input lives in a buffer of exactly its size, so a read past the end trips the sanitizer.
std::string Strip(const std::string& input, size_t length) {
  std::vector<unsigned char> bytes(input.begin(), input.end());
  return StripHtml(bytes.data(), length);
}

std::string Strip(const std::string& input) { return Strip(input, input.size()); }

void ExpectAll(const std::vector<StripCase>& cases) {
  for (const StripCase& c : cases) {
    SCOPED_TRACE("input: " + c.input);
    EXPECT_EQ(Strip(c.input), c.expected);
  }
}

// A visible rule is 60 dashes with a line end on each side, 62 bytes in all.
const std::string kRule = "\n" + std::string(60, '-') + "\n";

// Source line ends and tabs vanish, runs of blanks collapse to one, and trailing blanks are
// dropped. White space right after a tag is skipped, so "a<b> c" gives "ac". Even empty input
// yields one newline.
TEST(StripHtmlTest, BlanksAndLineEnds) {
  ExpectAll({
      {"", "\n"},
      {"a<BR>b", "a\nb\n"},
      {"one\ntwo", "onetwo\n"},
      {"a   b", "a b\n"},
      {"a <b>c</b>", "a c\n"},
      {"a<b> c", "ac\n"},
      {"a<b>\r\n\t c", "ac\n"},
      {"x <P>y", "x\n y\n"},
      {"a <HR x>b", "a" + kRule + " b\n"},  // tag output leaves the pending blank alone
      {"a\tb\r\nc", "abc\n"},
      {"a  ", "a\n"},
      {"\xB0\xA1 <b>\xC7\xD1</b>", "\xB0\xA1 \xC7\xD1\n"},
  });
}

// Both <pre> and </pre> emit a line end. Inside them, source line ends survive, while blanks still
// collapse and tabs and carriage returns still vanish.
TEST(StripHtmlTest, PreKeepsLineEndsButCollapsesBlanks) {
  ExpectAll({
      {"<pre>x\n y</pre>", "\nx\n y\n\n"},
      {"<pre>a   b</pre>", "\na b\n\n"},
      {"<PRE>\r\na\tb\r\n</PRE>", "\n\nab\n\n\n"},
      {"<pre> x</pre> y", "\n x\ny\n"},  // white space after a tag is skipped only outside pre
      {"<prefix>a\nb", "\na\nb\n"},      // a prefix test like every other
  });
}

// Tag names match regardless of case and by prefix, so "<dtx>" and "<PARAM x>" end the line just
// as <DT> and <P> do. Most tags keep their effect when attributes follow, but IMG ends the line
// only with ALIGN.
TEST(StripHtmlTest, BlockTagsEndTheLine) {
  for (const char* tag : {"<pre>",
                          "</pre>",
                          "<BR>",
                          "<br>",
                          "<TD>",
                          "<td class=x>",
                          "</DT>",
                          "<DT>",
                          "<dtx>",
                          "</TABLE>",
                          "</th>",
                          "<P>",
                          "<p class=x>",
                          "<PARAM x>",
                          "<DL>",
                          "<UL>",
                          "</ul>",
                          "</DIV>",
                          "</HEAD>",
                          "<TITLE>",
                          "</TITLE>",
                          "</BODY>",
                          "<IMG ALIGN=left src=x>",
                          "<BLOCKQUOTE>",
                          "<blockquote cite=x>",
                          "</blockquote>",
                          "</H1>",
                          "<h2 id=x>"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Strip(std::string("a") + tag + "b"), "a\nb\n");
  }
}

// These cases pin down where matching stops. A tab after TD, a slash or a blank after br, or a
// name that merely begins the same way, such as TDX or XMPX, leaves the tag with no effect.
TEST(StripHtmlTest, OtherTagsVanish) {
  for (const char* tag : {"<TDX>", "<TD\tx>", "<TH>", "<TABLE>", "<DIV>", "<HEAD>", "<HR>", "<H>", "</HX>", "<br/>",
                          "<br >", "<IMG SRC=x>", "<b>", "</P>", "<dd>", "<center >", "<XMPX>", "<unknown a=b>"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Strip(std::string("a") + tag + "b"), "ab\n");
  }
}

// A bare <HR> prints nothing, while one with attributes prints the rule. CENTER gives three tabs.
// Each LI opens a line that begins with ". ", and by prefix "<LINK" counts as LI.
TEST(StripHtmlTest, VisibleMarks) {
  ExpectAll({
      {"<HR>", "\n"},
      {"<HR width=50%>", kRule + "\n"},
      {"<hr size=1>x", kRule + "x\n"},
      {"a<CENTER>b", "a\t\t\tb\n"},
      {"x<LI>one<LI>two", "x\n\n. one\n\n. two\n"},
      {"<UL><LI>a", "\n\n. a\n"},
      {"<LI>a", "\n. a\n"},
      {"<li>a <li>b", "\n. a\n\n.  b\n"},  // the blank before the tag opens the next line
      {"<LINK rel=x>", "\n. \n"},
  });
  // The 60 dashes, the two line ends around them and the closing newline make 63 bytes.
  EXPECT_EQ(Strip("<HR width=50%>").size(), 62u + 1u);
}

// A comment ends at the first '>' after two dashes, and script and style run up to their closing
// tag. An unclosed script swallows the rest of the input. XMP shows tags literally while still
// dropping tabs and decoding entities.
TEST(StripHtmlTest, SkippedRegions) {
  ExpectAll({
      {"x<!-- a - b -->y", "xy\n"},
      {"x<!-- a -->y", "xy\n"},
      {"x<!-->y", "xy\n"},
      {"x<!-- a -> b -->y", "xb -->y\n"},              // ends at the first '>' after two dashes
      {"a<script>if (a<b) x();</script> b", "a b\n"},  // no white-space skip after a script
      {"a<Script type=x>x</SCRIPT>b", "ab\n"},
      {"a<script>x</scrip>b<//script>c", "a\n"},
      {"a<STYLE>p{color:red}</STYLE> x", "ax\n"},
      {"<style type=x>a>b</style>c", "bc\n"},
      {"<XMP><b>\t1</b></XMP>", "<b>1</b>\n"},
      {"<XMP>a b</XMP>", "a b\n"},
      {"<xmp>a  b\nc &lt;</xmp> <i>d", "a  b\nc <d\n"},
      {"<XMP> <b>", "<b>\n"},
      {"<XMP><!--x--></XMP>y", "<!--x-->y\n"},
  });
}

// Each entity name matches only in its listed spelling, so &Alpha; decodes but &ALPHA; stays
// literal. &nbsp becomes a blank even without its semicolon, and several in a row do not collapse.
// Unknown names and a bare & pass through unchanged.
TEST(StripHtmlTest, EntityTables) {
  ExpectAll({
      {"&lt;b&gt; &amp; x", "<b>&x\n"},
      {"a &lt;b", "a <b\n"},
      {"&quot;&AMP;&Gt;", "\"&>\n"},
      {"&Alpha;", "\xA5\xC1\n"},
      {"&ALPHA;", "&ALPHA;\n"},
      {"&alpha;&beta;&gamma;&delta;&pi;", "abgdp\n"},
      {"&Pi;&PI;", "\xA5\xD0&PI;\n"},
      {"&rArr;", "\xA2\xA1\n"},
      {"&rarr;&RARR;&Rarr;", "\xA1\xE6\xA1\xE6\xA1\xE6\n"},
      {"&hArr;&HArr;", "\xA2\xA2\xA1\xEA\n"},
      {"&COPY;&there4;&permil;", "\xA8\xCF\xA1\xC5\xA2\xB6\n"},
      {"&sub;&sube;", "\xA1\xF8\xA1\xF6\n"},
      {"&prime;&Prime;&PRIME;", "\xA1\xC7\xA1\xC8&PRIME;\n"},
      {"&OElig;&oelig;&oElig;", "\xA8\xAB\xA9\xAB&oElig;\n"},
      {"&Omega;&omega;", "\xA5\xD8\xA5\xF8\n"},
      {"a&nbsp;b", "a b\n"},
      {"a&nbspb", "a b\n"},
      {"&NBSPx", " x\n"},
      {"&nbsp &nbsp;x", "   x\n"},
      {"a&unknown;b AT&T &lt", "a&unknown;b AT&T &lt\n"},
      {"<XMP>&amp; x", "&x\n"},
  });
}

// Markup cut off by the end of the input is dropped, while a cut entity stays as text. Even so, a
// cut <LI or <pre still emits its marks.
TEST(StripHtmlTest, UnfinishedMarkupAtTheEnd) {
  ExpectAll({
      {"<", "\n"},        {"a<", "a\n"},        {"a<b", "a\n"},   {"&", "&\n"},      {"a&", "a&\n"},
      {"&nbs", "&nbs\n"}, {"&rArr", "&rArr\n"}, {"<!", "\n"},     {"<!-", "\n"},     {"<!--", "\n"},
      {"<!-- x -", "\n"}, {"<!-- x --", "\n"},  {"<scr", "\n"},   {"<script", "\n"}, {"a<script></scrip", "a\n"},
      {"<XMP", "\n"},     {"<XMP>", "\n"},      {"</XMP>", "\n"}, {"<style", "\n"},  {"<style>x", "\n"},
      {"<TD", "\n"},      {"<H", "\n"},         {"</H", "\n"},    {"<HR", "\n"},     {"<LI", "\n. \n"},
      {"<pre", "\n\n"},   {"<IMG ALIG", "\n"},
  });
}

// A limit that cuts a tag or an entity acts like the end of the input. A NUL ends the input even
// before the length, and a null buffer of length 0 still gives a newline.
TEST(StripHtmlTest, StopsAtLengthOrNul) {
  EXPECT_EQ(Strip("ab<BR>cd", 4), "ab\n");
  EXPECT_EQ(Strip("&amp;", 4), "&amp\n");
  EXPECT_EQ(Strip("&nbsp", 4), "&nbs\n");
  EXPECT_EQ(Strip("<TD>", 3), "\n");
  EXPECT_EQ(Strip("<HR x>", 3), "\n");
  EXPECT_EQ(Strip("a<script>x</script>", 18), "a\n");
  EXPECT_EQ(Strip(std::string("a\0<BR>b", 7)), "a\n");
  EXPECT_EQ(Strip(std::string("<script>x\0</script>y", 20)), "\n");
  EXPECT_EQ(StripHtml(nullptr, 0), "\n");
}

}  // namespace
}  // namespace lumora
