// Apply, OK and Cancel of the options dialog: what reaches the main window, the open
// document and "Lumora.ini".
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "base/ini_file.h"
#include "option_form_fixture.h"

namespace lumora::test {
namespace {

// Apply keeps the dialog open but writes the options to the ini file at once. The two clicks turn
// DirectDelete and MixedFile from off to on, so both read 1. Each main-window hook runs exactly
// once: status bar, Enter/Space keys and publishing.
TEST_F(OptionFormTest, ApplyWritesTheSettingsFileAtOnce) {
  TOptionForm& f = Open();
  Type(f.EditMaxFile, "7");
  Click(f.chkDelFile);
  Click(f.chkMixedFile);
  f.ComboDoubleClick->setCurrentIndex(5);
  f.EditMemo->setText("/usr/bin/editor");
  Click(f.ApplyButton);
  EXPECT_TRUE(f.isVisible());
  const TIniFile ini(home.File("Lumora.ini"));
  EXPECT_EQ(7, ini.ReadInteger("Option", "MaxFile", -1));
  EXPECT_EQ(1, ini.ReadInteger("Option", "DirectDelete", -1));
  EXPECT_EQ(1, ini.ReadInteger("Option", "MixedFile", -1));
  EXPECT_EQ(0, ini.ReadInteger("Option", "AutoDetectCode", -1));
  EXPECT_EQ(5, ini.ReadInteger("Option", "DoubleClick", -1));
  EXPECT_EQ("/usr/bin/editor", ini.ReadString("Option", "Editor", ""));
  EXPECT_EQ(1, target.statusUpdates);
  EXPECT_EQ(1, target.enterSpace);
  EXPECT_EQ(1, target.published);  // OneExecute is on by default
}

// Cancel drops the working copy. The live MaxFile keeps its default of 20 and Tray stays 0. No ini
// file is created, and SetTrayActive is never called, so trayActive stays empty.
TEST_F(OptionFormTest, CancelWritesNothingAndKeepsTheLiveSettings) {
  TOptionForm& f = Open();
  Type(f.EditMaxFile, "7");
  Click(f.chkTray);
  Click(f.NoButton);
  EXPECT_EQ(QDialog::Rejected, f.result());
  EXPECT_EQ(20, target.settings.Options.MaxFile);
  EXPECT_EQ(0, target.settings.Options.Tray);
  EXPECT_FALSE(std::filesystem::exists(home.File("Lumora.ini")));
  EXPECT_FALSE(target.trayActive.has_value());
}

// live is MultiWin before the dialog opens, chosen is the state applied, and closed is the
// expected count of CloseAllDocuments calls.
struct TMultiWinCase {
  bool live, chosen;
  int closed;
};

// Of the four before-and-after combinations, only turning MultiWin from on to off closes
// documents. Each case resets closeAll and opens a fresh view. The test deletes the view itself at
// the end of each case, so the next case starts from a single document.
TEST_F(OptionFormTest, SwitchingMultiWindowOffClosesEveryDocument) {
  const std::string path = files.Write("a.txt", "text\r\n");
  for (const TMultiWinCase c : {TMultiWinCase{true, false, 1}, {false, true, 0}, {true, true, 0}, {false, false, 0}}) {
    target.closeAll = 0;
    target.OpenDocument(path);
    target.settings.Options.MultiWin = c.live;
    TOptionForm& f = Open();
    if (f.chkMultiWin->isChecked() != c.chosen) Click(f.chkMultiWin);
    Click(f.ApplyButton);
    EXPECT_EQ(c.closed, target.closeAll) << c.live << c.chosen;
    // CloseAllDocuments deletes the view and nulls the pointer, so a surviving view means no close
    // happened.
    EXPECT_EQ(c.closed == 0, target.view != nullptr);
    EXPECT_EQ(c.chosen, target.settings.Options.MultiWin != 0);
    delete target.view;
    target.view = nullptr;
  }
}

// tray and taskBar are the box states applied; taskBarShown is the expected argument of
// ShowTaskBarEntry.
struct TTrayCase {
  bool tray, taskBar;
  bool taskBarShown;
};

// trayActive follows the tray box. The task-bar entry is hidden only when the tray is on and the
// task-bar box is off. Comparing against the optionals also fails if a hook never ran.
TEST_F(OptionFormTest, TrayAndTaskBarSwitchesReachTheWindow) {
  for (const TTrayCase c :
       {TTrayCase{true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}}) {
    TOptionForm& f = Open();
    f.chkTray->setChecked(c.tray);
    f.chkTaskBar->setChecked(c.taskBar);
    Click(f.ApplyButton);
    EXPECT_EQ(c.tray, target.trayActive) << c.tray << c.taskBar;
    EXPECT_EQ(c.taskBarShown, target.taskBarShown) << c.tray << c.taskBar;
  }
}

// Tab size, left gap and fast mode reach the open view through ApplyViewSettings. With fast mode
// off, the view's put mode is pmNormal and SetFastViewMode records false.
TEST_F(OptionFormTest, ApplyPushesTheSettingsIntoTheOpenDocument) {
  target.OpenDocument(files.Write("a.txt", "one\ttwo\r\n"));
  TOptionForm& f = Open();
  Type(f.EditTabSize, "6");
  Type(f.EditLeftGap, "12");
  Click(f.chkFastMode);  // on by default
  Click(f.ApplyButton);
  EXPECT_EQ(6, target.view->TabSize());
  EXPECT_EQ(12, target.view->LeftGap());
  EXPECT_EQ(pmNormal, target.view->PutMode());
  EXPECT_FALSE(target.settings.FastMode);
}

// The second Apply sees no change of language, so SwitchLanguage is called once, with index 1.
TEST_F(OptionFormTest, LanguageChangeIsHandedToTheWindowOnce) {
  TOptionForm& f = Open();
  f.chkEngMenu->setChecked(true);
  Click(f.ApplyButton);
  Click(f.ApplyButton);
  EXPECT_EQ(std::vector<int>{1}, target.languages);
  EXPECT_EQ(1, target.settings.Options.EngMenu);
}

// ReadBinary lands both in the static flag on TLumDocument and in the settings. CloseBookMark is
// kept in the settings but never appears in the ini text.
TEST_F(OptionFormTest, ReadBinaryAndTheBookmarkFlagGoToTheirPlaces) {
  TOptionForm& f = Open();
  Click(f.chkReadBin);
  Click(f.chkCloseBookMark);
  Click(f.OkButton);
  EXPECT_TRUE(TLumDocument::ReadBinary);
  EXPECT_EQ(1, target.settings.Options.ReadBinary);
  EXPECT_EQ(1, target.settings.Options.CloseBookMark);
  EXPECT_EQ(std::string::npos, SettingsText().find("CloseBookMark"));
}

// Five recent entries /f0 to /f4 cut to a limit of 2 keep the first two, so index 1 holds /f1.
TEST_F(OptionFormTest, RecentListIsCutToTheNewLimit) {
  for (int i = 0; i < 5; ++i) target.settings.RecentFiles.push_back({"/f" + std::to_string(i), i});
  TOptionForm& f = Open();
  Type(f.EditMaxFile, "2");
  Click(f.OkButton);
  ASSERT_EQ(2u, target.settings.RecentFiles.size());
  EXPECT_EQ("/f1", target.settings.RecentFiles[1].FileName);
}

}  // namespace
}  // namespace lumora::test
