// The options dialog from the real main window, and the bitmap fonts it loads for the preview.
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <filesystem>

#include "chrome/tarn_page_control.h"
#include "option_form_fixture.h"
#include "reading/ini_file.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"

namespace lumora::test {
namespace {

TEST_F(OptionFormTest, OpenAtPageShowsThePageAndOkWritesTheFile) {
  // The process id keeps the link names of tests running side by side apart.
  const std::string name = "LumoraOptionsTest-" + std::to_string(getpid());
  TLumExec link(name);
  link.Open();
  {
    TMainForm main(link);
    int page = -1;
    // The hook gets the opened dialog: it records the page shown, unchecks two options and presses
    // OK. The checks below then find the changes in the settings and in Lumora.ini.
    TOptionForm::ExecHook = [&page](TOptionForm& f) {
      page = f.PageControl->currentIndex();
      f.chkAutoFolder->setChecked(false);
      f.chkFastMode->setChecked(false);
      f.OkButton->click();
    };
    main.OpenAtPage(TMainForm::kFavoritesPage);
    // kFavoritesPage opens the fifth tab, index 4.
    EXPECT_EQ(4, page);
    EXPECT_EQ(0, main.Settings.Options.AutoFolderAdd);
    EXPECT_FALSE(main.Settings.FastMode);
    EXPECT_EQ(0, TIniFile(home.File("Lumora.ini")).ReadInteger("Option", "AutoFolderAdd", -1));
  }
  link.Close();
}

// The bits of one glyph from the set now loaded. Comparing them tells which set is in use.
std::array<unsigned char, 72> Ga() { return HangulGlyph(0x8861).bits; }  // 가

class OptionFormFonts : public OptionFormTest {
 protected:
  OptionFormFonts() {
    std::filesystem::copy(LUMORA_SOURCE_DATA "/Font", home.File("Font"));
    std::filesystem::copy_file(LUMORA_SOURCE_DATA "/Font.ini", home.File("Font.ini"));
    PrepareBitmapFonts(target.settings);  // the four "Default" files: the built-in set
  }
};

TEST_F(OptionFormFonts, FontChosenForThePreviewIsTakenBackByCancel) {
  const auto builtIn = Ga();
  TOptionForm& f = Open();
  ASSERT_GE(f.ComboHan->count(), 2);
  EXPECT_EQ("Default", f.ComboHan->currentText());
  f.ComboHan->setFocus();
  // The down arrow moves the combo to the next entry, which changes the loaded glyph at once.
  // Cancel must bring back the built-in glyph and leave the setting "Default".
  QTest::keyClick(f.ComboHan, Qt::Key_Down);
  EXPECT_NE(builtIn, Ga());
  Click(f.NoButton);
  EXPECT_EQ(builtIn, Ga());
  EXPECT_EQ("Default", target.settings.BitmapHanFont);
}

TEST_F(OptionFormFonts, FontChosenAndAppliedIsKeptAsAFullPath) {
  TOptionForm& f = Open();
  f.ComboHan->setFocus();
  QTest::keyClick(f.ComboHan, Qt::Key_Down);
  const auto chosen = Ga();
  Click(f.OkButton);
  EXPECT_EQ(chosen, Ga());
  // OK stores index 1 and the full path under the home's Font folder, both in the settings and in
  // Lumora.ini.
  EXPECT_EQ(1, target.settings.HanFontIndex);
  const std::string path = home.File("Font/") + f.ComboHan->currentText().toStdString();
  EXPECT_EQ(path, target.settings.BitmapHanFont);
  EXPECT_EQ(path, TIniFile(home.File("Lumora.ini")).ReadString("Font", "BitmapHanFont", ""));
}

}  // namespace
}  // namespace lumora::test
