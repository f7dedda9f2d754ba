/*
 * Exercises TLumCaption's editing. Add, Edit and Delete consult the OnAdd, OnEdit and OnDelete
 * handlers, which can see and change the time and text or refuse through their last flag. Captions
 * are kept under time keys that are zero-filled to nine characters and ordered as text. AppendList
 * and InsertList take a TTarnHash built by List and shift its times so the list lands after the
 * last caption or after a given one. Other tests cover line-break encoding and tag stripping.
 */
#include <gtest/gtest.h>

#include "caption/lum_caption.h"
#include "caption_test_support.h"

namespace lumora {
namespace {

using test::Entries;
using test::Ks;
using test::TEntries;

// Records one OnAdd call: the message, plus the time and text as the handler received them.
struct TAddCall {
  std::string message, time, caption;
};

TEST(CaptionAdd, AsksBeforeOverwriting) {
  TLumCaption caption;
  std::vector<TAddCall> calls;
  bool allow = true;
  // The first add gets an empty message and a repeated time gets the overwrite question. Setting
  // mayChange to false makes Add return 0.
  caption.OnAdd = [&](TLumCaption&, const std::string& message, std::string& time, std::string& text, bool& mayChange) {
    calls.push_back({message, time, text});
    mayChange = allow;
  };
  // "0100" and 100 name the same time, so the next Add lands on an occupied time.
  EXPECT_EQ(caption.Add("0100", "first"), 1);
  EXPECT_EQ(caption.Add(100, "second"), 1);
  allow = false;
  // When refused, the entry keeps "second", as the Get calls below confirm.
  EXPECT_EQ(caption.Add(100, "third"), 0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].message, "");
  EXPECT_EQ(calls[0].time, "100") << "the time reaches the handler as its decimal text";
  EXPECT_EQ(calls[1].message, "같은 싱크가 존재합니다.\n덮어쓰겠습니까?");
  EXPECT_EQ(caption.Get(100), "second");
  EXPECT_EQ(caption.Get("100"), "second");
  EXPECT_EQ(caption.IndexOf(100), 0);
  EXPECT_EQ(caption.IndexOf(101), -1);
  EXPECT_EQ(caption.Get(101), "");
}

TEST(CaptionAdd, HandlerMayChangeTimeAndText) {
  TLumCaption caption;
  caption.OnAdd = [](TLumCaption&, const std::string&, std::string& time, std::string& text, bool&) {
    // "+0700" is read as 700, so the entry lands at 700 instead of 5.
    time = "+0700";
    text += "!";
  };
  EXPECT_EQ(caption.Add(5, "hi"), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{700, "hi!"}}));
  caption.OnAdd = [](TLumCaption&, const std::string&, std::string& time, std::string&, bool&) { time = "later"; };
  EXPECT_EQ(caption.Add(6, "x"), 0) << "a time the handler leaves unreadable";
}

TEST(CaptionAdd, RefusesTimesThatAreNotNumbers) {
  TLumCaption caption;
  // Each of these fails: empty text, letters, a sign inside the digits, trailing letters, values
  // one past the int range and a leading space.
  for (const char* time : {"", "abc", "1-0", "12a", "2147483648", "-2147483649", " 5"})
    EXPECT_EQ(caption.Add(time, "x"), 0) << time;
  EXPECT_EQ(caption.Add("-2147483648", "lowest"), 1);
  EXPECT_EQ(caption.Add("2147483647", "highest"), 1);
  EXPECT_EQ(caption.Add(-5, "negative"), 1);
  EXPECT_EQ(caption.Add(0, "zero"), 1);
  EXPECT_EQ(caption.Add(40, "forty"), 1);
  // The '0' fill puts every negative time before zero.
  EXPECT_EQ(test::KeysOf(caption.Captions()),
            (std::vector<std::string>{"-2147483648", "0000000-5", "000000000", "000000040", "2147483647"}));
}

