// Painting: the run rules of DrawTextRun on recording and one-bit canvases, and the real
// view's page in normal and fast mode (offscreen), compared pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/han_code.h"
#include "render/draw_text_run.h"
#include "render/grid_canvas.h"
#include "render/window_font_glyphs.h"
#include "support/files.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "paint_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QApplication::instance());
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

void LoadBuiltinFonts() {
  BitmapFont24 = false;
  LoadBitmapFonts("", "", "", "");
  SetHanjaFont("");
}

// Records where each glyph lands and which one it is.
class TRecordingCanvas : public TGridCanvas {
 public:
  struct TCall {
    int X, Y;
    std::vector<unsigned char> Bits;  // bitmap glyphs
    const TGlyphMask* Mask;           // window-font glyphs
  };
  TRecordingCanvas() : TGridCanvas(QSize(2048, 100)) {}
  void ClearRow(int, int) override {}
  void DrawBits(int x, int y, int width, int height, const unsigned char* bits, int bytesPerRow) override {
    (void)width;
    calls.push_back({x, y, std::vector<unsigned char>(bits, bits + height * bytesPerRow), nullptr});
  }
  void DrawMask(int x, int y, const TGlyphMask& mask) override { calls.push_back({x, y, {}, &mask}); }
  void InvertRect(int, int, int, int) override {}
  std::vector<int> Xs() const {
    std::vector<int> xs;
    for (const TCall& call : calls) xs.push_back(call.X);
    return xs;
  }
  std::vector<TCall> calls;
};

std::vector<int> DrawnColumns(const char* text, bool singleByte, int fontType = ftBitmap16, int tabSize = 4) {
  TRecordingCanvas canvas;
  TRunMetrics metrics;
  metrics.TabSize = tabSize;
  DrawTextRun(canvas, 0, 0, reinterpret_cast<const unsigned char*>(text), singleByte, fontType, hcKS, metrics);
  std::vector<int> columns;
  for (int x : canvas.Xs()) columns.push_back(x / 8);
  return columns;
}

TEST(DrawTextRunTest, TabsBlanksAndLineEnds) {
  LoadBuiltinFonts();
  struct TCase {
    const char* text;
    bool singleByte;
    std::vector<int> columns;
  } cases[] = {
      {"ab\tc", false, {0, 1, 4}},  // next multiple of the tab size
      {"ab\tc", true, {0, 1, 6}},   // ASCII documents: always TabSize columns
      {"abcd\tx", false, {0, 1, 2, 3, 8}},
      {"\tx", true, {4}},
      {"a b\r\n", false, {0, 2}},  // blank, CR and LF draw nothing but take a column
      {"\r\n \t", true, {}},
      {"\xB0\xA1"
       "a",
       false,
       {0, 2}},  // a pair takes two columns
      {"\xB0\xA1"
       "a",
       true,
       {0, 1, 2}},               // every byte one character in ASCII documents
      {"a\xB0", false, {0, 1}},  // a lead byte before the end is a single byte
  };
  for (const TCase& c : cases) EXPECT_EQ(DrawnColumns(c.text, c.singleByte), c.columns) << c.text;
}

TEST(DrawTextRunTest, CellsFollowThePitchAndOverlapWithNegativeSpace) {
  LoadBuiltinFonts();
  for (int space : {-3, 0, 1, 10}) {
    TRecordingCanvas canvas;
    TRunMetrics metrics;
    metrics.CharSpace = space;
    DrawTextRun(canvas, 7, 3,
                reinterpret_cast<const unsigned char*>("ab\xB0\xA1"
                                                       "c"),
                false, ftBitmap16, hcKS, metrics);
    const int pitch = 8 + space;
    EXPECT_EQ(canvas.Xs(), (std::vector<int>{7, 7 + pitch, 7 + 2 * pitch, 7 + 4 * pitch})) << space;
  }
  // With 5-pixel columns the ink of both glyphs stays where they overlap.
  QImage image(64, 16, QImage::Format_Mono);
  image.fill(0);
  TMonoCanvas canvas(image);
  TRunMetrics metrics;
  metrics.CharSpace = -3;
  DrawTextRun(canvas, 0, 0, reinterpret_cast<const unsigned char*>("MW"), false, ftBitmap16, hcKS, metrics);
  const TGlyphImage m = HalfWidthGlyph('M'), w = HalfWidthGlyph('W');
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inM = x < 8 && (m.bits[size_t(y)] & (0x80 >> x));
      const bool inW = x >= 5 && x < 13 && (w.bits[size_t(y)] & (0x80 >> (x - 5)));
      EXPECT_EQ(image.pixelIndex(x, y) == 1, inM || inW) << x << "," << y;
    }
  }
}

