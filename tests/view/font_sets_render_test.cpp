// Every font the program ships (the built-in 16-dot set, each 16-dot set of Font.ini, the
// 24-dot set and the window font), drawn by lumora --render in normal and fast mode and read
// back from the pixels: all Hangul syllables get distinct glyphs, fast mode keeps every stroke
// that normal mode shows, and an OCR engine with a Korean model reads real prose as written.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/ini_file.h"
#include "engine/han_code.h"
#include "options/font_catalogue.h"
#include "render/window_font_glyphs.h"
#include "support/files.h"
#include "support/iconv_check.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr int kSyllablesPerLine = 64;
constexpr int kFastPageHeight = 1600;  // the one-bit page of fast mode holds this many rows

struct TFontCase {
  std::string Name;         // for the test's name
  QStringList Arguments;    // the --render options that pick the font
  bool WindowFont = false;  // draws KS text (2,350 syllables); bitmap fonts draw all of Johab
};

// The fonts that ship: every 16-dot set the catalogue lists, the 24-dot set, the window font.
std::vector<TFontCase> ShippedFonts() {
  std::vector<TFontCase> fonts;
  const TIniFile catalogue(LUMORA_SOURCE_DATA "/Font.ini");
  for (const std::string& entry : ReadFontEntries(catalogue, fkHan)) {
    const std::string set = entry.substr(0, entry.rfind('.'));
    fonts.push_back({"Bitmap16_" + set, {"--font", "bitmap16", "--font-set", QString::fromStdString(set)}});
  }
  fonts.push_back({"Bitmap24", {"--font", "bitmap24"}});
  fonts.push_back({"Window", {"--font", "window"}, true});
  return fonts;
}

struct TFontMode {
  TFontCase Font;
  bool Fast;
};

std::vector<TFontMode> ShippedFontsInBothModes() {
  std::vector<TFontMode> modes;
  for (const TFontCase& font : ShippedFonts())
    for (const bool fast : {false, true}) modes.push_back({font, fast});
  return modes;
}

std::string ModeName(const ::testing::TestParamInfo<TFontMode>& info) {
  return info.param.Font.Name + (info.param.Fast ? "_Fast" : "_Normal");
}

// One cell of the grid: a double-byte character's two columns by one line.
QSize CellSize(const TFontCase& font) {
  if (font.WindowFont) {
    const QFontMetrics metrics = GridFontMetrics(TLumView::DefaultWindowFont());
    return {2 * std::max(1, metrics.horizontalAdvance(QString::fromUtf8("가")) / 2), std::max(1, metrics.height())};
  }
  return font.Arguments.contains("bitmap24") ? QSize(24, 24) : QSize(16, 16);
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program home holds the shipped data files as beside an installed program.
    std::filesystem::copy(LUMORA_SOURCE_DATA, home.Path(), std::filesystem::copy_options::recursive);
  }

  // Draws one page of the document; a null image (and a failure) when the program fails.
  // code: the document's code as --code takes it, -1 to detect; lineSpace, charSpace: pixels
  // between lines and between characters.
  QImage Render(const TFontCase& font, bool fast, const std::string& document, QSize size, int line = 0, int code = -1,
                int lineSpace = 0, int charSpace = 0) {
    const QString out = QString::fromStdString(home.File(fast ? "fast.png" : "normal.png"));
    QStringList arguments{"--render", out,
                          "--size",   QString("%1x%2").arg(size.width()).arg(size.height()),
                          "--line",   QString::number(line)};
    arguments += font.Arguments;
    if (fast) arguments << "--fast";
    if (code >= 0) arguments << "--code" << QString::number(code);
    if (lineSpace > 0) arguments << "--line-space" << QString::number(lineSpace);
    if (charSpace != 0) arguments << "--char-space" << QString::number(charSpace);
    arguments << QString::fromStdString(document);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_HOME", QString::fromStdString(home.Path()));
    process.setProcessEnvironment(environment);
    process.start(LUMORA_BINARY, arguments);
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return finished && process.exitCode() == 0 ? QImage(out).convertToFormat(QImage::Format_RGB32) : QImage();
  }

  test::TempFolder home;
};