TEST(CaptionEdit, MovesTheEntry) {
  TLumCaption caption;
  caption.Add(1000, "a");
  caption.Add(2000, "b");
  // The entry leaves 1000 and reappears at 1500 with its new text.
  EXPECT_EQ(caption.Edit(1000, 1500, "A"), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1500, "A"}, {2000, "b"}}));
  EXPECT_EQ(caption.Edit(1500, 1500, "AA"), 1) << "same time: the text changes";
  EXPECT_EQ(caption.Get(1500), "AA");
  // "x" is not a time, so nothing changes.
  EXPECT_EQ(caption.Edit("x", "1", "y"), 0);
}

TEST(CaptionEdit, OntoAnOccupiedTimeAsksFirst) {
  TLumCaption caption;
  caption.Add(1000, "a");
  caption.Add(2000, "b");
  std::vector<std::string> seen;
  bool allow = false;
  caption.OnEdit = [&](TLumCaption&, const std::string& message, std::string& oldTime, std::string& newTime,
                       std::string& text, bool& mayChange) {
    seen = {message, oldTime, newTime, text};
    mayChange = allow;
  };
  // Moving onto 2000, which holds "b", gives the handler an empty message and the three values as
  // text. The refusal leaves both entries in place.
  EXPECT_EQ(caption.Edit(1000, 2000, "merged"), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "1000", "2000", "merged"}));
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1000, "a"}, {2000, "b"}}));
  allow = true;
  // Once allowed, the move replaces "b" and empties 1000.
  EXPECT_EQ(caption.Edit(1000, 2000, "merged"), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{2000, "merged"}}));
}

TEST(CaptionDelete, RemovesAfterAsking) {
  TLumCaption caption;
  caption.Add(1000, "a");
  caption.Add(2000, "b");
  int asked = 0;
  bool allow = false;
  caption.OnDelete = [&](TLumCaption&, const std::string&, bool& mayDelete) {
    ++asked;
    mayDelete = allow;
  };
  // A refusal makes Delete return 0. Later, the absent time 3000 returns 1 without asking, which
  // is why the handler runs only twice.
  EXPECT_EQ(caption.Delete(1000), 0);
  allow = true;
  EXPECT_EQ(caption.Delete("1000"), 1);
  EXPECT_EQ(caption.Delete(3000), 1) << "an absent time";
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{2000, "b"}}));
  caption.Clear();
  EXPECT_EQ(caption.Captions().Count(), 0);
}

TEST(CaptionText, EncodeAndDecode) {
  // Each CR LF, LF or lone CR becomes <BR>. Decoding turns <br> and <P> in either case into a
  // newline and drops the raw CR LF.
  EXPECT_EQ(TLumCaption::EncodeCaption("a\r\nb\nc\r"), "a<BR>b<BR>c");
  EXPECT_EQ(TLumCaption::DecodeCaption("a\r\n<br>b<P>c<p>"), "a\nb\nc\n");
}

TEST(CaptionTagStrip, KeepsTheLineBreaks) {
  TLumCaption caption;
  // TagStrip removes the FONT and i tags, writes <br> as <BR>, and leaves a lone "<" with no
  // closing tag in place.
  caption.Add(1000, Ks("<FONT COLOR=red>빨강</FONT><BR>다음"));
  caption.Add(2000, "plain < text");
  caption.Add(3000, "<i>x</i><br>y");
  caption.TagStrip();
  EXPECT_EQ(Entries(caption.Captions()),
            (TEntries{{1000, Ks("빨강<BR>다음")}, {2000, "plain < text"}, {3000, "x<BR>y"}}));
}

// Builds a caption list keyed by GetSyncWidth of each time, the same key form that captions use.
TTarnHash List(const TEntries& entries) {
  TTarnHash list(100);
  for (const auto& entry : entries) list.SetValue(TLumCaption::GetSyncWidth(int(entry.first)), entry.second);
  return list;
}