TEST(DrawTextRunTest, BitmapPairsTakeTheirDoubleByteGlyph) {
  LoadBuiltinFonts();
  // Johab text: a syllable, a symbol, the pair shown as DC CF, and a kept kanji of a Shift-JIS line.
  const unsigned codes[] = {0x8862, 0xD932, 0xD9E6, 0x89B5};
  for (int lineCode : {hcKS, hcShiftJis}) {
    std::string text;
    for (unsigned code : codes) text += {char(code >> 8), char(code & 0xFF)};
    TRecordingCanvas canvas;
    DrawTextRun(canvas, 0, 0, reinterpret_cast<const unsigned char*>(text.c_str()), false, ftBitmap16, lineCode,
                TRunMetrics());
    ASSERT_EQ(canvas.calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      const TGlyphImage glyph = DoubleByteGlyph(codes[i], lineCode);
      EXPECT_EQ(canvas.calls[i].Bits, std::vector<unsigned char>(glyph.bits.begin(), glyph.bits.begin() + 32)) << i;
    }
  }
  EXPECT_EQ(DoubleByteGlyph(0xD9E6, hcKS).bits, DoubleByteGlyph(0xDCCF, hcKS).bits);
}

TEST(DrawTextRunTest, WindowFontDrawsEachCharacterAsItsUnicodeGlyph) {
  Application();
  TWindowFontGlyphs glyphs(QFont("NanumGothicCoding", 12));
  struct TCase {
    const char* text;
    int lineCode;
    bool singleByte;
    std::u32string shown;
  } cases[] = {
      {"\xB0\xA1"
       "A\xC7\xD1",
       hcKS, false, U"가A한"},
      {"\x89\xB5", hcShiftJis, false, U"\u5378"},  // a kept kanji stays itself
      {"\xC9\xA1", hcKS, false, U"\uFFFD"},        // no character: its cell is kept
      {"\xB3", hcAscii, true, U"\u2502"},          // single bytes as the DOS code page
  };
  // A line character is drawn as lines filling its cell (here one column), not from the font.
  const auto expected = [&glyphs](char32_t ch) {
    const TGlyphMask* box = glyphs.BoxGlyph(ch, TRunMetrics().ColumnWidth);
    return box ? box : &glyphs.Glyph(ch);
  };
  for (const TCase& c : cases) {
    TRecordingCanvas canvas;
    canvas.Font = &glyphs;
    DrawTextRun(canvas, 0, 0, reinterpret_cast<const unsigned char*>(c.text), c.singleByte, ftTrueType, c.lineCode,
                TRunMetrics());
    ASSERT_EQ(canvas.calls.size(), c.shown.size()) << c.text;
    for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(canvas.calls[i].Mask, expected(c.shown[i])) << c.text;
  }
  const TGlyphMask& ga = glyphs.Glyph(U'가');
  EXPECT_GT(ga.Width, 0);
  EXPECT_EQ(ga.Height, QFontMetrics(glyphs.Font()).height());
  EXPECT_EQ(glyphs.BoxGlyph(U'\u2502', 8)->Height, ga.Height);
  EXPECT_EQ(glyphs.BoxGlyph(U'\u2504', 8), nullptr);  // dashes are the font's
  EXPECT_EQ(glyphs.BoxGlyph(U'A', 8), nullptr);
}

