// Building the title list of a capture of 512,000 lines: one heading every eight lines,
// the built-in rules and two user list types. Target: under 100 ms. Then the worst case of the
// user's list types (below).
// Arg 0: every post has the same title, so all but the first are dropped as repeats and
// the whole capture is scanned (the worst case). Arg 1: numbered titles; the scan stops
// at 2,000 titles.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/lum_document.h"
#include "reading/list_types.h"
#include "reading/title_list.h"

namespace {

// Eight lines per post; the rules meet every kind of line (short, blank, long, headings).
std::string Capture(int lines, bool numbered) {
  static const char* const post[8] = {
      "No.0001 Title      : \xC3\xB9 \xB9\xF8\xC2\xB0 \xB0\xD4\xBD\xC3\xB9\xB0",  // title line
      "",
      "\xB0\xD4 \xBD\xC3 \xC0\xDA : \xC8\xAB\xB1\xE6\xB5\xBF   1999/01/02 12:00  read 17",  // 게 시 자 :
      "    ",
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt.",
      "\xC7\xD1\xB1\xDB \xBA\xBB\xB9\xAE \xC1\xD9\xC0\xD4\xB4\xCF\xB4\xD9. \xB1\xD7\xB8\xAE\xB0\xED \xB4\xF5.",
      "  12  list entry with a colon          :                     listed in a line of 70 bytes",
      "-- end of post --",
  };
  std::string text;
  text.reserve(size_t(lines) * 60);
  for (int i = 0; i < lines; ++i) {
    text += post[i % 8];
    if (numbered && i % 8 == 0) text += std::to_string(i);
    text += "\r\n";
  }
  return text;
}

void BM_BuildTitleList(benchmark::State& state) {
  lumora::TLumDocument document;
  document.ReplaceText(Capture(lumora::TLumDocument::kMaxLines - 1, state.range(0) != 0), "capture.txt", 0);
  lumora::TListTables tables;
  lumora::TListType type;
  type.UseList = 1;
  lumora::SetPatternText(type.Patterns[0], 0, "Re: ");
  lumora::AddListType(tables[lumora::ltBoard], type);
  type.Patterns[0].Anywhere = 1;
  lumora::SetPatternText(type.Patterns[0], 10, "page");
  lumora::AddListType(tables[lumora::ltMail], type);
  size_t titles = 0;
  for (auto _ : state) {
    const lumora::TTitleList list = lumora::BuildTitleList(document, tables, false);
    titles = list.Entries.size();
    benchmark::DoNotOptimize(titles);
  }
  state.counters["lines"] = document.LineCount;
  state.counters["titles"] = double(titles);
}
BENCHMARK(BM_BuildTitleList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case of the user's list types: 50 types whose first pattern is a long "anywhere"
// text that nearly matches everywhere, on 2 MB of long lines (Arg: bytes a line). No line is
// a title, so every type is tried on every line.
void BM_FiftyAnywhereTypes(benchmark::State& state) {
  lumora::TListTables tables;
  for (int i = 0; i < lumora::kListTypeMax; ++i) {
    lumora::TListType type;
    type.UseList = 1;
    lumora::SetPatternText(type.Patterns[0], 0,
                           std::string(lumora::kListPatternTextMax - 2, 'a') + char('0' + i % 10) + char('a' + i / 10));
    type.Patterns[0].Anywhere = 1;
    lumora::AddListType(tables[lumora::ltBoard], type);
  }
  const int lineBytes = int(state.range(0));
  std::string text;
  while (text.size() < (2u << 20)) text += std::string(size_t(lineBytes), 'A') + "\r\n";
  lumora::TLumDocument document;
  document.ReplaceText(text, "long-lines.txt", 0);
  for (auto _ : state) {
    const lumora::TTitleList list = lumora::BuildTitleList(document, tables, false);
    benchmark::DoNotOptimize(list.Entries.size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_FiftyAnywhereTypes)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
