// What the window shows of the document and its own state: status panels that fit their
// figures in any window font, the note on a document past the line limit, the tab strip and
// the spacing controls.
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>

#include "chrome/language_texts.h"
#include "chrome/up_down.h"
#include "main_form_fixture.h"

namespace lumora {
namespace {

using test::MainFormFixture;

class MainFormWindow : public MainFormFixture {
 protected:
  static std::string ShortLines(int count) {
    std::string text;
    text.reserve(size_t(count) * 3);
    for (int i = 0; i < count; ++i) text += "l\r\n";
    return text;
  }
};

// The label's own measure (its size hint) of the widest texts each panel can show.
TEST_F(MainFormWindow, StatusPanelsFitTheirWidestTextsInAnyWindowFont) {
  TMainForm& main = Start();
  main.show();
  const QStringList widest[] = {
      {"완성형", "조합형", "혼합", "유니코드", "KS", "KSSM", "ASCII", "Mix", "S-JIS", "UniCode", "UTF-8"},
      {"漢字", "한글", "Hanja", "Han"},
      {"あ", "일", "Jap", "Kor"},
      {"     1/   600", "     1/511999", "512000/511999"},
      {"104883705 bytes", "1999999999 bytes"}};
  for (int pixels : {9, 16, 26}) {
    QFont font = main.font();
    font.setPixelSize(pixels);
    main.setFont(font);
    for (int panel = 0; panel < 5; ++panel)
      for (const QString& text : widest[panel]) {
        main.StatusPanels[panel]->setText(text);
        EXPECT_LE(main.StatusPanels[panel]->sizeHint().width(), main.StatusPanels[panel]->width())
            << text.toStdString() << " at " << pixels << " px";
      }
    EXPECT_GE(main.statusBar()->height(), main.StatusPanels[4]->sizeHint().height()) << pixels << " px";
  }
  main.ToggleStatusBar();
  EXPECT_EQ(1, main.statusBar()->height());
  main.ToggleStatusBar();
  EXPECT_GE(main.statusBar()->height(), main.StatusPanels[4]->sizeHint().height());
}

// Past 512,000 lines the limit holds, and the reader is told once by a flash message; the last
// panel says it while that document is on show, in either language.
TEST_F(MainFormWindow, ADocumentPastTheLineLimitSaysSoOnce) {
  TMainForm& main = Start();
  main.show();
  const QString korean = QStringLiteral("처음 512,000줄만 보입니다");
  int flashes = 0;
  bool flashShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    bool shown = false;
    for (QLabel* label : main.findChildren<QLabel*>())
      if (label->parent() == &main && label->isVisible() && label->text() == korean) shown = true;
    if (shown && !flashShown) ++flashes;
    flashShown = shown;
  });
  watch.start(50);

  ASSERT_TRUE(main.OpenFile(Q(files.Write("cut.txt", ShortLines(512001))), -1, -1));
  EXPECT_EQ(1, flashes);
  EXPECT_EQ(TLumDocument::kMaxLines, main.CurrentView->LineCount());
  EXPECT_EQ(korean, main.StatusPanels[5]->text());
  main.SwitchLanguage(1);
  EXPECT_EQ("first 512,000 lines shown", main.StatusPanels[5]->text());
  main.ToggleWordWrap();
  main.ToggleWordWrap();
  main.UpdateStatusBar();
  QTest::qWait(200);
  EXPECT_EQ(1, flashes);
  EXPECT_EQ("first 512,000 lines shown", main.StatusPanels[5]->text());

  // 512,000 lines lose only the empty line behind the last line end: nothing to tell.
  ASSERT_TRUE(main.OpenFile(Q(files.Write("whole.txt", ShortLines(512000))), -1, -1));
  EXPECT_EQ(QString::fromUtf8(kMessages[msgAbout].English), main.StatusPanels[5]->text());
  main.SwitchLanguage(0);
  EXPECT_EQ(QString::fromUtf8(kMessages[msgAbout].Korean), main.StatusPanels[5]->text());
  EXPECT_EQ(1, flashes);
}

