// What a screen reader's pointer costs: the character under a point of a full page of
// 100 x 50 cells of Hangul prose (offscreen), asked at the page's last character, the
// farthest from its start.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>

#include "bench_document.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

void BM_OffsetAtPoint(benchmark::State& state) {
  TLumView view;
  view.SetFontType(ftBitmap16);
  view.SetWordWrap(wrWindow);
  view.resize(100 * 8, 50 * 16);
  view.show();
  QApplication::processEvents();
  view.LoadFromFile(QString::fromStdString(lumora_bench::DocumentPath()), -1, 64 << 10);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
  const QPoint point = text->characterRect(text->characterCount() - 1).center();
  for (auto _ : state) benchmark::DoNotOptimize(text->offsetAtPoint(point));
  state.counters["characters"] = text->characterCount();
}
BENCHMARK(BM_OffsetAtPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