TEST(GridCanvasTest, ClipsAtEveryEdge) {
  LoadBuiltinFonts();
  QImage mono(2048, 32, QImage::Format_Mono);
  mono.fill(0);
  TMonoCanvas monoCanvas(mono);
  QImage colour(100, 32, QImage::Format_RGB32);
  colour.fill(Qt::white);
  TImageCanvas colourCanvas(colour, Qt::black, Qt::white);
  const TGlyphImage glyph = HalfWidthGlyph('#');
  for (TGridCanvas* canvas : std::initializer_list<TGridCanvas*>{&monoCanvas, &colourCanvas}) {
    for (int x : {-5, -8, canvas->Width() - 3, canvas->Width()}) {
      for (int y : {-10, 20, 40}) canvas->DrawBits(x, y, glyph.width, glyph.height, glyph.bits.data(), 1);
    }
    canvas->InvertRect(-10, -10, 5000, 16);
    canvas->InvertRect(canvas->Width() - 1, 31, 100, 100);
    canvas->ClearRow(30, 100);
  }
  // The glyph at x = -5 shows its right three columns at the left edge.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 3; ++x) {
      const bool ink = glyph.bits[size_t(y + 10)] & (0x80 >> (x + 5));
      EXPECT_EQ(mono.pixelIndex(x, y) == 1, !ink) << x << "," << y;  // inverted strip at the top
    }
  }
}

TEST(GridCanvasTest, PainterCanvasMatchesImageCanvas) {
  LoadBuiltinFonts();
  Application();
  const QColor ink(200, 30, 30), paper(10, 20, 90);
  QImage byHand(200, 40, QImage::Format_RGB32), byPainter(200, 40, QImage::Format_RGB32);
  byPainter.fill(Qt::green);
  TImageCanvas handCanvas(byHand, ink, paper);
  QPainter painter(&byPainter);
  TPainterCanvas painterCanvas(painter, byPainter.size(), ink, paper);
  const unsigned char johab[] = {0x88, 0x61, 'x', 0xD9, 0x32, '\t', 'Q', 0};
  for (TGridCanvas* canvas : std::initializer_list<TGridCanvas*>{&handCanvas, &painterCanvas}) {
    canvas->ClearRow(0, 40);
    DrawTextRun(*canvas, -3, 4, johab, false, ftBitmap16, hcKS, TRunMetrics());
    canvas->InvertRect(20, 10, 30, 12);
  }
  painter.end();
  EXPECT_EQ(byHand, byPainter);
}

// ---- The view ----

class PaintViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    LoadBuiltinFonts();
    view.SetBorderStyle(bsNone);
    view.SetScrollBars(ssNone);
    view.SetFontType(ftBitmap16);
    view.SetTextColor(Qt::black);
    view.SetColor(Qt::white);
  }
  void Open(const std::string& text, int width, int height, int code = -1) {
    view.resize(width, height);
    view.show();
    ASSERT_EQ(view.LoadFromFile(QString::fromStdString(folder.Write("doc.txt", text)), code), 1);
    view.ShowText(0);
  }
  QImage Frame() {
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    view.PaintTo(painter);
    return image;
  }
  // Whether the cell at (x, y) shows exactly the half-width glyph of the byte.
  static bool ShowsGlyph(const QImage& image, int x, int y, unsigned char byte) {
    const TGlyphImage glyph = HalfWidthGlyph(byte);
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 8; ++c) {
        const bool ink = glyph.bits[size_t(r)] & (0x80 >> c);
        if ((image.pixel(x + c, y + r) == qRgb(0, 0, 0)) != ink) return false;
      }
    }
    return true;
  }
  static std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
  }

  test::TempFolder folder;
  TLumView view;
};

TEST_F(PaintViewTest, DrawsTwoRowsMoreThanWholeLinesFit) {
  view.SetTopGap(5);
  Open(Lines(40, "#"), 100, 5 + 30 * 16 + 9);
  ASSERT_EQ(view.PageLines, 30);
  for (int mode : {pmNormal, pmFast}) {
    view.SetPutMode(mode);
    const QImage frame = Frame();
    EXPECT_TRUE(ShowsGlyph(frame, 0, 5 + 29 * 16, '#')) << mode;
    // The partly visible row 30 is drawn as far as the window reaches.
    bool ink = false;
    for (int y = 5 + 30 * 16; y < frame.height(); ++y)
      ink |= frame.pixel(2, y) == qRgb(0, 0, 0) || frame.pixel(3, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(ink) << mode;
    for (int y = 0; y < 5; ++y) EXPECT_EQ(frame.pixel(3, y), qRgb(255, 255, 255));
  }
}

TEST_F(PaintViewTest, ScrolledColumnStartsAtTheLeftGap) {
  view.SetCharSpace(1);
  view.SetLeftGap(11);
  Open(Lines(3, "0123456789"), 200, 60);
  view.Doc.LeftCol = 5;
  for (int mode : {pmNormal, pmFast}) {
    view.SetPutMode(mode);
    const QImage frame = Frame();
    EXPECT_TRUE(ShowsGlyph(frame, 11, 0, '5')) << mode;
    EXPECT_TRUE(ShowsGlyph(frame, 11 + 9, 0, '6')) << mode;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 11; ++x) ASSERT_EQ(frame.pixel(x, y), qRgb(255, 255, 255)) << mode;
  }
}

