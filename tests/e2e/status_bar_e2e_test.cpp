// The status bar as the reader sees it, read back by OCR: every figure whole in the window
// font, and a document past the line limit says that only its start is shown.
#include <QDir>
#include <QFile>
#include <fstream>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

// A text of numbered lines of `lineBytes` bytes each (CR LF included), cut or padded to
// exactly `size` bytes.
std::string WriteNumberedLines(const std::string& path, long long size, int lineBytes) {
  std::ofstream out(path, std::ios::binary);
  std::string line(size_t(lineBytes), 'x');
  line[size_t(lineBytes) - 2] = '\r';
  line[size_t(lineBytes) - 1] = '\n';
  long long written = 0;
  for (long long number = 0; written < size; ++number) {
    const std::string figure = std::to_string(number);
    std::copy(figure.begin(), figure.end(), line.begin());
    const long long take = std::min<long long>(lineBytes, size - written);
    out.write(line.data(), take);
    written += take;
  }
  return path;
}

// The program with a window font of the reader's choice, on one document.
class StatusBarEndToEnd : public ::testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  void Start(const std::string& path) {
    QFile ini(home.filePath("Lumora.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The English interface: the engine reads English.
    ini.write(QString("[Option]\r\nEngMenu=1\r\n[Font]\r\nFontName=%1\r\nFontSize=%2\r\n")
                  .arg(GetParam().first)
                  .arg(GetParam().second)
                  .toLatin1());
    ini.close();
    lumora = std::make_unique<LumoraProcess>(QStringList{QString::fromStdString(path)}, home.path());
    window = lumora->WaitForWindow(60000);
    ASSERT_FALSE(window.isEmpty());
  }
  // Whether the status bar comes to show every text (folded readings); what it read goes to
  // the log.
  bool StatusShows(const QStringList& texts) {
    QString read;
    const auto all = [&] {
      read = StatusBarText(window);
      for (const QString& text : texts)
        if (!OcrFold(read).contains(OcrFold(text))) return false;
      return true;
    };
    if (WaitFor(all, 60000)) return true;
    ADD_FAILURE() << "the status bar reads " << read.toStdString();
    return false;
  }

  lumora::test::TempFolder folder;
  QTemporaryDir home;
  std::unique_ptr<LumoraProcess> lumora;
  QString window;
};

TEST_P(StatusBarEndToEnd, ShortDocumentShowsItsWholeLineCount) {
  LUMORA_REQUIRE_DISPLAY();
  // 600 lines, the last without a line end: the index counts the empty line after the line
  // end that loading adds, the status bar one less.
  std::string text;
  for (int i = 1; i <= 600; ++i) text += "line " + std::to_string(i) + "\r\n";
  text.resize(text.size() - 2);
  Start(folder.Write("six-hundred.txt", text));
  EXPECT_TRUE(StatusShows({"1/ 600", QString("%1 bytes").arg(text.size())}));
}

// 104,883,705 bytes in lines of 200: more than 512,000 lines.
TEST_P(StatusBarEndToEnd, DocumentPastTheLineLimitShowsItsSizeAndSaysItIsCut) {
  LUMORA_REQUIRE_DISPLAY();
  Start(WriteNumberedLines(folder.File("capture.txt"), 104883705, 200));
  EXPECT_TRUE(StatusShows({"1/511999", "104883705 bytes", "first 512,000 lines shown"}));
}

// One window font the OCR engine reads reliably; the widget tests try others.
INSTANTIATE_TEST_SUITE_P(WindowFonts, StatusBarEndToEnd, ::testing::Values(std::pair{"DejaVu Sans", 9}));

}  // namespace
}  // namespace lumora::e2e
