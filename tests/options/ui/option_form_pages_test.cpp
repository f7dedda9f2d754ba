// The favourites page, the preview and its fonts and colours, the language and the filter.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "chrome/tarn_page_control.h"
#include "option_form_fixture.h"
#include "options/ui/wrap_up_down.h"

namespace lumora::test {
namespace {

// Collects the row texts in order, so a whole list compares in one expectation.
QStringList Entries(const QListWidget& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
  return entries;
}

// FavorMove's Max is the last row index: 2 for three entries. Moving the top entry up wraps it to
// the bottom, and the selection follows it to row 2. OK commits the reordered list to the
// settings.
TEST_F(OptionFormTest, FavouriteMovedPastTheTopGoesToTheBottom) {
  target.settings.FavoriteFolders = {"/a/", "/b/", "/c/"};
  TOptionForm& f = Open();
  EXPECT_EQ(0, f.FavorListBox->currentRow());
  EXPECT_EQ(2, f.FavorMove->Max);
  Click(f.FavorMove->UpButton);
  EXPECT_EQ(QStringList({"/b/", "/c/", "/a/"}), Entries(*f.FavorListBox));
  EXPECT_EQ(2, f.FavorListBox->currentRow());
  Click(f.FavorMove->DownButton);  // one place towards the bottom wraps to the top
  EXPECT_EQ(QStringList({"/a/", "/b/", "/c/"}), Entries(*f.FavorListBox));
  // The selection sits on /a/ at row 0 after the wrap, so this step swaps it with /b/.
  Click(f.FavorMove->DownButton);
  EXPECT_EQ(QStringList({"/b/", "/a/", "/c/"}), Entries(*f.FavorListBox));
  Click(f.OkButton);
  EXPECT_EQ((std::vector<std::string>{"/b/", "/a/", "/c/"}), target.settings.FavoriteFolders);
}

// The folder hook stands in for the chooser and returns whatever chosen holds. Adding /ALPHA/
// matches /alpha/ regardless of letter case and leaves three entries. /new/ is appended at row 3
// and selected, with FavorMove's Max and Position both at 3. Sorting also ignores letter case:
// /alpha/, /Mid/, /Zeta/.
TEST_F(OptionFormTest, FavouritesAddDeleteAndSort) {
  target.settings.FavoriteFolders = {"/Zeta/", "/alpha/", "/Mid/"};
  QString chosen;
  TOptionForm::FolderDialogHook = [&chosen](QString& folder) {
    folder = chosen;
    return true;
  };
  TOptionForm& f = Open();
  chosen = "/ALPHA/";  // listed already with other letter case
  Click(f.FavorAddButton);
  EXPECT_EQ(3, f.FavorListBox->count());
  chosen = "/new/";
  Click(f.FavorAddButton);
  EXPECT_EQ(3, f.FavorListBox->currentRow());
  EXPECT_EQ(3, f.FavorMove->Max);
  EXPECT_EQ(3, f.FavorMove->Position());
  Click(f.FavorDelButton);  // the last one: the selection goes to the new last entry
  EXPECT_EQ(QStringList({"/Zeta/", "/alpha/", "/Mid/"}), Entries(*f.FavorListBox));
  EXPECT_EQ(2, f.FavorListBox->currentRow());
  EXPECT_EQ(2, f.FavorMove->Max);
  Click(f.FavorSortButton);
  EXPECT_EQ(QStringList({"/alpha/", "/Mid/", "/Zeta/"}), Entries(*f.FavorListBox));
  chosen = "/b/";
  Click(f.FavorAddButton);  // after sorting, additions go to the end
  EXPECT_EQ("/b/", f.FavorListBox->item(3)->text());
  // A MaxFolder of 2 cuts the four entries on OK to the first two, dropping /Zeta/ and /b/.
  Type(f.EditMaxFolder, "2");
  Click(f.OkButton);
  EXPECT_EQ((std::vector<std::string>{"/alpha/", "/Mid/"}), target.settings.FavoriteFolders);
}

// With no favourites, Max is 0, and both up and delete must leave the empty list as it is.
TEST_F(OptionFormTest, EmptyFavouritesIgnoreMoveAndDelete) {
  TOptionForm& f = Open();
  EXPECT_EQ(0, f.FavorMove->Max);
  Click(f.FavorMove->UpButton);
  Click(f.FavorDelButton);
  EXPECT_EQ(0, f.FavorListBox->count());
}

// The preview sample is loaded with HanCode 1 and has more than ten lines. Colours are stored with
// blue in the high byte: MemoColor 0x102030 shows as red 0x30, green 0x20, blue 0x10, and
// FontColor 0x0000FF as pure red. Turning bitmap fonts off switches the preview to TrueType.
// Turning user colours off falls back to the palette's base colour.
TEST_F(OptionFormTest, PreviewShowsTheJohabSampleInTheUserColours) {
  target.settings.Options.MemoColor = 0x102030;
  target.settings.Options.FontColor = 0x0000FF;
  TOptionForm& f = Open();
  EXPECT_EQ(1, f.LumView->Doc.HanCode);
  EXPECT_GT(f.LumView->LineCount(), 10);
  EXPECT_EQ(ftBitmap16, f.LumView->FontType());
  EXPECT_EQ(QColor(0x30, 0x20, 0x10), f.LumView->Color());
  EXPECT_EQ(QColor(0xFF, 0, 0), f.LumView->TextColor());
  Click(f.chkUseBitmapFont);
  EXPECT_EQ(ftTrueType, f.LumView->FontType());
  Click(f.chkUserColor);
  EXPECT_EQ(QApplication::palette().color(QPalette::Base), f.LumView->Color());
}

// With user colours off, the picked (1,2,3) is stored as 0x030201, but the preview keeps its
// colour until the user colour box is checked. Apply then sets it as the main window's palette
// window colour.
TEST_F(OptionFormTest, ColourChosenWhileUserColoursAreOffWaitsForThem) {
  target.settings.Options.UserColor = 0;
  QColor pick(1, 2, 3);
  TOptionForm::ColorDialogHook = [&pick](QColor& colour) {
    colour = pick;
    return true;
  };
  TOptionForm& f = Open();
  const QColor before = f.LumView->Color();
  Click(f.SetMemoColorButton);
  EXPECT_EQ(0x030201, f.Options.MemoColor);
  EXPECT_EQ(before, f.LumView->Color());
  Click(f.chkUserColor);
  EXPECT_EQ(pick, f.LumView->Color());
  Click(f.ApplyButton);
  EXPECT_EQ(pick, target.window.palette().color(QPalette::Window));
  EXPECT_EQ(0x030201, target.settings.Options.MemoColor);
}

// The hook returns Serif 21 bold, and bold shows as FontStyle 1 in the working copy. Cancel
// restores the window font and leaves the live FontStyle at 0.
TEST_F(OptionFormTest, FontChosenThenCancelledLeavesTheWindowFont) {
  const QFont windowFont = target.window.font();
  TOptionForm::FontDialogHook = [](QFont& font) {
    font = QFont("Serif", 21);
    font.setBold(true);
    return true;
  };
  TOptionForm& f = Open();
  Click(f.SetFontButton);
  EXPECT_EQ(21, f.LumView->font().pointSize());
  EXPECT_TRUE(f.LumView->font().bold());
  EXPECT_EQ(1, f.Options.FontStyle);
  EXPECT_EQ(21, f.Options.FontSize);
  Click(f.NoButton);
  EXPECT_EQ(windowFont, target.window.font());
  EXPECT_EQ(0, target.settings.Options.FontStyle);
}

// OK carries the chosen size to the window font, the settings and the ini text.
TEST_F(OptionFormTest, FontChosenThenAppliedBecomesTheDocumentFont) {
  TOptionForm::FontDialogHook = [](QFont& font) {
    font = QFont("Serif", 21);
    return true;
  };
  TOptionForm& f = Open();
  Click(f.SetFontButton);
  Click(f.OkButton);
  EXPECT_EQ(21, target.window.font().pointSize());
  EXPECT_EQ(21, target.settings.FontSize);
  EXPECT_NE(std::string::npos, SettingsText().find("FontSize=21\r\n"));
}

// A hook returning false counts as a cancelled dialog. The font it assigned is ignored, and
// ViewChanged, cleared beforehand, stays false.
TEST_F(OptionFormTest, FontDialogCancelledChangesNothing) {
  TOptionForm::FontDialogHook = [](QFont& font) {
    font = QFont("Serif", 21);
    return false;
  };
  TOptionForm& f = Open();
  const QFont before = f.LumView->font();
  f.ViewChanged = false;
  Click(f.SetFontButton);
  EXPECT_EQ(before, f.LumView->font());
  EXPECT_FALSE(f.ViewChanged);
}

// BitmapFont24 is a global. Cancel puts back its value from the opening, false, even though it was
// set to true outside the dialog.
TEST_F(OptionFormTest, CancelRestoresTheDotSetOfTheOpening) {
  TOptionForm& f = Open();
  f.chkFont24->setChecked(true);
  BitmapFont24 = true;
  Click(f.NoButton);
  EXPECT_FALSE(BitmapFont24);
}

// The left-button list has nine entries in both languages; the middle and right lists have nine in
// English and eight in Korean. The stored indices 3 and 2 are selected. Each check box's tooltip
// carries the other language's text, the warning label is empty in English, and the title is
// English in both.
TEST_F(OptionFormTest, EnglishListsOfferNineMouseActionsKoreanEight) {
  for (int language : {0, 1}) {
    target.settings.Options.EngMenu = language;
    target.settings.Options.MiddleButton = 3;
    target.settings.Options.EscKey = 2;
    TOptionForm& f = Open();
    EXPECT_EQ(9, f.ComboLeftButton->count());
    EXPECT_EQ(language ? 9 : 8, f.ComboMiddleButton->count());
    EXPECT_EQ(language ? 9 : 8, f.ComboRightButton->count());
    EXPECT_EQ(3, f.ComboMiddleButton->currentIndex());
    EXPECT_EQ(2, f.ComboEsc->currentIndex());
    EXPECT_EQ(language ? "Not Uesd" : "사용안함", f.ComboEsc->itemText(0).toStdString());
    EXPECT_EQ(language ? "Use Multi-Window" : "다중창 보기기능 사용함", f.chkMultiWin->text().toStdString());
    EXPECT_EQ(language ? "다중창 보기기능 사용함" : "Use Multi-Window", f.chkMultiWin->toolTip().toStdString());
    EXPECT_EQ(language ? "Mouse Button / ESC key" : "마우스 버튼 / ESC키", f.grpMouseButton->title().toStdString());
    EXPECT_EQ(language ? "Font/Color" : "글꼴/색상", f.PageControl->tabText(3).toStdString());
    EXPECT_EQ(language ? "Extension" : "확장자", f.FilterGrid->horizontalHeaderItem(1)->text().toStdString());
    EXPECT_EQ(language ? "" : "문제가 생길 경우에는 이 기능을 삭제한후, 확장자 연결메뉴를 사용하세요.",
              f.WarnLabel->text().toStdString());
    EXPECT_EQ("Option", f.windowTitle());
    EXPECT_EQ(3, f.Options.MiddleButton);  // filling the lists changed no working value
  }
}

// The Up key moves the right-button list to its previous entry, expected to be mmBlockMode, and
// the working value changes at once. Apply copies it, together with the wheel index, into the
// settings.
TEST_F(OptionFormTest, ListChoicesBecomeTheWorkingValues) {
  TOptionForm& f = Open();
  f.ComboRightButton->setFocus();
  QTest::keyClick(f.ComboRightButton, Qt::Key_Up);
  EXPECT_EQ(mmBlockMode, f.Options.RightButton);
  f.ComboWheel->setCurrentIndex(1);
  Click(f.ApplyButton);
  EXPECT_EQ(mmBlockMode, target.settings.Options.RightButton);
  EXPECT_EQ(1, target.settings.Options.Wheel);
}

// Each name|pattern pair of the filter fills one grid row. Writing back lowers every cell and
// follows each one with a bar, so "Text files|*.TXT|All|*.*" returns as "text
// files|*.txt|all|*.*|".
TEST_F(OptionFormTest, FilterGridRoundTripLowersTheText) {
  target.settings.Filter = "Text files|*.TXT|All|*.*";
  TOptionForm& f = Open();
  EXPECT_EQ("Text files", f.FilterGrid->item(0, 0)->text());
  EXPECT_EQ("*.*", f.FilterGrid->item(1, 1)->text());
  Click(f.ApplyButton);
  EXPECT_EQ("text files|*.txt|all|*.*|", target.settings.Filter);
}

// Registering the first extension shows no message, and a fresh Open reads the registration back
// as checked.
TEST_F(OptionFormTest, RegisteredExtensionIsCheckedAtTheNextOpening) {
  TOptionForm& f = Open();
  EXPECT_FALSE(f.ExtensionBoxes[0]->isChecked());
  f.ExtensionBoxes[0]->setChecked(true);
  Click(f.RegExtButton);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(Open().ExtensionBoxes[0]->isChecked());
  // Open replaced the dialog that f referred to, so the new one is reached through form.
  Click(form->DelRegExtButton);
  EXPECT_FALSE(Open().ExtensionBoxes[0]->isChecked());
}

// Box 8 is checked with OtherExtEdit holding a double quote. The refusal shows exactly one message
// box, which the fixture's hook records.
TEST_F(OptionFormTest, RefusedRegistrationIsReported) {
  TOptionForm& f = Open();
  f.ExtensionBoxes[8]->setChecked(true);
  f.OtherExtEdit->setText("a\"b");
  Click(f.RegExtButton);
  EXPECT_EQ(1u, boxes.size());
}

// Browse starts in the folder of the current editor path, /usr/bin for /usr/bin/vi, and the path
// the hook returns goes into EditMemo.
TEST_F(OptionFormTest, EditorBrowseStartsInTheEditorsFolder) {
  QString start;
  TOptionForm::EditorDialogHook = [&start](QString& path) {
    start = path;
    path = "/opt/ed/bin/ed";
    return true;
  };
  target.settings.Editor = "/usr/bin/vi";
  TOptionForm& f = Open();
  Click(f.OpenFileButton);
  EXPECT_EQ("/usr/bin", start);
  EXPECT_EQ("/opt/ed/bin/ed", f.EditMemo->text());
}

}  // namespace
}  // namespace lumora::test
