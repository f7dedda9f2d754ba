// What a printed PDF holds: pages of Korean prose as one-bit images at the printer's
// resolution (never JPEG, a few tens of kilobytes a page), and a print colour that takes the
// place of black.
#include <QDir>
#include <QFileInfo>
#include <fstream>

#include "engine/bitmap_font.h"
#include "print/ui/color_swatch.h"
#include "print_test_support.h"
#include "support/iconv_check.h"

namespace lumora::test {
namespace {

using PrintPdf = PrintTest;

// All the Korean prose, in KS, CR LF.
std::string KoreanProseKs() {
  lumora_test::TIconv iconv("CP949", "UTF-8");
  std::string text;
  const QDir folder(QString(LUMORA_TEST_DATA) + "/prose");
  for (const QString& name : folder.entryList({"ko-*.txt"}, QDir::Files, QDir::Name)) {
    std::ifstream in(folder.filePath(name).toStdString());
    for (std::string line; std::getline(in, line);) text += iconv.Convert(line) + "\r\n";
  }
  return text;
}

TEST_F(PrintPdf, ProsePagesAreOneBitImagesOfAFewKilobytes) {
  const std::string prose = KoreanProseKs();
  ASSERT_GT(prose.size(), 40000u);
  BitmapFont24 = false;
  LoadBitmapFonts("", "", "", "");  // the built-in 16-dot fonts
  for (const int fontType : {int(ftTrueType), int(ftBitmap16)}) {
    Open(prose, fontType);
    auto form = NewForm();
    Click(form->PrnButton);
    const int pages = PdfPageCount(Pdf());
    ASSERT_GT(pages, 2) << "font type " << fontType;
    EXPECT_LE(QFileInfo(QString::fromStdString(Pdf())).size() / pages, 60 * 1024) << "font type " << fontType;

    // pdfimages -list: two header lines, then one line an image with its bits per
    // component in the eighth field and its encoding in the ninth.
    const QStringList images =
        test::Run("pdfimages", {"-list", QString::fromStdString(Pdf())}).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(images.size(), 2);
    for (int i = 2; i < images.size(); ++i) {
      const QStringList fields = images[i].split(' ', Qt::SkipEmptyParts);
      ASSERT_GT(fields.size(), 8);
      EXPECT_EQ("1", fields[7]) << images[i].toStdString();
      EXPECT_EQ("image", fields[8]) << images[i].toStdString();
    }
    const std::vector<TPageImage> rendered = Pages();
    ASSERT_EQ(size_t(pages), rendered.size());
    EXPECT_GT(rendered[0].InkInRect(0, 0, rendered[0].Width, rendered[0].Height), 10000) << "font type " << fontType;
  }
}

TEST_F(PrintPdf, PrintColourInksWhereBlackDoes) {
  Open(KoreanProseKs().substr(0, 6000));
  std::vector<TPageImage> black;
  for (const QColor colour : {QColor(Qt::black), QColor(200, 30, 60)}) {
    auto form = NewForm();
    form->FontColor->SetColor(colour);
    Click(form->PrnButton);
    const std::vector<TPageImage> pages = Pages();
    ASSERT_FALSE(pages.empty());
    if (colour == Qt::black) {
      black = pages;
      continue;
    }
    const std::vector<unsigned char>& blackPixels = black[0].Pixels;
    const std::vector<unsigned char>& pixels = pages[0].Pixels;
    ASSERT_EQ(blackPixels.size(), pixels.size());
    // Ink where black inks, in the colour's own grey.
    int inked = 0, wrong = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      const bool ink = blackPixels[i] < 128;
      inked += ink;
      // The colour's grey is about 90: neither paper nor black.
      wrong += ink ? pixels[i] > 192 || pixels[i] < 40 : pixels[i] < 128;
    }
    EXPECT_GT(inked, 10000);
    EXPECT_LT(wrong, inked / 200);
  }
}

}  // namespace
}  // namespace lumora::test
