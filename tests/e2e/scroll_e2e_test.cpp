// Scrolling on the real X server: the reader's keys move the page by lines, half pages and by
// line and pixel auto-scroll, each step moving the window's pixels and drawing only what comes
// into view.
// The window must then show exactly what the same file shows when opened afresh at that line.
#include <fstream>
#include <functional>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

// Some pages of Korean prose in the KS code, lines as the files have them.
std::string KoreanProse() {
  lumora_test::TIconv iconv("CP949", "UTF-8");
  std::string text;
  for (const char* name : {"ko-bash.txt", "ko-apt.txt"}) {
    std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/" + name);
    for (std::string line; std::getline(in, line);) text += iconv.Convert(line) + "\r\n";
  }
  return text;
}

// The first row where two pictures differ, or -1.
int FirstDifferentRow(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_RGB32), right = b.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < left.height(); ++y)
    for (int x = 0; x < left.width(); ++x)
      if (left.pixel(x, y) != right.pixel(x, y)) return y;
  return -1;
}

class ScrollEndToEnd : public ::testing::TestWithParam<bool> {
 protected:
  // Opens the prose with these [Option] settings (fast or normal mode as the parameter says),
  // lets `read` press the reader's keys, stores the top line with Alt+X and opens the file
  // afresh there: the window must show exactly what it showed before.
  void ExpectAsOpenedAfresh(const std::string& options, const std::function<void()>& read) {
    lumora::test::TempFolder folder, home;
    const std::string path = folder.Write("prose.txt", KoreanProse());
    home.Write("Lumora.ini",
               "[Window]\r\nSavePosition=1\r\nLeft=80\r\nTop=60\r\nSaveSize=1\r\n"
               "Width=720\r\nHeight=520\r\n[Option]\r\n" +
                   options + "FastMode=" + (GetParam() ? "1" : "0") + "\r\n");
    const auto open = [&] {
      auto lumora = std::make_unique<LumoraProcess>(QStringList{QString::fromStdString(path)},
                                                    QString::fromStdString(home.Path()));
      const QString window = lumora->WaitForWindow();
      EXPECT_FALSE(window.isEmpty());
      EXPECT_TRUE(WaitFor([&] { return WindowName(window).contains("prose.txt"); }));
      Activate(window);
      SettledGeometry(window);
      return std::make_pair(std::move(lumora), window);
    };

    QImage scrolled;
    {
      auto [lumora, window] = open();
      ASSERT_FALSE(window.isEmpty());
      read();
      scrolled = SettledGrab(window);
      // Alt+X stores the top line as the file's reading place.
      PressKeys({"alt+x"});
      ASSERT_TRUE(lumora->Process().waitForFinished(15000));
    }
    // The keys did move the page.
    ASSERT_GT(IniValue(QString::fromStdString(home.Path()), "LastFile", "Pos1").toInt(), 0);
    auto [lumora, window] = open();
    ASSERT_FALSE(window.isEmpty());
    const QImage fresh = SettledGrab(window);
    ASSERT_EQ(scrolled.size(), fresh.size());
    EXPECT_EQ(FirstDifferentRow(scrolled, fresh), -1);
  }
};

TEST_P(ScrollEndToEnd, ScrolledByKeysTheWindowShowsWhatOpeningAtThatLineShows) {
  LUMORA_REQUIRE_DISPLAY();
  // Line auto-scroll at 50 ms a line; line spacing and margins so that the gaps move too.
  ExpectAsOpenedAfresh("WordWrap=0\r\nLineSpace=5\r\nLeftGap=6\r\nTopGap=4\r\nScrollMode=1\r\nScrollText=50\r\n", [] {
    PressKeys({"Down", "Down", "Down", "Down", "Down", "Up", "Up", "Next", "Down", "Down", "End", "Up"});
    // Line auto-scroll for a while; switched off, it stops at once on a whole line.
    PressKeys({"space"});
    QThread::msleep(700);
    PressKeys({"space"});
  });
}

// At its fastest, pixel auto-scroll makes 16 steps a tick and shows them once; the scroll bar
// and the status figure repaint only when they change. Stopped, it settles on a whole line.
TEST_P(ScrollEndToEnd, PixelAutoScrollAtItsFastestStopsWhereOpeningAtThatLineShows) {
  LUMORA_REQUIRE_DISPLAY();
  ExpectAsOpenedAfresh("ScrollMode=0\r\nScrollText=1\r\n", [] {
    PressKeys({"space"});
    QThread::msleep(1500);
    PressKeys({"space"});
  });
}

INSTANTIATE_TEST_SUITE_P(PutModes, ScrollEndToEnd, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Fast" : "Normal"; });

}  // namespace
}  // namespace lumora::e2e