// Each font in each mode.
class FontSetRender : public RenderFixture, public ::testing::WithParamInterface<TFontMode> {
 protected:
  QImage Render(const std::string& document, QSize size, int line = 0, int code = -1, int lineSpace = 0,
                int charSpace = 0) {
    return RenderFixture::Render(GetParam().Font, GetParam().Fast, document, size, line, code, lineSpace, charSpace);
  }
};

// Each font, the two modes side by side.
class FontModes : public RenderFixture, public ::testing::WithParamInterface<TFontCase> {};

// ---- Every syllable its own glyph ----

// The syllables the font draws, in Unicode order, kSyllablesPerLine a line: all 11,172 of
// Johab for a bitmap font (saved in Johab), the 2,350 of KS for a window font (saved in KS).
struct TSyllablePage {
  std::string Bytes;
  std::vector<std::string> Syllables;  // UTF-8, in drawing order
};

TSyllablePage SyllableDocument(bool ksOnly) {
  lumora_test::TIconv toCode(ksOnly ? "CP949" : "JOHAB", "UTF-8");
  TSyllablePage page;
  for (char32_t ch = 0xAC00; ch <= 0xD7A3; ++ch) {
    const std::string utf8 = QString::fromUcs4(&ch, 1).toStdString();
    const std::string bytes = toCode.Convert(utf8);
    // CP949's extension of KS: first byte below B0 or second below A1.
    if (bytes.size() != 2 || (ksOnly && ((unsigned char)bytes[0] < 0xB0 || (unsigned char)bytes[1] < 0xA1))) continue;
    page.Bytes += bytes;
    page.Syllables.push_back(utf8);
    if (page.Syllables.size() % kSyllablesPerLine == 0) page.Bytes += "\r\n";
  }
  // Blank lines after them, so that the view shows the last lines from the top of a page.
  for (int line = 0; line <= kFastPageHeight / 16; ++line) page.Bytes += "\r\n";
  return page;
}

TEST_P(FontSetRender, EverySyllableHasItsOwnGlyph) {
  const TFontCase& font = GetParam().Font;
  const TSyllablePage syllables = SyllableDocument(font.WindowFont);
  ASSERT_EQ(syllables.Syllables.size(), font.WindowFont ? 2350u : 11172u);
  const std::string document = home.Write("syllables.txt", syllables.Bytes);
  const QSize cell = CellSize(font);
  const int lines = int(syllables.Syllables.size() + kSyllablesPerLine - 1) / kSyllablesPerLine;
  const int linesPerPage = kFastPageHeight / cell.height() - 2;
  std::map<std::string, std::string> glyphs;  // pixels of a cell -> the syllable drawn so
  std::vector<std::string> alike, blank;
  for (int first = 0; first < lines; first += linesPerPage) {
    const QImage page = Render(document, QSize(kSyllablesPerLine * cell.width(), linesPerPage * cell.height()), first,
                               font.WindowFont ? hcKS : hcJohab);
    ASSERT_FALSE(page.isNull());
    const QRgb paper = page.pixel(page.width() - 1, page.height() - 1);
    for (int line = first; line < std::min(lines, first + linesPerPage); ++line) {
      for (int column = 0; column < kSyllablesPerLine; ++column) {
        const size_t index = size_t(line) * kSyllablesPerLine + size_t(column);
        if (index >= syllables.Syllables.size()) break;
        const QImage glyph =
            page.copy(column * cell.width(), (line - first) * cell.height(), cell.width(), cell.height());
        // The pixels as drawn: a smooth glyph may differ from another in its shades only.
        const std::string pixels(reinterpret_cast<const char*>(glyph.constBits()), size_t(glyph.sizeInBytes()));
        bool ink = false;
        for (int y = 0; y < glyph.height() && !ink; ++y)
          for (int x = 0; x < glyph.width() && !ink; ++x) ink = glyph.pixel(x, y) != paper;
        const std::string& syllable = syllables.Syllables[index];
        if (!ink) blank.push_back(syllable);
        const auto [found, added] = glyphs.emplace(pixels, syllable);
        if (!added) alike.push_back(found->second + "=" + syllable);
      }
    }
  }
  const auto first = [](const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < std::min<size_t>(list.size(), 12); ++i) text += list[i] + " ";
    return text;
  };
  EXPECT_TRUE(blank.empty()) << blank.size() << " syllables without ink: " << first(blank);
  EXPECT_TRUE(alike.empty()) << alike.size() << " syllables drawn alike: " << first(alike);
}

