// What assistive technology reads of a text view: the page on show as Unicode text, drawn the
// way the view draws it, and the marked block as selection and caret.
#include <QAccessible>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/iconv_check.h"
#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

// The lines of a prose file (UTF-8) that the test converts to the code it needs.
std::vector<std::string> ProseLines(const char* name) {
  std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.size() < 160 && line.find('\t') == std::string::npos) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, size_t first, size_t count, const char* end) {
  std::string text;
  for (size_t i = first; i < first + count && i < lines.size(); ++i) text += (i > first ? end : "") + lines[i];
  return text;
}

class ViewAccessibleTest : public ViewInputTest {
 protected:
  void SetUp() override {
    ViewInputTest::SetUp();
    // Unwrapped lines: the page's lines are the file's lines.
    view.SetWordWrap(wrNone);
    lines = ProseLines("ko-PackageKit.txt");
    ASSERT_GT(lines.size(), 100u);
  }
  QAccessibleTextInterface* Text() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    return accessible ? accessible->textInterface() : nullptr;
  }
  // The file's lines [first, first + count) as the page should read.
  QString Expected(size_t first, size_t count) { return QString::fromStdString(Joined(lines, first, count, "\n")); }
  // The prose in a code; UTF-16 files begin with their byte-order mark.
  void LoadIn(const char* code) {
    lumora_test::TIconv iconv(code, "UTF-8");
    ASSERT_TRUE(iconv.ok());
    const std::string bytes = iconv.Convert(Joined(lines, 0, lines.size(), "\r\n"));
    ASSERT_FALSE(bytes.empty());
    Load(std::string(code) == "UTF-16LE" ? "\xFF\xFE" + bytes : bytes);
  }
  std::vector<std::string> lines;
};

TEST_F(ViewAccessibleTest, ReadsThePageOnShowInEveryCode) {
  for (const char* code : {"CP949", "JOHAB", "UTF-16LE"}) {
    SCOPED_TRACE(code);
    view.Clear();  // a new load would keep the place of the last one
    LoadIn(code);
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    const size_t page = size_t(view.PageLines);
    EXPECT_EQ(text->text(0, -1), Expected(0, page));
    EXPECT_EQ(text->characterCount(), Expected(0, page).size());
    view.ShowText(40);
    EXPECT_EQ(text->text(0, -1), Expected(40, page));
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 0);
  }
}

TEST_F(ViewAccessibleTest, TheMarkedBlockIsTheSelectionAndItsMovingEndTheCaret) {
  LoadIn("CP949");
  QAccessibleTextInterface* text = Text();
  ASSERT_NE(text, nullptr);
  view.ShowText(10);
  // The block runs from the start of the page's third line to the end of its fourth, marked
  // from its end backwards.
  TLumDocument& doc = view.Doc;
  doc.BlockEnd = doc.LineStart[12];
  doc.BlockStart = doc.LineStart[13] + view.GetTextLen(13) - 2;
  ASSERT_EQ(text->selectionCount(), 1);
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(text->text(start, end), Expected(12, 2));
  EXPECT_EQ(text->cursorPosition(), start);

  // A block wholly above the page is no selection of it.
  doc.BlockStart = doc.LineStart[1];
  doc.BlockEnd = doc.LineStart[2];
  EXPECT_EQ(text->selectionCount(), 0);

  // Assistive technology may mark a block itself.
  text->setSelection(0, 0, int(Expected(10, 1).size()));
  EXPECT_EQ(doc.BlockStart, doc.LineStart[10]);
  text->selection(0, &start, &end);
  EXPECT_EQ(text->text(start, end), Expected(10, 1));
}

TEST_F(ViewAccessibleTest, CharacterRectanglesLieOnTheGridCells) {
  Load(
      "ab\xC7\xD1"
      "c\r\n");  // a, b, 한 (two cells), c
  QAccessibleTextInterface* text = Text();
  ASSERT_NE(text, nullptr);
  // The line, then the empty lines of the page below it.
  ASSERT_EQ(text->text(0, 5), QString::fromUtf8("ab한c\n"));
  const QPoint origin = view.viewport()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(text->characterRect(2), QRect(origin + QPoint(2 * kCell, 0), QSize(2 * kCell, kRow)));
  EXPECT_EQ(text->characterRect(3).left(), origin.x() + 4 * kCell);
  EXPECT_EQ(text->offsetAtPoint(origin + Cell(0, 3)), 2);
}

// Over a grid of points on and around the page, the character at a point is the first whose
// rectangle holds it, wrapped or not, with gaps and spacing between the cells.
TEST_F(ViewAccessibleTest, TheCharacterAtAPointIsTheOneWhoseRectangleHoldsIt) {
  struct Setting {
    int wrap, gap, space;
  };
  view.resize(320, 200);  // a small page keeps the one-by-one search of the check short
  LoadIn("CP949");
  for (const Setting setting : {Setting{wrWindow, 0, 0}, Setting{wrNone, 5, 3}}) {
    SCOPED_TRACE(setting.wrap);
    view.SetWordWrap(setting.wrap);
    view.SetLeftGap(setting.gap);
    view.SetTopGap(setting.gap);
    view.SetLineSpace(setting.space);
    view.SetCharSpace(setting.space);
    view.ShowText(30);
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    std::vector<QRect> rects;
    for (int offset = 0; offset < text->characterCount(); ++offset) rects.push_back(text->characterRect(offset));
    ASSERT_GT(rects.size(), 100u);
    const QPoint origin = view.viewport()->mapToGlobal(QPoint(0, 0));
    int found = 0;
    for (int y = -kRow; y < view.viewport()->height() + kRow; y += 3)
      for (int x = -kCell; x < view.viewport()->width() + kCell; x += 5) {
        const QPoint point = origin + QPoint(x, y);
        const auto holder = std::find_if(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(point); });
        const int expected = holder == rects.end() ? -1 : int(holder - rects.begin());
        ASSERT_EQ(text->offsetAtPoint(point), expected) << x << "," << y;
        found += expected >= 0;
      }
    EXPECT_GT(found, 1000);
  }
}

TEST_F(ViewAccessibleTest, TheViewIsNamedAfterItsFileUnlessTheWindowNamesIt) {
  Load("text\r\n");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "doc.txt");
  EXPECT_TRUE(accessible->state().readOnly);
  view.setAccessibleName("preview");
  EXPECT_EQ(accessible->text(QAccessible::Name), "preview");
}

}  // namespace
}  // namespace lumora::test
