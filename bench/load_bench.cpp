// Loading a large KS document, re-indexing it and writing it as UTF-8, measured next to the
// system's own tools on the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_document.h"
#include "engine/lum_document.h"

namespace {

using lumora_bench::DocumentPath;
using lumora_bench::kDocumentBytes;

// One document is reused across passes. Throughput uses the FileSize of the last load.
void BM_LoadDetectIndex(benchmark::State& state) {
  const std::string& path = DocumentPath();
  lumora::TLumDocument document;
  for (auto _ : state) {
    // Emptying the document first makes each pass start from an empty document, as the first pass
    // does.
    document.Clear();
    benchmark::DoNotOptimize(document.LoadFromFile(path));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * document.FileSize);
  state.counters["lines"] = document.LineCount;
}
BENCHMARK(BM_LoadDetectIndex)->Unit(benchmark::kMillisecond);

void BM_Reindex512000Lines(benchmark::State& state) {
  lumora::TLumDocument document;
  document.LoadFromFile(DocumentPath());
  // The width alternates between 80 and 81, so no two passes in a row ask for the same width.
  int width = 80;
  for (auto _ : state) {
    document.SetTextWordWrap(width, 4);
    width = width == 80 ? 81 : 80;
  }
  state.counters["lines"] = document.LineCount;
}
BENCHMARK(BM_Reindex512000Lines)->Unit(benchmark::kMillisecond);

// Runs a command on the document under GNU time; reports throughput and the command's own
// peak memory (its largest resident set).
void RunCommand(benchmark::State& state, const std::string& command) {
  // GNU time's %M writes the command's largest resident set, in kilobytes, to this file. Each run
  // overwrites it, so only the last run's figure is read.
  const std::string peakFile = "/tmp/lumora-bench-peak";
  // The command's output goes to /dev/null. The document path is wrapped in single quotes.
  const std::string line =
      "/usr/bin/time -f %M -o " + peakFile + " " + command + " '" + DocumentPath() + "' >/dev/null";
  for (auto _ : state) {
    if (std::system(line.c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
  }
  double peakKb = 0;
  if (FILE* peak = std::fopen(peakFile.c_str(), "r")) {
    // A missing or unreadable figure reports 0.
    if (std::fscanf(peak, "%lf", &peakKb) != 1) peakKb = 0;
    std::fclose(peak);
  }
  // Each run is counted as kDocumentBytes, even when the file found in /tmp is larger.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kDocumentBytes));
  // Kilobytes are turned into megabytes, for example 204800 / 1024 = 200.
  state.counters["peak_MB"] = peakKb / 1024.0;
}

void BM_WcLines(benchmark::State& state) { RunCommand(state, "wc -l"); }
void BM_IconvCp949ToUtf8(benchmark::State& state) { RunCommand(state, "iconv -f CP949 -t UTF-8"); }
void BM_LumoraCat(benchmark::State& state) { RunCommand(state, std::string(LUMORA_BINARY) + " --cat"); }
void BM_LumoraInfo(benchmark::State& state) { RunCommand(state, std::string(LUMORA_BINARY) + " --info"); }
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IconvCp949ToUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LumoraCat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LumoraInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
