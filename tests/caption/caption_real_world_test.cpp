// SAMI files as they are found: the same captions written the way players accept them must
// give the same list as the well-formed file. The captions are real Korean prose in KS.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "caption/lum_caption.h"
#include "engine/unicode_text.h"
#include "caption_test_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora {
namespace {

using test::Entries;
using test::TEntries;

// The first lines of a Korean catalogue that make plain captions (no markup characters,
// no blanks at either end), in KS.
std::vector<std::string> ProseCaptions(size_t count) {
  std::ifstream file(std::string(LUMORA_TEST_DATA) + "/prose/ko-PackageKit.txt");
  lumora_test::TIconv toKs("CP949", "UTF-8");
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < count && std::getline(file, line)) {
    if (line.empty() || line.find_first_of("<>&\t") != std::string::npos || line.front() == ' ' || line.back() == ' ')
      continue;
    lines.push_back(toKs.Convert(line));
  }
  return lines;
}

// A SAMI file of the captions, 1500 ms apart from 1000; `sync` writes one caption's tag and
// text, `between` goes between two captions.
std::string Sami(const std::vector<std::string>& captions, const std::string& head, const std::string& tail,
                 const std::function<std::string(int time, const std::string&)>& sync, const std::string& between) {
  std::string text = head;
  for (size_t i = 0; i < captions.size(); ++i) text += (i ? between : "") + sync(int(1000 + 1500 * i), captions[i]);
  return text + tail;
}

TEST(CaptionRealWorld, PlayerFormsGiveTheCaptionsOfTheWellFormedFile) {
  const std::vector<std::string> captions = ProseCaptions(40);
  ASSERT_EQ(captions.size(), 40u);
  TEntries expected;
  for (size_t i = 0; i < captions.size(); ++i) expected.emplace_back(1000 + 1500 * i, captions[i]);

  const std::string head = "<SAMI>\r\n<HEAD>\r\n<TITLE>prose</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
  const std::string tail = "\r\n</BODY>\r\n</SAMI>\r\n";
  auto plain = [](int time, const std::string& text) {
    return "<SYNC Start=" + std::to_string(time) + "><P Class=KRCC>" + text;
  };
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"well-formed", Sami(captions, head, tail, plain, "\r\n")},
      {"no closing body tag", Sami(captions, head, "\r\n</SAMI>\r\n", plain, "\r\n")},
      {"no body tags", Sami(captions, "<SAMI>\r\n<HEAD><TITLE>prose</TITLE></HEAD>\r\n", "\r\n</SAMI>", plain, "\r\n")},
      {"every SYNC on one line", Sami(captions, "<SAMI><BODY>", "</BODY></SAMI>", plain, "")},
      {"indented by blanks", Sami(captions, head, tail, plain, "\r\n    ")},
      {"indented by tabs", Sami(captions, head, tail, plain, "\n\t\t")},
      {"quoted Start and an End", Sami(
                                      captions, head, tail,
                                      [](int time, const std::string& text) {
                                        return "<SYNC Start=\"" + std::to_string(time) + "\" End=\"" +
                                               std::to_string(time + 1400) + "\"><P Class=\"KRCC\">" + text;
                                      },
                                      "\r\n")},
      {"Start after another attribute", Sami(
                                            captions, head, tail,
                                            [](int time, const std::string& text) {
                                              return "<SYNC ID=7 start = '" + std::to_string(time) +
                                                     "'><P Class=KRCC>" + text;
                                            },
                                            "\r\n")},
  };
  for (const auto& c : cases) {
    TLumCaption caption;
    caption.OpenText(c.file);
    EXPECT_EQ(caption.CaptionType(), ectCaption) << c.name;
    EXPECT_EQ(Entries(caption.Captions()), expected) << c.name;
  }
}

TEST(CaptionRealWorld, SeveralSyncTagsOnALineKeepTheirOwnTimes) {
  TLumCaption caption;
  caption.OpenText(
      "<SAMI><BODY>\r\n<SYNC Start=10><P Class=X>one<SYNC Start=20><P Class=X>&nbsp;"
      "<SYNC Start=30><P Class=X>three<br>\r\nmore\r\n\t<SYNC Start=40><P Class=X>four\r\n</BODY></SAMI>");
  EXPECT_EQ(Entries(caption.Captions()), (TEntries{{10, "one"}, {20, ""}, {30, "three<BR>more"}, {40, "four"}}));
}

// Most SAMI files written today are UTF-8 or UTF-16: they are read as the viewer reads such
// files, and saving writes them back in their own form, the mark included.
TEST(CaptionRealWorld, UnicodeFilesAreReadAndSavedInTheirOwnForm) {
  const std::vector<std::string> captions = ProseCaptions(40);
  TEntries expected;
  for (size_t i = 0; i < captions.size(); ++i) expected.emplace_back(1000 + 1500 * i, captions[i]);
  auto plain = [](int time, const std::string& text) {
    return "<SYNC Start=" + std::to_string(time) + "><P Class=KRCC>" + text;
  };
  const std::string ks = Sami(captions, "<SAMI>\r\n<BODY>\r\n", "\r\n</BODY>\r\n</SAMI>\r\n", plain, "\r\n");
  const struct {
    const char* code;
    std::string mark;
    int encoding;
  } forms[] = {
      {"UTF-8", "", teUtf8},
      {"UTF-8", "\xEF\xBB\xBF", teUtf8},
      {"UTF-16LE", "\xFF\xFE", teUtf16Le},
      {"UTF-16BE", "\xFE\xFF", teUtf16Be},
      {"UTF-16LE", "", teUtf16Le},
  };
  test::TempFolder folder;
  for (const auto& form : forms) {
    SCOPED_TRACE(std::string(form.code) + (form.mark.empty() ? "" : " with its mark"));
    lumora_test::TIconv fromKs(form.code, "CP949");
    const std::string path = folder.Write("captions.smi", form.mark + fromKs.Convert(ks));
    TLumCaption caption;
    ASSERT_EQ(caption.Open(path), 1);
    EXPECT_EQ(caption.FileEncoding(), form.encoding);
    EXPECT_EQ(Entries(caption.Captions()), expected);

    caption.Save(path);
    EXPECT_EQ(test::ReadBytes(path), form.mark + fromKs.Convert(caption.SaveText()));
  }
  // A KS file stays KS bytes.
  const std::string path = folder.Write("ks.smi", ks);
  TLumCaption caption;
  ASSERT_EQ(caption.Open(path), 1);
  EXPECT_EQ(caption.FileEncoding(), teLegacy);
  EXPECT_EQ(Entries(caption.Captions()), expected);
  caption.Save(path);
  EXPECT_EQ(test::ReadBytes(path), caption.SaveText());
}

}  // namespace
}  // namespace lumora
