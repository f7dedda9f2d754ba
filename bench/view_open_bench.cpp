// Opening the 100 MiB KS document in a shown text view (offscreen): the load, detection and
// line index as an open runs them, next to the same open followed by one more index at the
// same width, the cost an open pays for every index it builds beyond the first.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_document.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

void Open(benchmark::State& state, bool indexAgain) {
  const QString path = QString::fromStdString(lumora_bench::DocumentPath());
  TLumView view;
  view.SetFontType(ftBitmap16);
  view.resize(800, 600);
  view.show();
  QApplication::processEvents();
  for (auto _ : state) {
    view.Clear();
    benchmark::DoNotOptimize(view.LoadFromFile(path));
    if (indexAgain) view.SetTextWordWrap();
  }
  state.counters["indexes"] = double(view.Doc.IndexBuilds()) / double(state.iterations());
}

void BM_Open(benchmark::State& state) { Open(state, false); }
void BM_OpenIndexingTwice(benchmark::State& state) { Open(state, true); }
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenIndexingTwice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
