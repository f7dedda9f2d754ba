#include <gtest/gtest.h>

#include <filesystem>

#include "caption/caption_file.h"
#include "caption/caption_text.h"
#include "caption/lum_caption.h"
#include "caption_test_support.h"
#include "support/files.h"

namespace lumora {
namespace {

using test::CaptionFixture;
using test::Entries;
using test::Ks;
using test::TEntries;

TEST(CaptionOpen, SamiEdgeCases) {
  TLumCaption caption;
  std::string info;
  caption.OnReadInfo = [&](TLumCaption&, const std::string& text) { info = text; };
  const std::string path = CaptionFixture("edge_cases.smi");
  ASSERT_EQ(caption.Open(path), 1);
  EXPECT_EQ(caption.CaptionType(), ectCaption);
  EXPECT_EQ(caption.OpenedFile(), path);
  EXPECT_EQ(info, Ks("<!--\r\nP { margin-left: 8pt; }\r\n.KRCC { Name: 한국어; lang: ko-KR; }\r\n-->"));
  const TEntries expected = {
      {1, Ks("음수")},                 // a negative time
      {1000, Ks("첫 줄<BR>둘째 줄")},  // tags in capitals, paragraph tag gone
      {2000, Ks("처음")},              // the first of two at one time
      {3000, ""},                      // &nbsp;
      {4000, Ks(">COLOR=red>빨강")},   // an unclosed FONT tag
      {5000, Ks("<FONT COLOR=blue>파랑</FONT>")},
      {6000, Ks("여러줄")},  // its own line breaks dropped
  };
  EXPECT_EQ(Entries(caption.Captions()), expected);
  EXPECT_EQ(caption.Captions().Capacity(), 9 + 20480) << "the body's lines and room for edits";
}

TEST(CaptionOpen, PlainTextLinesTakeAddStepTimes) {
  TLumCaption caption;
  ASSERT_EQ(caption.Open(CaptionFixture("three_lines.txt")), 1);
  EXPECT_EQ(caption.CaptionType(), ectText);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1000, Ks("하나")}, {2000, Ks("둘")}, {3000, Ks("셋")}}));

  caption.AddStep = 250;
  caption.OpenText("one\r\n\r\ntwo\rthree\n");
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{250, "one"}, {500, "two"}, {750, "three"}}));
}

TEST(CaptionOpen, EventsInOrder) {
  TLumCaption caption;
  std::vector<std::string> events;
  auto note = [&](const char* name) {
    return [&events, name](TLumCaption& sender, int a, int b) {
      events.push_back(std::string(name) + " " + std::to_string(a) + "/" + std::to_string(b) +
                       (sender.Reading() ? " reading" : ""));
    };
  };
  caption.OnReadBegin = note("begin");
  caption.OnRead = note("read");
  caption.OnReadEnd = note("end");
  caption.OnChange = [&](TLumCaption&, int time, const std::string& text) {
    events.push_back("change " + std::to_string(time) + " " + text);
  };
  caption.OnAdd = [&](TLumCaption&, const std::string&, std::string&, std::string&, bool&) { events.push_back("add"); };

  std::string text = "<SAMI><BODY>";
  for (int i = 1; i <= 101; ++i) text += "\n<SYNC Start=" + std::to_string(i) + "0><P Class=X>c" + std::to_string(i);
  text += "\n<SYNC Start=10><P Class=X>again</BODY>";
  caption.OpenText(text);
  EXPECT_FALSE(caption.Reading());
  // The body's lines: an empty one before the first SYNC, 101 captions and the repeated time.
  ASSERT_EQ(events.size(), 105u);
  EXPECT_EQ(events[0], "begin 0/103 reading");
  EXPECT_EQ(events[1], "read 1/103 reading");
  EXPECT_EQ(events[2], "change 10 c1");
  EXPECT_EQ(events[100], "change 990 c99");
  EXPECT_EQ(events[101], "read 101/103 reading");
  EXPECT_EQ(events[102], "change 1000 c100");
  EXPECT_EQ(events[103], "change 1010 c101");
  EXPECT_EQ(events[104], "end 0/103 reading") << "no OnAdd and no change for the repeated time";
  EXPECT_EQ(caption.Get(10), "c1");
}

