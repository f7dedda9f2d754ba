/*
 * Checks how TLumCaption turns its list into SAMI text and files. The head, body and tail
 * templates are filled in caption by caption, and the OnSaveHead, OnSaveTail and OnSaveBody events
 * may change or watch each part. A saved file must read back into the same list, and Save's result
 * does not depend on whether the write succeeded.
 */
#include <gtest/gtest.h>

#include "caption/lum_caption.h"
#include "caption_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::Ks;

TEST(CaptionSave, WritesTheTemplates) {
  test::TempFolder folder;
  TLumCaption caption;
  caption.Add(1000, Ks("안녕"));
  caption.Add(3000, "");
  const std::string path = folder.File("out.smi");
  EXPECT_EQ(caption.Save(path), 1);
  // The default templates write CRLF lines and one SYNC line per caption, and the empty caption at
  // 3000 is written as "&nbsp;".
  EXPECT_EQ(test::ReadBytes(path), Ks("<SAMI>\r\n<BODY>\r\n<SYNC START=1000><P CLASS=ORVA_KRCC>안녕\r\n"
                                      "<SYNC START=3000><P CLASS=ORVA_KRCC>&nbsp;\r\n</BODY>\r\n</SAMI>\r\n"));
}

TEST(CaptionSave, EventsAndOwnTemplates) {
  TLumCaption caption;
  caption.Add(-5, "neg");
  caption.Add(0, "zero\r\nnext");
  caption.Add(20, "($text)");
  caption.CaptionHead = {"[head]"};
  // Placeholders match in any case, so ($SYNC) and ($sync) both become the time and ($Text) the
  // text. The caption "($text)" comes out unchanged, so inserted text is not searched again.
  caption.CaptionBody = {"($SYNC)|($Text)|($sync)"};
  // With no tail template, the "end" written by OnSaveTail is the whole tail.
  caption.CaptionTail = {};
  std::vector<std::string> bodies;
  caption.OnSaveHead = [](TLumCaption&, std::string& head) { head += "extra\n"; };
  caption.OnSaveTail = [](TLumCaption&, std::string& tail) { tail = "end"; };
  caption.OnSaveBody = [&](TLumCaption&, const std::string& body) { bodies.push_back(body); };
  // Times that are not positive are written as 1; the caption's own line break makes a line.
  EXPECT_EQ(caption.SaveText(), "[head]\r\nextra\r\n1|neg|1\r\n1|zero\r\nnext|1\r\n20|($text)|20\r\nend\r\n");
  // OnSaveBody gets each caption's finished line with its CRLF; the head and tail never reach it.
  EXPECT_EQ(bodies, (std::vector<std::string>{"1|neg|1\r\n", "1|zero\r\nnext|1\r\n", "20|($text)|20\r\n"}));
}

TEST(CaptionSave, RoundTripKeepsEmptyCaptions) {
  test::TempFolder folder;
  TLumCaption caption;
  ASSERT_EQ(caption.Open(test::CaptionFixture("edge_cases.smi")), 1);
  const std::string path = folder.File("again.smi");
  caption.Save(path);
  TLumCaption reread;
  ASSERT_EQ(reread.Open(path), 1);
  EXPECT_EQ(test::Entries(reread.Captions()), test::Entries(caption.Captions()));
  // The caption read from "&nbsp;" in the fixture goes back out as "&nbsp;", so reading it again
  // gives the empty caption.
  EXPECT_NE(test::ReadBytes(path).find("<SYNC START=3000><P CLASS=ORVA_KRCC>&nbsp;\r\n"), std::string::npos);
}

TEST(CaptionSave, WriteErrorIsSwallowed) {
  test::TempFolder folder;
  TLumCaption caption;
  caption.Add(1, "x");
  // The folder does not exist, yet Save still returns 1.
  EXPECT_EQ(caption.Save(folder.File("no/such/folder/out.smi")), 1);
}

}  // namespace
}  // namespace lumora
