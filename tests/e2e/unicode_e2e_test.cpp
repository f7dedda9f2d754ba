// A Korean text saved in UTF-8 and in UTF-16 without a mark opens and is drawn exactly as the
// same text saved in KS is drawn: the KS window is the oracle, pixel for pixel above the
// status bar (whose code field and size differ).
#include <QFile>
#include <QImage>
#include <QThread>
#include <filesystem>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

// The window as drawn once it has settled (two grabs alike), without the status bar.
QImage SettledTextArea(const std::string& path) {
  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  if (window.isEmpty()) return {};
  QImage last, now;
  WaitFor([&] {
    QThread::msleep(200);
    now = GrabWindow(window);
    const bool settled = !now.isNull() && now == last;
    last = now;
    return settled;
  });
  constexpr int kStatusBarHeight = 24;
  return now.copy(0, 0, now.width(), now.height() - kStatusBarHeight);
}

TEST(UnicodeEndToEnd, Utf8AndUtf16AreDrawnAsTheirKsTwin) {
  LUMORA_REQUIRE_DISPLAY();
  const std::string prose = lumora::test::ReadBytes(LUMORA_TEST_DATA "/prose/ko-coreutils.txt");
  const struct {
    const char* code;
    const char* folder;
  } forms[] = {{"CP949", "ks"}, {"UTF-8", "utf8"}, {"UTF-16BE", "utf16"}};
  lumora::test::TempFolder folder;
  QImage oracle;
  for (const auto& form : forms) {
    SCOPED_TRACE(form.code);
    lumora_test::TIconv encode(form.code, "UTF-8");
    std::filesystem::create_directory(folder.File(form.folder));
    // The same file name everywhere: the window shows it.
    const std::string path = folder.Write(std::string(form.folder) + "/prose.txt", encode.Convert(prose));
    const QImage drawn = SettledTextArea(path);
    ASSERT_FALSE(drawn.isNull());
    if (oracle.isNull()) {
      oracle = drawn;
      continue;
    }
    EXPECT_TRUE(drawn == oracle);
  }
}

}  // namespace
}  // namespace lumora::e2e
