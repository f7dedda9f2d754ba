// Printing to a PDF file and reading the pages back: page count, range, copies, columns with
// separators, the head and the tail.
#include "engine/bitmap_font.h"
#include "print/print_layout.h"
#include "print/ui/radio_group.h"
#include "print_test_support.h"

namespace lumora::test {
namespace {

using PrintOutput = PrintTest;

TEST_F(PrintOutput, PrintsEveryPageAndNoBlankSheetAfterAnExactMultiple) {
  const struct { int pages, extra; } cases[] = {{1, 2}, {2, 0}, {3, 7}};
  for (const auto& c : cases) {
    OpenPages(c.pages, c.extra);
    auto form = NewForm();
    ASSERT_EQ(c.pages, form->Pages());
    Click(form->PrnButton);
    EXPECT_EQ(QDialog::Accepted, form->result());
    EXPECT_EQ(c.pages, PdfPageCount(Pdf())) << c.pages << " pages, " << c.extra << " lines on the last";
    QFile::remove(QString::fromStdString(Pdf()));
  }
}

// Loading ends the text with a line end of its own, which the index shows as an empty last
// line; it is not the document's and takes no sheet. An empty line of the file's own does.
TEST_F(PrintOutput, TheLineEndLoadingAppendsTakesNoSheet) {
  Open("x");
  const int perPage = NewForm()->Layout().BodyRows * NewForm()->Layout().Columns;
  const struct {
    std::string text;
    int pages;
  } cases[] = {
      {NumberedLines(2 * perPage) + "\r\n", 2},
      {NumberedLines(2 * perPage), 2},
      {NumberedLines(2 * perPage) + "\r\n\r\n", 3},
      {NumberedLines(2 * perPage - 1) + "\r\n\r\n", 2},
  };
  for (const auto& c : cases) {
    Open(c.text);
    auto form = NewForm();
    EXPECT_EQ(c.pages, form->Pages()) << c.text.size();
    Click(form->PrnButton);
    EXPECT_EQ(c.pages, PdfPageCount(Pdf())) << c.text.size();
    QFile::remove(QString::fromStdString(Pdf()));
  }
}

TEST_F(PrintOutput, RangeIsClampedToTheDocumentAndPrintsThePagesAsInTheWhole) {
  OpenPages(3, 5);
  auto whole = NewForm();
  Click(whole->PrnButton);
  const std::vector<TPageImage> all = Pages();
  ASSERT_EQ(3u, all.size());

  const struct {
    const char *from, *to;
    std::vector<int> expected;  // pages of the whole print
  } cases[] = {
      {"2", "99", {2, 3}},
      {"3", "1", {3}},
      {"ab", "cd", {1}},  // letters read as 0, raised to 1
      {"-4", "2", {1, 2}},
  };
  for (const auto& c : cases) {
    auto form = NewForm();
    form->chkRange->setChecked(true);
    form->StartPageEdit->setText(c.from);
    form->EndPageEdit->setText(c.to);
    Click(form->PrnButton);
    const std::vector<TPageImage> printed = Pages();
    ASSERT_EQ(c.expected.size(), printed.size()) << c.from << "-" << c.to;
    for (size_t i = 0; i < printed.size(); ++i)
      EXPECT_TRUE(printed[i].Pixels == all[size_t(c.expected[i] - 1)].Pixels)
          << c.from << "-" << c.to << " sheet " << i;
  }
}

TEST_F(PrintOutput, RangeFieldsAreIgnoredWhileRangeIsOff) {
  OpenPages(3, 1);
  auto form = NewForm();
  form->StartPageEdit->setText("2");
  form->EndPageEdit->setText("2");
  Click(form->PrnButton);
  EXPECT_EQ(3, PdfPageCount(Pdf()));
}

TEST_F(PrintOutput, CopiesFollowOneAnotherInTheFileAndNoneClosesWithoutPrinting) {
  OpenPages(2, 3);
  const struct {
    const char* copies;
    int sheets;  // -1: no file
  } cases[] = {{"2", 4}, {"0", -1}, {"abc", -1}, {"-3", -1}};
  for (const auto& c : cases) {
    auto form = NewForm();
    form->CopyPageEdit->setText(c.copies);
    Click(form->PrnButton);
    EXPECT_EQ(QDialog::Accepted, form->result()) << c.copies;
    EXPECT_FALSE(form->isVisible()) << c.copies;
    if (c.sheets < 0) EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf()))) << c.copies;
    else EXPECT_EQ(c.sheets, PdfPageCount(Pdf())) << c.copies;
    QFile::remove(QString::fromStdString(Pdf()));
  }
}