TEST(CaptionAppendList, GoesAfterTheLastCaption) {
  TLumCaption caption;
  caption.Add(1000, "a");
  caption.Add(9000, "b");
  // With 9000 as the last time, 500 and 1500 land at 9500 and 10500. The next list, which starts
  // at 0, ends with f at 12500, and "a" at 1000 stays.
  EXPECT_EQ(caption.AppendList(List({{500, "c"}, {1500, "d"}})), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1000, "a"}, {9000, "b"}, {9500, "c"}, {10500, "d"}}));
  // A list that starts at 0 still lands after the last caption, not among the first ones.
  EXPECT_EQ(caption.AppendList(List({{0, "e"}, {1000, "f"}})), 1);
  EXPECT_EQ(Entries(caption.Captions()).back(), (std::pair<long long, std::string>{12500, "f"}));
  EXPECT_EQ(caption.Get(1000), "a");

  EXPECT_EQ(caption.AppendList(List({})), 0);
  // An empty list, or one whose only text is empty, adds nothing and returns 0.
  EXPECT_EQ(caption.AppendList(List({{100, ""}})), 0);
  TLumCaption empty;
  EXPECT_EQ(empty.AppendList(List({{100, "x"}})), 1);
  EXPECT_EQ(Entries(empty.Captions()), (TEntries{{100, "x"}}));
}

TEST(CaptionAppendList, OfItself) {
  TLumCaption caption;
  caption.Add(1000, "a");
  caption.Add(2000, "b");
  // Appending a caption to itself adds each of its two entries once, shifted past the last one.
  EXPECT_EQ(caption.AppendList(caption), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1000, "a"}, {2000, "b"}, {3000, "a"}, {4000, "b"}}));
}

TEST(CaptionInsertList, MovesEveryLaterCaption) {
  TLumCaption caption;
  // Each text is its own time, so the moves below show which entry went where.
  for (int time : {1000, 2000, 3000, 4000, 5000}) caption.Add(time, std::to_string(time));
  EXPECT_EQ(caption.InsertList(2000, List({{0, "x"}, {500, "y"}})), 1);
  // Inserted at 3000 and 3500; 3000, 4000 and 5000 move by 3500 - 3000 + 1000.
  EXPECT_EQ(
      Entries(caption.Captions()),
      (TEntries{
          {1000, "1000"}, {2000, "2000"}, {3000, "x"}, {3500, "y"}, {4500, "3000"}, {5500, "4000"}, {6500, "5000"}}));
}

TEST(CaptionInsertList, KeepsTimesThatAlreadyFit) {
  TLumCaption caption;
  for (int time : {1000, 2000, 9000}) caption.Add(time, std::to_string(time));
  // 2500 already falls between 2000 and 9000, so it keeps its time and nothing later moves.
  EXPECT_EQ(caption.InsertList(2000, List({{2500, "x"}})), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{1000, "1000"}, {2000, "2000"}, {2500, "x"}, {9000, "9000"}}));
}

TEST(CaptionInsertList, NegativeAbsentTimeInsertsAtTheStart) {
  TLumCaption caption;
  for (int time : {1000, 2000}) caption.Add(time, std::to_string(time));
  // -1 is absent and negative, so the list goes first. Its 0 and 1500 stay, and 1000 and 2000
  // shift by 1500 to 2500 and 3500.
  EXPECT_EQ(caption.InsertList(-1, List({{0, "x"}, {1500, "y"}})), 1);
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{0, "x"}, {1500, "y"}, {2500, "1000"}, {3500, "2000"}}));
}

TEST(CaptionInsertList, FallsBackToAppend) {
  TLumCaption caption;
  for (int time : {1000, 2000}) caption.Add(time, std::to_string(time));
  // 1500 holds no caption, so the list is appended instead: 100 past the last time, 2000, gives
  // 2100.
  EXPECT_EQ(caption.InsertList(1500, List({{100, "x"}})), 1) << "an absent time";
  EXPECT_EQ(Entries(caption.Captions()).back(), (std::pair<long long, std::string>{2100, "x"}));
  // An empty list, or a time that is not a number, inserts nothing.
  EXPECT_EQ(caption.InsertList(1000, List({})), 0);
  EXPECT_EQ(caption.InsertList("abc", List({{1, "x"}})), 0);
}

}  // namespace
}  // namespace lumora
