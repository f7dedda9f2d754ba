// Printing tests: a document in a view, the dialog printing to a PDF file offscreen, and the
// PDF read back through poppler's pdfinfo and pdftoppm.
#pragma once
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chrome/interface_language.h"
#include "print/ui/print_form.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora::test {

inline const bool kPrintFormHooksReset = ResetAfterEachTest(PrintFormHook);

// The printer resolution the tests read the pages back at.
constexpr int kDpi = 300;

// A grey page from pdftoppm: 0 black .. 255 white.
struct TPageImage {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Pixels;

  bool Ink(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)] < 128; }
  // The rows y .. y + height - 1 as bytes, for comparing bands of two pages.
  std::string Band(int y, int height) const {
    return std::string(Pixels.begin() + long(y) * Width, Pixels.begin() + long(y + height) * Width);
  }
  int InkInRect(int x, int y, int width, int height) const {
    int count = 0;
    for (int row = y; row < y + height; ++row)
      for (int col = x; col < x + width; ++col) count += Ink(col, row);
    return count;
  }
};

inline QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const std::string& pdf) {
  const QString info = Run("pdfinfo", {QString::fromStdString(pdf)});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

inline TPageImage ReadPgm(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  TPageImage image;
  int maxValue = 0, consumed = 0;
  if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &image.Width, &image.Height, &maxValue, &consumed) != 3) return {};
  const size_t start = size_t(consumed) + 1;
  image.Pixels.assign(bytes.begin() + long(start), bytes.begin() + long(start + size_t(image.Width) * image.Height));
  return image;
}

// Every page of the PDF at the printer's resolution, without smoothing.
inline std::vector<TPageImage> RenderPages(const std::string& pdf, const std::string& folder) {
  const std::string prefix = folder + "/page";
  Run("pdftoppm", {"-r", QString::number(kDpi), "-gray", "-aa", "no", "-aaVector", "no", QString::fromStdString(pdf),
                   QString::fromStdString(prefix)});
  std::vector<TPageImage> pages;
  for (int page = 1;; ++page) {
    // pdftoppm pads the number to the width of the page count.
    std::string name;
    for (const char* format : {"%s-%d.pgm", "%s-%02d.pgm", "%s-%03d.pgm"}) {
      char buffer[512];
      std::snprintf(buffer, sizeof buffer, format, prefix.c_str(), page);
      if (QFile::exists(QString::fromStdString(buffer))) name = buffer;
    }
    if (name.empty()) break;
    pages.push_back(ReadPgm(name));
    QFile::remove(QString::fromStdString(name));
  }
  return pages;
}

// Lines "line 1" .. "line n" (no line end after the last: loading adds it).
inline std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\r\n" : "") + ("line " + std::to_string(i));
  return text;
}

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() { setenv("LUMORA_HOME", home.Path().c_str(), 1); }
  ~PrintTest() override {
    EngMenu = 0;
    unsetenv("LUMORA_HOME");
  }

  // Opens bytes as the document on show (window font, or fontType).
  void Open(const std::string& bytes, int fontType = ftTrueType, const std::string& name = "report.txt") {
    view = std::make_unique<TLumView>();
    view->resize(600, 400);
    view->SetFontType(fontType);
    ASSERT_EQ(1, view->LoadFromFile(QString::fromStdString(files.Write(name, bytes))));
  }

  // The dialog for the open document, printing to out.pdf on A4 paper without margins, so
  // the PDF's pixels are the printer's.
  std::unique_ptr<TPrintForm> NewForm() {
    auto form = std::make_unique<TPrintForm>(*view, view->font());
    form->PrintToFile(QString::fromStdString(Pdf()));
    form->Printer().setPageSize(QPageSize(QPageSize::A4));
    form->Printer().setPageMargins(QMarginsF(0, 0, 0, 0));
    form->ShowPrintInfo();
    form->show();
    return form;
  }

  // A document of `pages` pages at the form's layout, its last page holding `extra` lines
  // (0: full). The index counts the empty line after the line end loading appends as a line;
  // it is not printed.
  void OpenPages(int pages, int extra) {
    Open("x");
    const auto probe = NewForm();
    const int perPage = probe->Layout().BodyRows * probe->Layout().Columns;
    const int lines = (pages - (extra ? 1 : 0)) * perPage + extra;
    Open(NumberedLines(lines));
    ASSERT_EQ(lines + 1, view->LineCount());
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  std::string Pdf() const { return files.File("out.pdf"); }
  std::vector<TPageImage> Pages() const { return RenderPages(Pdf(), files.Path()); }

  TempFolder home, files;
  std::unique_ptr<TLumView> view;
};

}  // namespace lumora::test
