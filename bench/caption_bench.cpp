// Reading caption files of the largest size the reader accepts: time and peak memory.
// Arg 0: 60 MB of line feeds (a text file of empty lines). Arg 1: a 60 MB SAMI file with all
// its SYNC tags on one line. Arg 2: a 60 MB file of one line without markup (one caption).
// The peak is measured in a child process that reads the file once, so that the benchmark's
// own allocations do not count; "peak_MB" is that child's largest resident size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "caption/lum_caption.h"

namespace {

constexpr size_t kFileBytes = size_t(60) << 20;

std::string MakeFile(int kind) {
  std::string text;
  text.reserve(kFileBytes + 100);
  if (kind == 0) {
    text.assign(kFileBytes, '\n');
  } else if (kind == 1) {
    text = "<SAMI><BODY>";
    for (int time = 0; text.size() < kFileBytes; time += 1500)
      text += "<SYNC Start=" + std::to_string(time) + "><P Class=KRCC>\xC3\xB9 \xC1\xD9<br>\xB5\xD1\xC2\xB0 \xC1\xD9 ";
    text += "</BODY></SAMI>";
  } else {
    text.assign(kFileBytes, 'x');
  }
  char pattern[] = "/tmp/lumora-caption-bench-XXXXXX";
  const int fd = mkstemp(pattern);
  FILE* file = fdopen(fd, "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return pattern;
}

// The largest resident size of a child that reads the file once, in MB.
double ChildPeakMegabytes(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    lumora::TLumCaption caption;
    caption.Open(path);
    _exit(caption.Captions().Count() >= 0 ? 0 : 1);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenCaptionFile(benchmark::State& state) {
  const std::string path = MakeFile(int(state.range(0)));
  int captions = 0;
  for (auto _ : state) {
    lumora::TLumCaption caption;
    caption.Open(path);
    captions = caption.Captions().Count();
    benchmark::DoNotOptimize(captions);
  }
  state.counters["captions"] = captions;
  state.counters["peak_MB"] = ChildPeakMegabytes(path);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
  unlink(path.c_str());
}
BENCHMARK(BM_OpenCaptionFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
BENCHMARK_MAIN();
