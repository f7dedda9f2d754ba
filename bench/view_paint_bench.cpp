// Painting figures of the text view (offscreen): a full page of 100 x 50 cells in normal
// mode with a window font and with the 16-dot bitmap font, a one-line scroll in fast mode
// and one pixel auto-scroll tick. Each is measured twice: the drawing into an image
// (PaintTo) and the whole window repaint the user waits for (Paint).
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

// TopLine moves one down, the image shifts one row and one row is rendered, then the window
// is repainted from the image.
void BM_FastLineScroll(benchmark::State& state) {
  auto view = MakeView(ftTrueType, pmFast);
  int line = 100;
  for (auto _ : state) {
    view->Doc.TopLine = ++line;
    view->TextDownScroll();
    if (line > 1800) {
      state.PauseTiming();
      line = 100;
      view->ShowText(line);
      state.ResumeTiming();
    }
  }
}

// One pixel auto-scroll step: the image shifts up one pixel and the window is repainted.
void BM_FastPixelTick(benchmark::State& state) {
  auto view = MakeView(ftTrueType, pmFast);
  for (auto _ : state) {
    view->TextUpDown(-1);
    view->Paint();
  }
}

// The same tick with the copy into an image only.
void BM_FastPixelTickToImage(benchmark::State& state) {
  auto view = MakeView(ftTrueType, pmFast);
  QImage image(view->viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view->TextUpDown(-1);
    QPainter painter(&image);
    view->PaintTo(painter);
  }
}

BENCHMARK(BM_PageWindowFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageBitmap16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageWindowFontRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageBitmap16Repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastLineScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastPixelTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastPixelTickToImage)->Unit(benchmark::kMicrosecond);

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