// Captions keep their descenders, and the current tab is drawn unlike the others.
TEST_F(MainFormWindow, TheTabStripFitsItsCaptionsAndMarksTheCurrentTab) {
  TMainForm& main = Start();
  main.show();
  main.OpenFile(Q(files.Write("gypsy_jq.txt", "a\r\n")), -1, -1);
  main.OpenFile(Q(files.Write("plain.txt", "b\r\n")), -1, -1);
  QTabBar* tabs = main.TabSetFileName;
  ASSERT_TRUE(tabs->isVisible());
  const QFontMetrics metrics(tabs->font());
  EXPECT_GE(tabs->height(), metrics.height() + 2);
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_GE(tabs->tabRect(i).height(), metrics.height() + 2);
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << "tab " << i << " is cut";
  }

  const auto tabColour = [tabs](int index) {
    const QImage image = tabs->grab().toImage();
    const QRect rect = tabs->tabRect(index);
    return image.pixelColor(rect.left() + 3, rect.top() + 3);
  };
  EXPECT_EQ(1, tabs->currentIndex());
  const QColor current = tabColour(1), other = tabColour(0);
  EXPECT_GT(std::abs(current.lightness() - other.lightness()) + std::abs(current.hue() - other.hue()), 40)
      << current.name().toStdString() << " / " << other.name().toStdString();
}

// WCAG's contrast ratio of two colours, 1 (alike) .. 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every tab's caption reads against its own background, the current one and the others, in
// the default colours, the system's and colours of the user's: the ink that stands out most
// from the tab's commonest colour has at least the contrast that legible text needs.
class MainFormTabColours : public MainFormFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainFormTabColours, EveryTabCaptionStandsOutFromItsTab) {
  WriteIni(GetParam());
  TMainForm& main = Start();
  main.show();
  main.OpenFile(Q(files.Write("first.txt", "a\r\n")), -1, -1);
  main.OpenFile(Q(files.Write("second.txt", "b\r\n")), -1, -1);
  QTabBar* tabs = main.TabSetFileName;
  ASSERT_TRUE(tabs->isVisible());
  const QImage image = tabs->grab().toImage();
  for (int i = 0; i < tabs->count(); ++i) {
    const QRect rect = tabs->tabRect(i).adjusted(2, 2, -2, -2);
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
    const QColor paper = QColor(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    double best = 1;
    for (const auto& [pixel, count] : counts) best = std::max(best, ContrastRatio(QColor(pixel), paper));
    EXPECT_GE(best, 4.5) << "tab " << i << " on " << paper.name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, MainFormTabColours,
                         ::testing::Values("", "[Font]\r\nUserColor=0\r\n",
                                           "[Font]\r\nUserColor=1\r\nFontColor=0\r\nMemoColor=12648447\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Default" : info.index == 1 ? "System" : "Users");
                         });

// The spacing controls are built before the settings are read; they show what was read, and
// the keys step from there.
TEST_F(MainFormWindow, TheSpacingControlsShowTheSpacingRead) {
  WriteIni("[Option]\r\nLineSpace=10\r\nCharSpace=3\r\n");
  TMainForm& main = Start();
  const auto shown = [&main](const char* edit, const char* upDown) {
    return std::pair{main.findChild<QLabel*>(edit)->text(), main.findChild<TUpDown*>(upDown)->Position()};
  };
  EXPECT_EQ(std::pair(QString("10"), 10), shown("EditLineSpace", "UpDownLineSpace"));
  EXPECT_EQ(std::pair(QString("3"), 3), shown("EditCharSpace", "UpDownCharSpace"));
  main.StepLineSpace(+1);
  main.StepCharSpace(+1);
  EXPECT_EQ(std::pair(QString("11"), 11), shown("EditLineSpace", "UpDownLineSpace"));
  EXPECT_EQ(std::pair(QString("4"), 4), shown("EditCharSpace", "UpDownCharSpace"));
  EXPECT_EQ(11, main.Settings.Options.LineSpace);
}

}  // namespace
}  // namespace lumora
