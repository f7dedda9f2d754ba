// The options dialog from the real main window, and the bitmap fonts it loads for the preview.
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <filesystem>

#include "base/ini_file.h"
#include "chrome/tarn_page_control.h"
#include "option_form_fixture.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"

namespace lumora::test {
namespace {

TEST_F(OptionFormTest, OpenAtPageShowsThePageAndOkWritesTheFile) {
  const std::string name = "LumoraOptionsTest-" + std::to_string(getpid());
  TLumExec link(name);
  link.Open();
  {
    TMainForm main(link);
    int page = -1;
    TOptionForm::ExecHook = [&page](TOptionForm& f) {
      page = f.PageControl->currentIndex();
      f.chkAutoFolder->setChecked(false);
      f.chkFastMode->setChecked(false);
      f.OkButton->click();
    };
    main.OpenAtPage(TMainForm::kFavoritesPage);
    EXPECT_EQ(4, page);
    EXPECT_EQ(0, main.Settings.Options.AutoFolderAdd);
    EXPECT_FALSE(main.Settings.FastMode);
    EXPECT_EQ(0, TIniFile(home.File("Lumora.ini")).ReadInteger("Option", "AutoFolderAdd", -1));
  }
  link.Close();
}

// The letter A: the sets of the font folder differ from the built-in one in their Latin
// letters (the Hangul of the shipped set is the built-in one's).
std::array<unsigned char, 72> LetterA() { return HalfWidthGlyph('A').bits; }

class OptionFormFonts : public OptionFormTest {
 protected:
  OptionFormFonts() {
    std::filesystem::copy(LUMORA_SOURCE_DATA "/Font", home.File("Font"));
    std::filesystem::copy_file(LUMORA_SOURCE_DATA "/Font.ini", home.File("Font.ini"));
    PrepareBitmapFonts(target.settings);  // the four "Default" files: the built-in set
  }
};

TEST_F(OptionFormFonts, FontChosenForThePreviewIsTakenBackByCancel) {
  const auto builtIn = LetterA();
  TOptionForm& f = Open();
  ASSERT_GE(f.ComboEng->count(), 2);
  EXPECT_EQ("Default", f.ComboEng->currentText());
  f.ComboEng->setFocus();
  QTest::keyClick(f.ComboEng, Qt::Key_Down);
  EXPECT_NE(builtIn, LetterA());
  Click(f.NoButton);
  EXPECT_EQ(builtIn, LetterA());
  EXPECT_EQ("Default", target.settings.BitmapEngFont);
}

TEST_F(OptionFormFonts, FontChosenAndAppliedIsKeptAsAFullPath) {
  TOptionForm& f = Open();
  f.ComboEng->setFocus();
  QTest::keyClick(f.ComboEng, Qt::Key_Down);
  const auto chosen = LetterA();
  Click(f.OkButton);
  EXPECT_EQ(chosen, LetterA());
  EXPECT_EQ(1, target.settings.EngFontIndex);
  const std::string path = home.File("Font/") + f.ComboEng->currentText().toStdString();
  EXPECT_EQ(path, target.settings.BitmapEngFont);
  EXPECT_EQ(path, TIniFile(home.File("Lumora.ini")).ReadString("Font", "BitmapEngFont", ""));
}

}  // namespace
}  // namespace lumora::test