TEST_F(PaintViewTest, SelectionIsInvertedAlikeInBothModes) {
  Open(Lines(6, "abcdefgh  "), 200, 100);
  const QImage plain = Frame();
  // From line 1 offset 2 to line 3 offset 4: the middle line is inverted to the right edge.
  view.Doc.BlockStart = 12 + 2;
  view.Doc.BlockEnd = 3 * 12 + 4;
  const QImage normal = Frame();
  view.SetPutMode(pmFast);
  const QImage backBefore = view.BackBitmap;
  const QImage fast = Frame();
  EXPECT_EQ(view.BackBitmap, backBefore);  // the image itself is not changed
  EXPECT_EQ(normal, fast);
  const auto inverted = [&](int x, int y) { return normal.pixel(x, y) != plain.pixel(x, y); };
  EXPECT_FALSE(inverted(15, 16 + 5));  // line 1 before offset 2
  EXPECT_TRUE(inverted(16, 16 + 5));   // line 1 from offset 2
  EXPECT_TRUE(inverted(199, 16 + 5));  // to the right edge
  EXPECT_TRUE(inverted(0, 2 * 16 + 5));
  EXPECT_TRUE(inverted(199, 2 * 16 + 5));
  EXPECT_TRUE(inverted(31, 3 * 16 + 5));  // line 3 up to offset 4
  EXPECT_FALSE(inverted(32, 3 * 16 + 5));
  EXPECT_FALSE(inverted(5, 4 * 16 + 5));
}

TEST_F(PaintViewTest, FastModeCopiesTheImageWithoutRenderingAgain) {
  Open(Lines(6, "abc"), 200, 100);
  view.SetPutMode(pmFast);
  view.BackBitmap.setPixel(40, 3, 1);  // a mark only the image has
  const QImage frame = Frame();
  EXPECT_EQ(frame.pixel(40, 3), qRgb(0, 0, 0));
  EXPECT_TRUE(ShowsGlyph(frame, 8, 16, 'b'));
}

TEST_F(PaintViewTest, OneLineAndOnePixelMovesMatchAFreshRendering) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += std::string(1, char('A' + i % 26)) + std::to_string(i) + "\r\n";
  Open(text, 120, 5 * 16 + 7);
  view.SetPutMode(pmFast);
  view.ShowText(3);
  view.Doc.TopLine = 4;
  view.TextDownScroll();
  const QImage down = Frame();
  view.ShowText(4);
  EXPECT_EQ(Frame(), down);
  view.Doc.TopLine = 3;
  view.TextUpScroll();
  const QImage up = Frame();
  view.ShowText(3);
  EXPECT_EQ(Frame(), up);
  // One pixel up: every row of the frame shows what the row below it showed.
  const QImage before = Frame();
  view.TextUpDown(-1);
  const QImage after = Frame();
  EXPECT_EQ(after.copy(0, 0, 120, after.height() - 1), before.copy(0, 1, 120, before.height() - 1));
}

TEST_F(PaintViewTest, AddressFrameLastsUntilTheNextPaint) {
  Open(Lines(3, "www.example.com"), 200, 60);
  view.DrawBox(8, 16, 40, 16, Qt::green, Qt::blue);
  QImage framed = Frame();
  EXPECT_EQ(framed.pixel(8, 16), QColor(Qt::green).rgb());
  EXPECT_EQ(framed.pixel(8, 31), QColor(Qt::blue).rgb());
  EXPECT_EQ(framed.pixel(47, 16), QColor(Qt::blue).rgb());
  EXPECT_EQ(framed.pixel(8, 20), QColor(Qt::green).rgb());
  view.Paint();
  EXPECT_NE(Frame().pixel(8, 20), QColor(Qt::green).rgb());
}