TEST_F(PrintOutput, MarginsThatLeaveNoLineOrColumnRefuseToPrint) {
  Open(NumberedLines(10));
  const struct {
    const char *left, *top;
  } cases[] = {{"5", "700"}, {"300", "20"}, {"99999999999", "20"}, {"-99999999999", "20"}};
  for (const auto& c : cases) {
    auto form = NewForm();
    form->LeftEdit->setText(c.left);
    form->TopEdit->setText(c.top);
    EXPECT_EQ(0, form->Pages()) << c.left << " " << c.top;
    EXPECT_TRUE(form->InfoPanel->text().endsWith(": 0   ")) << form->InfoPanel->text().toStdString();
    Click(form->PrnButton);
    EXPECT_TRUE(form->isVisible()) << "the dialog stays for other margins";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
  }
}

// Four columns, separators on: three lines at page width / 4 * i - 1 between the head and
// the tail gaps, and text in every column.
TEST_F(PrintOutput, FourColumnsWithSeparatorLines) {
  Open("x");
  {
    auto probe = NewForm();
    probe->SplitSetup->SetItemIndex(3);
    probe->NoButton->click();  // remembered in print.set
  }
  OpenPages(1, 0);
  auto form = NewForm();
  ASSERT_EQ(4, form->Layout().Columns);
  Click(form->PrnButton);
  const std::vector<TPageImage> pages = Pages();
  ASSERT_EQ(1u, pages.size());
  const TPageImage& page = pages[0];
  const TPrintLayout& l = form->Layout();
  const int width = form->Printer().width();
  const int top = l.MarginY * l.Scale + l.DevCellH + kHeadTailGap;
  const int bottom = form->Printer().height() - l.MarginY * l.Scale - l.DevCellH - kHeadTailGap;
  for (int i = 1; i < 4; ++i) {
    const int x = width / 4 * i - 1;
    // One printer pixel wide; the rasteriser may put it a pixel to either side.
    EXPECT_GE(page.InkInRect(x - 1, top + 1, 3, bottom - top - 2), bottom - top - 2) << "separator " << i;
    EXPECT_EQ(0, page.InkInRect(x + 3, top + 1, 1, bottom - top - 2)) << "beside separator " << i;
  }
  for (int c = 0; c < 4; ++c) {
    const int x = width / 4 * c + l.MarginX * l.Scale;
    // The row above the tail; the document's last line is the empty one after its line end.
    const int lastRow = top + (l.BodyRows - (c == 3 ? 2 : 1)) * l.DevCellH;
    EXPECT_GT(page.InkInRect(x, top, 10 * l.DevCellW, l.DevCellH), 0) << "first line of column " << c;
    EXPECT_GT(page.InkInRect(x, lastRow, 10 * l.DevCellW, l.DevCellH), 0) << "last line of column " << c;
  }

  auto plain = NewForm();
  plain->chkPrintLine->setChecked(false);
  Click(plain->PrnButton);
  EXPECT_EQ(0, Pages()[0].InkInRect(width / 4 - 2, top + 1, 3, bottom - top - 2));
}

// The page number tail is "- n / pages - " centred over the page's columns: it prints as the
// same text typed as the tail text does, and the head is the file name on every page.
TEST_F(PrintOutput, PageNumberTailMatchesTheTextItStandsFor) {
  OpenPages(3, 2);
  auto numbered = NewForm();
  EXPECT_EQ(QString("report.txt"), numbered->HeadEdit->text());
  Click(numbered->PrnButton);
  const std::vector<TPageImage> withNumbers = Pages();
  ASSERT_EQ(3u, withNumbers.size());

  auto typed = NewForm();
  const TPrintLayout& l = typed->Layout();
  const int tailY = l.MarginY * l.Scale + (l.Rows - 1) * l.DevCellH + 2 * kHeadTailGap;
  const int headY = l.MarginY * l.Scale;
  typed->chkTailStr->setChecked(true);
  typed->TailEdit->setText(QString(std::max(0, (l.LineChars - 10) / 2), ' ') + "- 2 / 3 - ");
  Click(typed->PrnButton);
  const std::vector<TPageImage> withText = Pages();
  ASSERT_EQ(3u, withText.size());
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(page == 1,
              withNumbers[size_t(page)].Band(tailY, l.DevCellH) == withText[size_t(page)].Band(tailY, l.DevCellH))
        << "page " << page + 1;
    EXPECT_GT(withNumbers[size_t(page)].InkInRect(0, tailY, withNumbers[0].Width, l.DevCellH), 0);
    EXPECT_TRUE(withNumbers[size_t(page)].Band(headY, l.DevCellH) == withNumbers[0].Band(headY, l.DevCellH));
  }
  EXPECT_GT(withNumbers[0].InkInRect(0, headY, withNumbers[0].Width, l.DevCellH), 0) << "the head";
}