// ---- Line characters ----

// The longest unbroken run of ink along one pixel row (horizontal) or column of the page.
int LongestInkRun(const QImage& page, QRgb paper, bool horizontal) {
  const int lines = horizontal ? page.height() : page.width(), length = horizontal ? page.width() : page.height();
  int longest = 0;
  for (int i = 0; i < lines; ++i) {
    int run = 0;
    for (int j = 0; j < length; ++j) {
      run = (horizontal ? page.pixel(j, i) : page.pixel(i, j)) == paper ? 0 : run + 1;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST_P(FontSetRender, BoxDrawingLinesJoinAcrossCells) {
  const QSize cell = CellSize(GetParam().Font);  // two columns
  const QRgb paper = TLumView().Color().rgb();
  // A table of the KS line characters (two columns each) and one of the DOS code page's in
  // an ASCII document (one column each); five lines each, drawn with no spacing, the default
  // line spacing, a large one and wide character spacings: the vertical lines run through the
  // line spacing, the horizontal ones through the character spacing.
  struct TTable {
    std::string Bytes;
    int Code, Columns;
  } tables[] = {
      {"\xA6\xA3\xA6\xA1\xA6\xA8\xA6\xA1\xA6\xA4\r\n\xA6\xA2\xB0\xA1\xA6\xA2\xB3\xAA\xA6\xA2\r\n"
       "\xA6\xA7\xA6\xA1\xA6\xAB\xA6\xA1\xA6\xA9\r\n\xA6\xA2\xB4\xD9\xA6\xA2\xB6\xF3\xA6\xA2\r\n"
       "\xA6\xA6\xA6\xA1\xA6\xAA\xA6\xA1\xA6\xA5\r\n",
       hcKS, 10},
      {"\xDA\xC4\xC4\xC2\xC4\xC4\xBF\r\n\xB3"
       "AB\xB3"
       "CD\xB3\r\n\xC3\xC4\xC4\xC5\xC4\xC4\xB4\r\n"
       "\xB3"
       "EF\xB3"
       "GH\xB3\r\n\xC0\xC4\xC4\xC1\xC4\xC4\xD9\r\n",
       hcAscii, 7},
  };
  for (const TTable& table : tables) {
    for (const auto& [lineSpace, charSpace] : {std::pair(0, 0), {4, 0}, {50, 0}, {0, 3}, {4, 10}}) {
      const int columnWidth = cell.width() / 2 + charSpace, lineHeight = cell.height() + lineSpace;
      const QImage page =
          Render(home.Write("table.txt", table.Bytes), QSize((table.Columns + 2) * columnWidth, 6 * lineHeight), 0,
                 table.Code, lineSpace, charSpace);
      ASSERT_FALSE(page.isNull());
      // The outer lines run from the middle of the first cell to the middle of the last.
      const int cellColumns = table.Code == hcKS ? 2 : 1;
      EXPECT_GE(LongestInkRun(page, paper, true), (table.Columns - cellColumns) * columnWidth)
          << "code " << table.Code << ", line spacing " << lineSpace << ", character spacing " << charSpace;
      EXPECT_GE(LongestInkRun(page, paper, false), 4 * lineHeight)
          << "code " << table.Code << ", line spacing " << lineSpace << ", character spacing " << charSpace;
    }
  }
}

// ---- Real prose ----

// Lines of Korean prose (tests/data/prose) that fit the page unwrapped, in UTF-8.
std::vector<std::string> ProseLines(int count, size_t maxColumns) {
  std::vector<std::string> lines;
  lumora_test::TIconv toKs("CP949", "UTF-8");
  for (const char* name : {"ko-apt.txt", "ko-dpkg.txt", "ko-coreutils.txt"}) {
    std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/" + name);
    for (std::string line; std::getline(in, line) && int(lines.size()) < count;) {
      const std::string ks = toKs.Convert(line);
      // Plain sentences: enough Hangul, no format codes.
      if (ks.size() < 16 || ks.size() > maxColumns || line.find('%') != std::string::npos) continue;
      lines.push_back(line);
    }
  }
  return lines;
}

std::string KsDocument(const std::vector<std::string>& lines) {
  lumora_test::TIconv toKs("CP949", "UTF-8");
  std::string bytes;
  for (const std::string& line : lines) bytes += toKs.Convert(line) + "\r\n";
  return bytes;
}

// How much of a pixel is ink, 0..1, by its distance from the paper towards the text colour.
double Coverage(QRgb pixel, QRgb paper, QRgb ink) {
  const auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
  return double(sum(pixel) - sum(paper)) / double(sum(ink) - sum(paper));
}

TEST_P(FontModes, FastModeKeepsEveryStrokeOfNormalMode) {
  const QSize cell = CellSize(GetParam());
  const std::vector<std::string> lines = ProseLines(24, 60);
  const std::string document = home.Write("prose.txt", KsDocument(lines));
  const QSize size(31 * cell.width(), int(lines.size()) * cell.height());
  const QImage normal = Render(GetParam(), false, document, size);
  const QImage fast = Render(GetParam(), true, document, size);
  ASSERT_FALSE(normal.isNull());
  ASSERT_FALSE(fast.isNull());
  ASSERT_EQ(normal.size(), fast.size());

  const QRgb paper = TLumView().Color().rgb(), ink = TLumView().TextColor().rgb();
  // A stroke of normal mode is lost when a pixel that is clearly ink (a third covered or
  // more) has no ink of fast mode at or next to it.
  int lost = 0;
  QPoint firstLost;
  for (int y = 0; y < normal.height(); ++y) {
    for (int x = 0; x < normal.width(); ++x) {
      if (Coverage(normal.pixel(x, y), paper, ink) < 1.0 / 3) continue;
      bool kept = false;
      for (int dy = -1; dy <= 1 && !kept; ++dy)
        for (int dx = -1; dx <= 1 && !kept; ++dx)
          kept = fast.valid(x + dx, y + dy) && fast.pixel(x + dx, y + dy) == ink;
      if (!kept && lost++ == 0) firstLost = QPoint(x, y);
    }
  }
  EXPECT_EQ(lost, 0) << "ink of normal mode missing in fast mode, first at " << firstLost.x() << "," << firstLost.y()
                     << " (line " << firstLost.y() / cell.height() << ": "
                     << lines[size_t(firstLost.y() / cell.height())] << ")";
}

// ---- Reading through OCR ----

// The Hangul syllables of a text, in order (spaces, punctuation and Latin letters are left
// to the OCR engine's judgement).
std::u32string HangulOf(const std::string& utf8) {
  std::u32string hangul;
  for (const char32_t ch : QString::fromStdString(utf8).toStdU32String())
    if (ch >= 0xAC00 && ch <= 0xD7A3) hangul += ch;
  return hangul;
}

size_t EditDistance(const std::u32string& a, const std::u32string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// What the OCR engine reads of a page of the prose lines: the share of their syllables it gets
// wrong; the text read goes to `read`.
double OcrErrorRate(const QImage& page, QSize cell, const std::vector<std::string>& lines, const std::string& scanPath,
                    std::string& read) {
  // Dark text on white paper, each line apart from the next and enlarged smoothly: what the
  // OCR engine reads best.
  const int scale = std::max(1, 40 / cell.height());  // lines about 40 pixels high
  const QRgb paper = TLumView().Color().rgb(), ink = TLumView().TextColor().rgb();
  const int margin = 2 * cell.height(), pitch = cell.height() * 3 / 2;
  QImage sheet(page.width() + 2 * margin, int(lines.size()) * pitch + 2 * margin, QImage::Format_Grayscale8);
  sheet.fill(255);
  for (int y = 0; y < page.height(); ++y) {
    uchar* line = sheet.scanLine(margin + y / cell.height() * pitch + y % cell.height());
    for (int x = 0; x < page.width(); ++x)
      line[margin + x] = uchar(255 - std::clamp(int(Coverage(page.pixel(x, y), paper, ink) * 255), 0, 255));
  }
  const QImage scan = sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_TRUE(scan.save(QString::fromStdString(scanPath)));
  QProcess tesseract;
  tesseract.start("tesseract", {QString::fromStdString(scanPath), "stdout", "-l", "kor", "--psm", "6"});
  EXPECT_TRUE(tesseract.waitForFinished(120000) && tesseract.exitCode() == 0)
      << "tesseract with the Korean model is needed (tools/setup-debian.sh --tests): "
      << tesseract.readAllStandardError().toStdString();
  read = tesseract.readAllStandardOutput().toStdString();
  std::string written;
  for (const std::string& line : lines) written += line + "\n";
  const std::u32string expected = HangulOf(written), got = HangulOf(read);
  EXPECT_GT(expected.size(), 150u);
  return double(EditDistance(expected, got)) / double(std::max<size_t>(1, expected.size()));
}

// Each font reads well in both modes, and fast mode's one-bit page as well as normal mode.
TEST_P(FontModes, OcrReadsProseAsWrittenInBothModes) {
  const QSize cell = CellSize(GetParam());
  const std::vector<std::string> lines = ProseLines(20, 50);
  const std::string document = home.Write("prose.txt", KsDocument(lines));
  const QSize size(26 * cell.width(), int(lines.size()) * cell.height());
  double errorRate[2];
  std::string reads[2];
  for (const bool fast : {false, true}) {
    const QImage page = Render(GetParam(), fast, document, size);
    ASSERT_FALSE(page.isNull());
    std::string& read = reads[fast];
    errorRate[fast] = OcrErrorRate(page, cell, lines, home.File("scan.png"), read);
    // The shipped fonts read with 0-8 % of the syllables wrong (the engine takes the small ㅇ
    // of the bitmap fonts for ㅁ now and then); a vowel that loses its short stroke (하 read
    // as 히, 어 as 이) alone costs 12-22 % of this text.
    EXPECT_LT(errorRate[fast], 0.10) << (fast ? "fast" : "normal") << " mode read:\n" << read;
  }
  // One-bit drawing costs the window font a syllable or few where the engine takes its ㅇ for
  // ㅁ (1.7 % of this text); a lost stroke costs ten times that.
  EXPECT_LE(errorRate[true], errorRate[false] + 0.03) << "fast mode reads worse than normal mode:\n"
                                                      << reads[true] << "\nnormal mode:\n"
                                                      << reads[false];
}

INSTANTIATE_TEST_SUITE_P(ShippedFonts, FontSetRender, ::testing::ValuesIn(ShippedFontsInBothModes()), ModeName);
INSTANTIATE_TEST_SUITE_P(ShippedFonts, FontModes, ::testing::ValuesIn(ShippedFonts()),
                         [](const ::testing::TestParamInfo<TFontCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace lumora