TEST_F(PaintViewTest, RowsOutsideTheDocumentStayBlank) {
  Open(Lines(2, "xyz"), 100, 200);
  for (int mode : {pmNormal, pmFast}) {
    view.SetPutMode(mode);
    const QImage frame = Frame();
    for (int y = 2 * 16; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        ASSERT_EQ(frame.pixel(x, y), qRgb(255, 255, 255)) << mode << ":" << x << "," << y;
  }
}

// Every line character of KS (row A6) and of the DOS code page, each twice in a row, at
// every character spacing from 0 to 10: wherever a stroke crosses from one cell into the
// next with no spacing, it still crosses there, unbroken and no shorter, in every font and
// mode.
TEST_F(PaintViewTest, LineCharactersJoinAcrossTheCharacterSpacing) {
  struct TDocument {
    std::string Text;
    int CellColumns, Code;
  };
  std::vector<TDocument> documents(2);
  for (int second = 0xA1; second <= 0xE4; ++second) {
    const std::string ch{'\xA6', char(second)};
    documents[0].Text += ch + ch + (second % 8 == 0 ? "\r\n" : "");
  }
  documents[0].CellColumns = 2;
  documents[0].Code = hcKS;
  documents[1].Text = "\xC4\xC4";  // ─ first, as in the KS row
  for (int byte = 0xB3; byte <= 0xDA; ++byte)
    documents[1].Text += std::string(2, char(byte)) + (byte % 16 == 0 ? "\r\n" : "");
  documents[1].CellColumns = 1;
  documents[1].Code = hcAscii;
  const auto set24 = [](bool on) {
    BitmapFont24 = on;
    const std::string folder = std::string(LUMORA_SOURCE_DATA) + "/24dot/";
    if (on) LoadBitmapFonts(folder + "Han.h24", folder + "eng.e24", folder + "ksg.k24", folder + "spc.s24");
    else LoadBitmapFonts("", "", "", "");
  };
  for (const int font : {ftBitmap16, ftBitmap24, ftTrueType}) {
    set24(font == ftBitmap24);
    view.SetFontType(font);
    for (const TDocument& document : documents) {
      for (const int mode : {pmNormal, pmFast}) {
        view.SetPutMode(mode);
        view.SetCharSpace(0);
        Open(document.Text, 1200, 400, document.Code);
        const int width = view.CharWidth * document.CellColumns, lines = view.LineCount();
        const QImage joined = Frame();
        // The ink run along a pixel row through the boundary at x (from x - 1 to x), 0 when
        // the row is broken there.
        const auto runThrough = [](const QImage& image, int x, int y) {
          const auto ink = [&](int at) { return image.valid(at, y) && image.pixel(at, y) == qRgb(0, 0, 0); };
          if (!ink(x - 1) || !ink(x)) return 0;
          int left = x - 1, right = x;
          while (ink(left - 1)) --left;
          while (ink(right + 1)) ++right;
          return right - left + 1;
        };
        // Where neighbouring cells join without spacing: the cell, the pixel row, the run.
        struct TJoin {
          QPoint Cell;
          int Y, Run;
        };
        std::vector<TJoin> joins;
        for (int line = 0; line < lines; ++line)
          for (int cell = 0; (cell + 2) * width <= joined.width(); ++cell)
            for (int y = line * view.CharHeight; y < (line + 1) * view.CharHeight; ++y)
              if (const int run = runThrough(joined, (cell + 1) * width, y))
                joins.push_back({QPoint(cell, line), y, run});
        ASSERT_TRUE(!joins.empty() && joins.front().Cell == QPoint(0, 0))
            << "font " << font << ": ─ joins ─ without spacing";
        for (int space = 1; space <= 10; ++space) {
          view.SetCharSpace(space);
          const QImage spaced = Frame();
          const int pitch = width + space * document.CellColumns;
          int broken = 0;
          for (const TJoin& join : joins) {
            const int boundary = (join.Cell.x() + 1) * pitch;
            if (boundary < spaced.width() && runThrough(spaced, boundary, join.Y) < join.Run) ++broken;
          }
          EXPECT_EQ(broken, 0) << "font " << font << ", mode " << mode << ", spacing " << space << ", cells of "
                               << document.CellColumns << " columns";
        }
      }
    }
  }
  set24(false);
}

}  // namespace
}  // namespace lumora
