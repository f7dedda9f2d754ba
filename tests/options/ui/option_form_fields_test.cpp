// The number fields, the word-wrap choice and the up-downs of the options dialog.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "chrome/up_down.h"
#include "option_form_fixture.h"

namespace lumora::test {
namespace {

// One typing case: field names the line edit, and typed holds the keys sent to it.
struct TFieldCase {
  const char* field;
  const char* typed;
  int stored;         // the working value (the tab size for the tab field)
  const char* shown;  // the text after leaving the field
};

// While typing, leading digits are read like atol and the result is clamped at once: TabSize 12
// gives 8, 0 and "ab" give 1, and " 3x" gives 3. WordWrap below 40 rises to 40, MaxFile "2000"
// gives 200 and "-5" gives 0, while LeftGap keeps -5. Leaving a field rewrites it with the stored
// number, except ScrollText: "12ms" stays as typed although 12 is stored, and "1234567" ends as
// 123456.
TEST_F(OptionFormTest, NumberFieldsReadLikeAtolAndClampAsTheirTableSays) {
  const TFieldCase cases[] = {
      {"TabSize", "12", 8, "8"},
      {"TabSize", "0", 1, "1"},
      {"TabSize", "ab", 1, "1"},
      {"TabSize", " 3x", 3, "3"},
      {"WordWrap", "30", 40, "40"},
      {"WordWrap", "120", 120, "120"},
      {"MaxFile", "abc", 0, "0"},
      {"MaxFile", "2000", 200, "200"},
      {"MaxFile", "-5", 0, "0"},
      {"MaxFolder", "999", 999, "999"},
      {"LeftGap", "-5", -5, "-5"},
      {"TopGap", "7px", 7, "7"},
      {"ScrollText", "1234567", 123456, "123456"},
      {"ScrollText", "12ms", 12, "12ms"},
  };
  TOptionForm& f = Open();
  // The word-wrap field is enabled only under the user choice, so that choice is checked first to
  // let the WordWrap cases type into it.
  f.chkWordWrapUser->setChecked(true);
  for (const TFieldCase& c : cases) {
    const std::string name = c.field;
    QLineEdit* field = name == "TabSize"     ? f.EditTabSize
                       : name == "WordWrap"  ? f.EditWordWrap
                       : name == "MaxFile"   ? f.EditMaxFile
                       : name == "MaxFolder" ? f.EditMaxFolder
                       : name == "LeftGap"   ? f.EditLeftGap
                       : name == "TopGap"    ? f.EditTopGap
                                             : f.EditScrollText;
    // The pointers reach into the dialog's working copy, so the stored value is read while the
    // field still has focus, before Leave.
    const int* value = name == "TabSize"     ? &f.TabSize
                       : name == "WordWrap"  ? &f.Options.WordWrapSize
                       : name == "MaxFile"   ? &f.Options.MaxFile
                       : name == "MaxFolder" ? &f.Options.MaxFolder
                       : name == "LeftGap"   ? &f.Options.LeftGap
                       : name == "TopGap"    ? &f.Options.TopGap
                                             : &f.Options.ScrollText;
    Type(field, c.typed);
    EXPECT_EQ(c.stored, *value) << c.field << " " << c.typed;
    Leave(field);
    EXPECT_EQ(c.shown, field->text().toStdString()) << c.field << " " << c.typed;
  }
}

// Return in the tab field accepts the dialog. The clamped 8, not the typed 12, reaches the
// settings and the ini text with a CRLF line end.
TEST_F(OptionFormTest, TabSizeTypedThenEnterAppliesTheClampedSizeAndCloses) {
  TOptionForm& f = Open();
  Type(f.EditTabSize, "12");
  QTest::keyClick(f.EditTabSize, Qt::Key_Return);
  EXPECT_EQ(QDialog::Accepted, f.result());
  EXPECT_EQ(8, target.settings.TabSize);
  EXPECT_NE(std::string::npos, SettingsText().find("TabSize=8\r\n"));
}

// Starting from 998, two up-steps stop at 999. From 0, a down-step leaves the text at 0, and an
// up-step moves the working value to 1.
TEST_F(OptionFormTest, UpDownsStepTheRecentLimitAndStopAtTheirEnds) {
  target.settings.Options.MaxFile = 998;
  TOptionForm& f = Open();
  Click(f.UpDownMaxFile->UpButton());
  Click(f.UpDownMaxFile->UpButton());
  EXPECT_EQ("999", f.EditMaxFile->text());
  EXPECT_EQ(999, f.Options.MaxFile);
  Type(f.EditMaxFolder, "0");
  Click(f.UpDownMaxFolder->DownButton());
  EXPECT_EQ("0", f.EditMaxFolder->text());
  Click(f.UpDownMaxFolder->UpButton());
  EXPECT_EQ(1, f.Options.MaxFolder);
}

// WordWrapType 1 selects the user radio and enables its field. Clicking chkWordWrap sets type 0,
// disables the field and marks ViewChanged, which Apply clears once the value is pushed out.
TEST_F(OptionFormTest, WordWrapFieldFollowsTheUserChoice) {
  target.settings.Options.WordWrapType = 1;
  TOptionForm& f = Open();
  EXPECT_TRUE(f.chkWordWrapUser->isChecked());
  EXPECT_TRUE(f.EditWordWrap->isEnabled());
  Click(f.chkWordWrap);
  EXPECT_FALSE(f.EditWordWrap->isEnabled());
  EXPECT_EQ(0, f.Options.WordWrapType);
  EXPECT_TRUE(f.ViewChanged);
  Click(f.ApplyButton);
  EXPECT_EQ(0, target.settings.Options.WordWrapType);
  EXPECT_FALSE(f.ViewChanged);
}

// ScrollMode 7 matches none of the three radios, so none is checked until the third is clicked,
// which stores smPage.
TEST_F(OptionFormTest, ScrollModeOutsideTheRadiosChoosesNoneUntilOneIsClicked) {
  target.settings.Options.ScrollMode = 7;
  TOptionForm& f = Open();
  EXPECT_FALSE(f.chkScrollMode->isChecked() || f.chkScrollMode2->isChecked() || f.chkScrollMode3->isChecked());
  Click(f.chkScrollMode3);
  Click(f.ApplyButton);
  EXPECT_EQ(smPage, target.settings.Options.ScrollMode);
}

}  // namespace
}  // namespace lumora::test
