// "print.set": what the dialog writes on every close and reads back when it opens.

#include "print/print_settings.h"
#include "engine/program_home.h"
#include "print/ui/color_swatch.h"
#include "print/ui/radio_group.h"
#include "print_test_support.h"

namespace lumora::test {
namespace {

using PrintSettings = PrintTest;

// Closing by the caption's "X" writes every option as CR LF lines in a fixed key order; the next
// dialog restores each one, and the layout reads "7x" as margin 7 while the field keeps the text.
TEST_F(PrintSettings, EveryCloseWritesTheFileAndTheNextDialogReadsItBack) {
  Open("text");
  {
    auto form = NewForm();
    form->chkHead->setChecked(false);
    form->chkTailStr->setChecked(true);
    form->grpFontSize->SetItemIndex(3);
    form->LeftEdit->setText("7x");  // kept as typed
    form->TopEdit->setText("30");
    form->SplitSetup->SetItemIndex(3);
    form->chkPrintLine->setChecked(false);
    PrintFormHook.ChooseColor = [](const QColor&) { return QColor(255, 0, 0); };
    Click(form->FontColor);
    form->CloseButton->click();  // the caption's "X"
  }
  // Tail=1 although chkTail was never touched: it stays on by default, and TailType=1 comes from
  // chkTailStr.
  EXPECT_EQ(std::string("[Option]\r\nHead=0\r\nTail=1\r\nTailType=1\r\nFontSize=3\r\nLeft=7x\r\nTop=30\r\n"
                        "Split=3\r\nSplitLine=0\r\nFontColor=255\r\n"),
            ReadBytes(home.File("print.set")));

  auto again = NewForm();
  EXPECT_FALSE(again->chkHead->isChecked());
  EXPECT_TRUE(again->chkTail->isChecked());
  EXPECT_TRUE(again->chkTailStr->isChecked());
  EXPECT_EQ(3, again->grpFontSize->ItemIndex());
  EXPECT_EQ(QString("7x"), again->LeftEdit->text());
  EXPECT_EQ(7, again->Layout().MarginX);
  EXPECT_EQ(3, again->SplitSetup->ItemIndex());
  EXPECT_FALSE(again->chkPrintLine->isChecked());
  EXPECT_EQ(QColor(255, 0, 0), again->FontColor->Color());
}

// Key and section names match in any case, so "fontsize" is read; FontSize 9, Split -1 and Head
// "abc" are refused for the defaults 2, 1 and 1, and the absent Left takes "5".
TEST_F(PrintSettings, MissingOrUnusableValuesKeepTheDesignedStates) {
  home.Write("print.set",
             "[option]\r\nfontsize=9\r\nSplit=-1\r\nHead=abc\r\nTop=\r\nFontColor=16711680\r\nOther=1\r\n");
  const TPrintSettings s = ReadPrintSettings(home.File("print.set"), TPrintSettings{});
  EXPECT_EQ(2, s.FontSize);
  EXPECT_EQ(1, s.Split);
  EXPECT_EQ(1, s.Head);
  EXPECT_EQ("", s.Top);  // an empty margin reads as 0 in the layout
  EXPECT_EQ("5", s.Left);
  EXPECT_EQ(0xFF0000, s.FontColor);

  // Writing keeps the unknown key and replaces the others in place.
  ASSERT_TRUE(WritePrintSettings(home.File("print.set"), s));
  const std::string written = ReadBytes(home.File("print.set"));
  EXPECT_EQ(0u,
            written.find("[option]\r\nFontSize=2\r\nSplit=1\r\nHead=1\r\nTop=\r\nFontColor=16711680\r\nOther=1\r\n"))
      << written;
}

TEST_F(PrintSettings, CancelWritesTooAndAColourDialogCancelChangesNothing) {
  Open("text");
  auto form = NewForm();
  // An invalid QColor stands for a cancelled colour dialog, so the swatch keeps black.
  PrintFormHook.ChooseColor = [](const QColor&) { return QColor(); };
  Click(form->FontColor);
  EXPECT_EQ(QColor(Qt::black), form->FontColor->Color());
  form->TopEdit->setText("44");
  // Cancelling the dialog also saves, so the "44" typed into the top margin is read back from the
  // file.
  Click(form->NoButton);
  EXPECT_EQ(QDialog::Rejected, form->result());
  EXPECT_EQ("44", ReadPrintSettings(home.File("print.set"), TPrintSettings{}).Top);
}

}  // namespace
}  // namespace lumora::test