TEST_F(PrintOutput, HeadAndTailOffLeaveTheirBandsEmpty) {
  OpenPages(1, 3);
  auto form = NewForm();
  form->chkHead->setChecked(false);
  form->chkTail->setChecked(false);
  form->chkPrintLine->setChecked(false);
  const TPrintLayout& l = form->Layout();
  Click(form->PrnButton);
  const TPageImage page = Pages().at(0);
  const int firstLine = l.MarginY * l.Scale;
  EXPECT_GT(page.InkInRect(0, firstLine, page.Width, l.DevCellH), 0) << "line 1 takes the head's place";
  const int below = firstLine + 3 * l.DevCellH;
  EXPECT_EQ(0, page.InkInRect(0, below, page.Width, page.Height - below));
}

// A column of line characters (│ in KS) printed at the view's line spacing of 4: its strokes
// run through the spacing, one unbroken line down the page, in both kinds of font.
TEST_F(PrintOutput, VerticalLineCharactersJoinAcrossTheLineSpacing) {
  std::string column;
  for (int i = 0; i < 6; ++i) column += "\xA6\xA2\r\n";
  BitmapFont24 = false;
  LoadBitmapFonts("", "", "", "");  // the built-in 16-dot set
  for (const int fontType : {ftBitmap16, ftTrueType}) {
    SCOPED_TRACE(fontType);
    Open(column, fontType);
    view->SetLineSpace(4);
    auto form = NewForm();
    form->chkHead->setChecked(false);
    form->chkTail->setChecked(false);
    const TPrintLayout& l = form->Layout();
    ASSERT_GT(l.DevCellH, l.CharH * l.Scale) << "the layout has line spacing";
    Click(form->PrnButton);
    const TPageImage page = Pages().at(0);
    int longest = 0;
    for (int x = 0; x < 4 * l.DevCellW + l.MarginX * l.Scale; ++x) {
      int run = 0;
      for (int y = 0; y < page.Height; ++y) {
        run = page.Ink(x, y) ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    EXPECT_GE(longest, 5 * l.DevCellH);
  }
}

// A row of line characters (─ in KS) printed at wide character spacings: its strokes run
// through the spacing, one unbroken line across the page, in both kinds of font.
TEST_F(PrintOutput, HorizontalLineCharactersJoinAcrossTheCharacterSpacing) {
  std::string row;
  for (int i = 0; i < 10; ++i) row += "\xA6\xA1";
  BitmapFont24 = false;
  LoadBitmapFonts("", "", "", "");  // the built-in 16-dot set
  for (const int fontType : {ftBitmap16, ftTrueType}) {
    for (const int charSpace : {3, 10}) {
      SCOPED_TRACE(std::to_string(fontType) + " at spacing " + std::to_string(charSpace));
      Open(row, fontType);
      view->SetCharSpace(charSpace);
      auto form = NewForm();
      form->chkHead->setChecked(false);
      form->chkTail->setChecked(false);
      const TPrintLayout& l = form->Layout();
      ASSERT_GT(l.DevCellW, l.CharW * l.Scale) << "the layout has character spacing";
      Click(form->PrnButton);
      const TPageImage page = Pages().at(0);
      int longest = 0;
      for (int y = 0; y < l.DevCellH + l.MarginY * l.Scale; ++y) {
        int run = 0;
        for (int x = 0; x < page.Width; ++x) {
          run = page.Ink(x, y) ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      }
      EXPECT_GE(longest, 19 * l.DevCellW);
    }
  }
}

}  // namespace
}  // namespace lumora::test
