// The settings file with an absurd value: reading "Lumora.ini", the look-ups and writes of a
// window's start and exit (300 keys each), and the rewrite. Arg: the size of the one long
// line in MB — a value, a section header without its "]" and a line without "=", each once;
// the time should grow with the size, not with the size times the number of look-ups.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/ini_file.h"

namespace {

std::string MakeFile(size_t megabytes) {
  const std::string big(megabytes << 20, 'x');
  const std::string text = "[Option]\r\nFontName=" + big + "\r\n[" + big + "\r\n" + big + "\r\n[Window]\r\nLeft=1\r\n";
  char pattern[] = "/tmp/lumora-ini-bench-XXXXXX";
  const int fd = mkstemp(pattern);
  FILE* file = fdopen(fd, "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return pattern;
}

void BM_SettingsWithALongLine(benchmark::State& state) {
  const std::string path = MakeFile(size_t(state.range(0)));
  for (auto _ : state) {
    lumora::TIniFile ini(path);
    for (int i = 0; i < 300; ++i) benchmark::DoNotOptimize(ini.ReadInteger("Window", "Key" + std::to_string(i), 0));
    for (int i = 0; i < 300; ++i) ini.WriteInteger("Window", "Key" + std::to_string(i), i);
    if (!ini.UpdateFile()) state.SkipWithError("the settings were not written");
  }
  unlink(path.c_str());
}
BENCHMARK(BM_SettingsWithALongLine)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