TEST(CaptionOpen, MissingOrBinaryFilesFireNothing) {
  test::TempFolder folder;
  TLumCaption caption;
  caption.Add(5, "kept");
  int events = 0;
  caption.OnErrorOpen = [&](TLumCaption&, const std::string&) { ++events; };
  caption.OnReadEnd = [&](TLumCaption&, int, int) { ++events; };
  EXPECT_EQ(caption.Open(folder.File("missing.smi")), 0);
  EXPECT_EQ(caption.Open(folder.Write("binary.smi", std::string("<SAMI>\0", 7))), 0);
  EXPECT_EQ(caption.Open(folder.Path()), 0);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(caption.Get(5), "kept");
  EXPECT_EQ(caption.OpenedFile(), "");
}

TEST(CaptionOpen, FileOfAbsurdSizeIsRefused) {
  test::TempFolder folder;
  // Text in the first 2,047 bytes, so that only its size stands in the way.
  const std::string path = folder.Write("huge.smi", "<SAMI><BODY><SYNC Start=1>" + std::string(2047, 'x'));
  std::filesystem::resize_file(path, kMaxCaptionFileBytes + 1);
  TLumCaption caption;
  caption.Add(5, "kept");
  std::string message;
  caption.OnErrorOpen = [&](TLumCaption&, const std::string& text) { message = text; };
  EXPECT_EQ(caption.Open(path), 1);
  EXPECT_EQ(message, "huge.smi 파일을 읽을 수 없습니다.");
  EXPECT_EQ(caption.Get(5), "kept");
  EXPECT_EQ(caption.OpenedFile(), "");
}

TEST(CaptionOpen, UnclosedTags) {
  TLumCaption caption;
  ASSERT_EQ(caption.Open(CaptionFixture("unclosed_tags.smi")), 1);
  // "<P Class=KRCC" runs to the next '>' and takes the SYNC tag of 200 with it; a SYNC tag
  // without '>' is a caption of its own at time 1.
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1, "<SYNC Start=400"},
                                                   {100, Ks("열림>>COLOR=red>닫힘 없음")},
                                                   {300, Ks("주석 <!-- 닫히지 않음")},
                                                   {500, "<SCRIPT>x"}}));
  // Players read a body that is never closed to the end of the file.
  ASSERT_EQ(caption.Open(CaptionFixture("body_never_closed.smi")), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{100, Ks("하나")}, {200, Ks("둘")}}));
}

TEST(CaptionOpen, OddTimes) {
  TLumCaption caption;
  ASSERT_EQ(caption.Open(CaptionFixture("odd_times.smi")), 1);
  // Past the 32-bit range or not a number: left out. "0" and an empty time become 1, and
  // the first caption at 1 stays.
  EXPECT_EQ(caption.Captions().Count(), 4);
  EXPECT_EQ(caption.Get(0), "double zero");
  EXPECT_EQ(caption.Get(1), "zero");
  EXPECT_EQ(caption.Get(999999999), "nine nines");
  EXPECT_EQ(caption.Get(2147483647), "last int");
}

TEST(CaptionOpen, FortyThousandCaptionsFillTheList) {
  // Every paragraph tag different: removing them is one walk over the file.
  std::string text = "<SAMI><BODY>\r\n";
  for (int i = 1; i <= 40000; ++i)
    text += "<SYNC Start=" + std::to_string(i * 10) + "><P Class=KRCC id=" + std::to_string(i) + ">c\r\n";
  text += "</BODY></SAMI>\r\n";
  TLumCaption caption;
  int changes = 0;
  caption.OnChange = [&](TLumCaption&, int, const std::string&) { ++changes; };
  caption.OpenText(text);
  EXPECT_EQ(caption.Captions().Count(), 32767);
  EXPECT_EQ(changes, 32767) << "a caption the full list refuses is not reported";
  EXPECT_EQ(test::KeysOf(caption.Captions()).back(), "000327670");
  EXPECT_EQ(caption.Add(5, "no room"), 0);
}

TEST(RemoveBlocks, RemovesEveryBlockAndOnesAJoinCloses) {
  EXPECT_EQ("xy", RemoveBlocks("x<P a>y<p b>", "<P ", ">", ""));
  EXPECT_EQ("x", RemoveBlocks("<<P a>P b>x", "<P ", ">", ""));
  EXPECT_EQ("a<P b", RemoveBlocks("a<P b", "<P ", ">", ""));  // never closed: kept
  EXPECT_EQ("[][]", RemoveBlocks("<a><b>", "<", ">", "[]"));
}

}  // namespace
}  // namespace lumora
