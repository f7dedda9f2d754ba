// Painting figures of the text view (offscreen): a full page of 100 x 50 cells in normal
// mode with a window font and with the 16-dot bitmap font, measured as the drawing into an
// image (PaintTo) and as the whole window repaint (Paint); and the scroll steps the reader
// waits for, each with its window repaint: a one-line step and one pixel auto-scroll tick,
// which move the window's pixels and draw only what comes into view, next to the same tick
// repainting the whole window as before.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr int kCols = 100, kRows = 50;

// A KS document of Hangul, ASCII and Hanja lines wider than the page.
std::string DocumentPath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/lumora-bench-XXXXXX";
    const int fd = mkstemp(pattern);
    std::string text;
    const std::string hangul = "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6\xB9\xD9\xBB\xE7\xBE\xC6";  // 가나다라마바사아
    for (int line = 0; line < 2000; ++line) {
      std::string row;
      while (row.size() < 120) {
        row += line % 3 == 0 ? "The quick brown fox jumps over the lazy dog. "
                             : hangul + " " + (line % 3 == 1 ? "\xC7\xD1\xC0\xDA " : "abc ");
      }
      text += row + "\r\n";
    }
    FILE* file = fdopen(fd, "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return std::string(pattern);
  }();
  return path;
}

std::unique_ptr<TLumView> MakeView(int fontType, int putMode) {
  auto view = std::make_unique<TLumView>();
  view->SetBorderStyle(bsNone);
  view->SetScrollBars(ssNone);
  view->SetFontType(fontType);
  view->SetPutMode(putMode);
  view->GetFontSize();
  view->resize(kCols * view->CharWidth, kRows * view->CharHeight);
  view->show();
  QApplication::processEvents();  // exposed: Paint really repaints the window
  view->LoadFromFile(QString::fromStdString(DocumentPath()));
  view->ShowText(100);
  return view;
}

void PageToImage(benchmark::State& state, int fontType) {
  auto view = MakeView(fontType, pmNormal);
  QImage image(view->viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    view->PaintTo(painter);
  }
}

void PageRepaint(benchmark::State& state, int fontType) {
  auto view = MakeView(fontType, pmNormal);
  for (auto _ : state) view->Paint();
}

void BM_PageWindowFont(benchmark::State& state) { PageToImage(state, ftTrueType); }
void BM_PageBitmap16(benchmark::State& state) { PageToImage(state, ftBitmap16); }
void BM_PageWindowFontRepaint(benchmark::State& state) { PageRepaint(state, ftTrueType); }
void BM_PageBitmap16Repaint(benchmark::State& state) { PageRepaint(state, ftBitmap16); }

// A line down as a key does it: the window's pixels move up one row and the row that comes
// in is rendered into fast mode's image and painted.
void LineScroll(benchmark::State& state, int putMode) {
  auto view = MakeView(ftTrueType, putMode);
  for (auto _ : state) {
    if (!view->VScrollBarScroll(1, 0) || view->TopLine() > 1800) {
      state.PauseTiming();
      view->ShowText(100);
      state.ResumeTiming();
    }
  }
}

void BM_FastLineScroll(benchmark::State& state) { LineScroll(state, pmFast); }
void BM_NormalLineScroll(benchmark::State& state) { LineScroll(state, pmNormal); }

// One tick of pixel auto-scroll in fast mode: the image rises one pixel and the window's
// pixels with it; the pixel row that comes in is painted.
void BM_FastPixelTick(benchmark::State& state) {
  auto view = MakeView(ftTrueType, pmFast);
  const auto start = [&view] {
    view->ShowText(100);
    view->SetScrollMode(smPixel);
    view->SetScrollTime(60000);  // ticks are driven here
    view->SetAutoScroll(true);
  };
  start();
  for (auto _ : state) {
    view->OnScrollTimer();
    if (view->TopLine() > 1800) {
      state.PauseTiming();
      view->SetAutoScroll(false);
      view->OnScrollTimer();
      start();
      state.ResumeTiming();
    }
  }
}

// The same tick repainting the whole window, as ticks did before they moved its pixels.
void BM_FastPixelTickFullRepaint(benchmark::State& state) {
  auto view = MakeView(ftTrueType, pmFast);
  for (auto _ : state) {
    view->TextUpDown(-1);
    view->Paint();
  }
}

BENCHMARK(BM_PageWindowFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageBitmap16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageWindowFontRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageBitmap16Repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastLineScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormalLineScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastPixelTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastPixelTickFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  lumora::BitmapFont24 = false;
  lumora::LoadBitmapFonts("", "", "", "");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(lumora::DocumentPath().c_str());
  return 0;
}
