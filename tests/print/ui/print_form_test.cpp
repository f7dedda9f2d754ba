// The dialog offscreen: its design state, the summary line and the paper picture following
// the controls, the language and the printer set-up.
#include "print/ui/radio_group.h"
#include "print_test_support.h"

namespace lumora::test {
namespace {

using PrintForm = PrintTest;

// Builds the expected Korean summary with each number left-aligned in a four-wide field. The
// English interface starts with "Line per Page: " instead.
QString Info(int perPage, int pages) {
  return QString::asprintf("페이지당 인쇄줄수: %-4d / 총 페이지: %-4d", perPage, pages);
}

// The designed defaults are font item 2, split item 1 (two columns), head and page number on, and
// no range. The head text is the document's file name.
TEST_F(PrintForm, OpensWithTheDesignedChoicesAndTheirSummary) {
  Open(NumberedLines(250));
  auto form = NewForm();
  EXPECT_EQ(QString("Print Option"), form->windowTitle());
  EXPECT_EQ(2, form->grpFontSize->ItemIndex());
  EXPECT_EQ(1, form->SplitSetup->ItemIndex());
  EXPECT_TRUE(form->chkHead->isChecked());
  EXPECT_TRUE(form->chkPageNumber->isChecked());
  EXPECT_FALSE(form->chkRange->isChecked());
  EXPECT_EQ(QString("report.txt"), form->HeadEdit->text());
  const TPrintLayout& l = form->Layout();
  EXPECT_EQ(5, l.MarginX);
  EXPECT_EQ(20, l.MarginY);
  EXPECT_EQ(3, l.Scale);
  EXPECT_EQ(2, l.Columns);
  EXPECT_NEAR(2480, form->Printer().width(), 1) << "A4 at 300 dots per inch";
  // The print view holds the document wrapped to one column.
  EXPECT_EQ(l.LineChars / 2, form->PrintView().WordWrapSize());
  EXPECT_EQ(view->LineCount(), form->PrintView().LineCount());
  const int perPage = l.BodyRows * 2;
  // Pages round up: lines plus perPage minus one, divided by perPage.
  EXPECT_EQ((view->LineCount() + perPage - 1) / perPage, form->Pages());
  EXPECT_EQ(Info(perPage, form->Pages()), form->InfoPanel->text());
}

TEST_F(PrintForm, LongLinesContinueOnTheNextPrintedLineAsTheViewWrapsThem) {
  // One 500-character line and one 100 + 1 + 300 line. Each must break into several printed lines.
  Open(std::string(500, 'a') + "\r\n" + std::string(100, 'b') + " " + std::string(300, 'c'));
  auto form = NewForm();
  // Split 1 and split 0 give different column widths. The main view wrapped to each width must
  // match the print view's line count.
  for (int split : {1, 0}) {
    form->SplitSetup->SetItemIndex(split);
    const int width = form->Layout().ColumnChars();
    view->SetWordWrap(wrUser);
    view->SetWordWrapSize(width);
    EXPECT_GT(form->PrintView().LineCount(), 500 / width + 300 / width) << width;
    EXPECT_EQ(view->LineCount(), form->PrintView().LineCount()) << width;
  }
}

TEST_F(PrintForm, TurningTheHeadOffGivesALineMoreAtOnce) {
  Open(NumberedLines(40));
  auto form = NewForm();
  const TPrintLayout before = form->Layout();
  form->chkHead->setChecked(false);
  // With the head off, its line and its gap free exactly one body row, and 40 lines fit on one
  // page.
  EXPECT_EQ(before.BodyRows + 1, form->Layout().BodyRows) << "the line and its gap are one row";
  EXPECT_EQ(Info(form->Layout().BodyRows * 2, 1), form->InfoPanel->text());
  // Text that is not a number in the top margin is read as 0.
  form->TopEdit->setText("abc");  // read as 0
  EXPECT_EQ(0, form->Layout().MarginY);
}

TEST_F(PrintForm, PaperPictureShowsTheColumnsAndTheOrientation) {
  Open("text");
  auto form = NewForm();
  auto visibleShapes = [&] {
    return int(form->Shape1->isVisible()) + form->Shape2->isVisible() + form->Shape3->isVisible();
  };
  // Portrait paper is drawn 86 by 114. One column shows one shape.
  EXPECT_EQ(QSize(86, 114), form->PrnPaperLabel->size());
  EXPECT_EQ(1, visibleShapes());
  form->SplitSetup->SetItemIndex(3);
  EXPECT_EQ(3, visibleShapes());
  const QRect paper = form->PrnPaperLabel->geometry();
  // With split item 3, three shapes are shown. The third stands at 86 / 4 * 3 = 63 pixels from the
  // paper's left edge, using integer division, and spans its full height.
  EXPECT_EQ(paper.left() + 86 / 4 * 3, form->Shape3->x());
  EXPECT_EQ(paper.height(), form->Shape3->height());
  // Turning chkPrintLine off hides every shape.
  form->chkPrintLine->setChecked(false);
  EXPECT_EQ(0, visibleShapes());
  form->chkPrintLine->setChecked(true);

  // A landscape choice in the set-up turns the paper and changes the summary; Cancel does nothing.
  const int pagesBefore = form->Layout().Rows;
  // The set-up hook returns false, as for Cancel. The orientation it changed must be ignored, so
  // the picture and the row count stay the same.
  PrintFormHook.PrinterSetup = [](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    return false;
  };
  Click(form->PrnSetButton);
  EXPECT_EQ(QSize(86, 114), form->PrnPaperLabel->size());
  EXPECT_EQ(pagesBefore, form->Layout().Rows);
  // Returning true applies landscape. The picture turns to 114 by 86, rows drop, and the width
  // becomes A4's long side at 300 dots per inch.
  PrintFormHook.PrinterSetup = [](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  Click(form->PrnSetButton);
  EXPECT_EQ(QSize(114, 86), form->PrnPaperLabel->size());
  EXPECT_LT(form->Layout().Rows, pagesBefore);
  EXPECT_NEAR(3508, form->Printer().width(), 1);
}

TEST_F(PrintForm, EnglishInterfaceShowsTheEnglishTexts) {
  // EngMenu is set before opening, so the form is built with the English texts.
  EngMenu = 1;
  Open(NumberedLines(3));
  auto form = NewForm();
  EXPECT_EQ(QString("Print"), form->PrnButton->text());
  EXPECT_EQ(QString("Margin(Pixel)"), form->grpMargin->title());
  EXPECT_EQ(QString("Page Number"), form->chkPageNumber->text());
  EXPECT_TRUE(form->InfoPanel->text().startsWith("Line per Page: "));
}

// Without a chosen file the PDF name is asked for when printing; Cancel prints nothing.
TEST_F(PrintForm, AsksForThePdfFileWhenNoneWasChosen) {
  Open(NumberedLines(3));
  TPrintForm form(*view, view->font());
  // The test skips unless the form's printer writes PDF.
  if (form.Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a printer is installed";
  QString offered;
  // An empty answer from the PDF chooser is treated as Cancel. The name offered sits beside the
  // document as report.pdf, and the form stays open.
  PrintFormHook.ChoosePdfFile = [&](const QString& name) {
    offered = name;
    return QString();
  };
  form.show();
  Click(form.PrnButton);
  EXPECT_EQ(QString::fromStdString(files.File("report.pdf")), offered);
  EXPECT_TRUE(form.isVisible());
  // With a path returned, printing the three lines produces a one-page PDF.
  PrintFormHook.ChoosePdfFile = [&](const QString&) { return QString::fromStdString(Pdf()); };
  Click(form.PrnButton);
  EXPECT_EQ(1, PdfPageCount(Pdf()));
}

}  // namespace
}  // namespace lumora::test
