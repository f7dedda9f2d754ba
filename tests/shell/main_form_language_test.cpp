// The main window in Korean and English: the switch in place and the start in English.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "chrome/language_texts.h"
#include "command_form_fixture.h"

namespace lumora::test {
namespace {

using LanguageTest = CommandForm;

// Maps each named QAction to its text and skips unnamed actions. std::map sorts by name, so two
// snapshots compare equal regardless of the order in which children are found.
std::map<QString, QString> MenuTexts(const TMainForm& f) {
  std::map<QString, QString> texts;
  for (const QAction* item : f.findChildren<QAction*>())
    if (!item->objectName().isEmpty()) texts[item->objectName()] = item->text();
  return texts;
}

// Returns the tool tip of the child widget with the given object name.
QString Hint(const TMainForm& f, const char* control) { return f.findChild<QWidget*>(control)->toolTip(); }

TEST_F(LanguageTest, StartsInEnglishWhenTheSettingsSaySo) {
  // EngMenu=1 is written before the form is made, so the form starts in English and sets the
  // global EngMenu.
  home.Write("Lumora.ini", "[Option]\r\nEngMenu=1\r\n");
  TMainForm& f = Form();
  EXPECT_EQ(1, EngMenu);
  EXPECT_EQ("File(&F)", f.MenuItem("mnuFile")->text());
  EXPECT_EQ("Auto Scroll\tSpace", f.MenuItem("mnuAutoScroll")->text());
  EXPECT_EQ("Copy(&C)", f.MenuItem("popCopyText")->text());
  EXPECT_EQ("Exit", f.MenuItem("trayExit")->text());
  EXPECT_EQ("Open File", Hint(f, "OpenButton"));
  EXPECT_EQ("Change CharSpace", Hint(f, "UpDownCharSpace"));
  EXPECT_TRUE(f.MenuItem("mnuLangEng")->isChecked());
  f.ShowAboutBox();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_TRUE(boxes[0].startsWith("About|"));
}

TEST_F(LanguageTest, EnglishAndBackRestoresEveryCaption) {
  TMainForm& f = Form();
  // The Korean texts are captured first so that the final comparison proves the switch back
  // restores every named caption exactly.
  const auto korean = MenuTexts(f);
  EXPECT_EQ("파일(&F)", korean.at("mnuFile"));
  f.MenuItem("mnuLangEng")->trigger();
  EXPECT_EQ(1, EngMenu);
  EXPECT_EQ(1, f.Settings.Options.EngMenu);
  const auto english = MenuTexts(f);
  for (const TNamedText& entry : kMainMenuTexts)
    EXPECT_EQ(QString::fromUtf8(entry.Text.English), english.at(entry.Name)) << entry.Name;
  for (const TNamedText& entry : kToolBarHints)
    EXPECT_EQ(QString::fromUtf8(entry.Text.English), Hint(f, entry.Name)) << entry.Name;
  // The about text is expected in status panel 5 after the switch.
  EXPECT_EQ(QString::fromUtf8(kMessages[msgAbout].English), f.StatusPanels[5]->text());
  f.MenuItem("mnuLangKor")->trigger();
  EXPECT_EQ(0, EngMenu);
  EXPECT_EQ(korean, MenuTexts(f));
}

TEST_F(LanguageTest, TheLanguageOnShowChangesNothing) {
  TMainForm& f = Form();
  f.StatusPanels[5]->setText("kept");
  f.MenuItem("mnuFile")->setText("kept");
  // Switching to Korean while already in Korean leaves the hand-set "kept" texts untouched.
  f.SwitchLanguage(0);
  EXPECT_EQ("kept", f.StatusPanels[5]->text());
  EXPECT_EQ("kept", f.MenuItem("mnuFile")->text());
}

TEST_F(LanguageTest, TheAutoScrollItemNamesEnterWhileTheKeysAreExchanged) {
  TMainForm& f = Form();
  f.Settings.Options.EnterSpace = 1;
  f.ApplyEnterSpaceKeys();
  EXPECT_EQ("자동 스크롤\tEnter", f.MenuItem("mnuAutoScroll")->text());
  f.SwitchLanguage(1);
  EXPECT_EQ("Auto Scroll\tEnter", f.MenuItem("mnuAutoScroll")->text());
  // EnterSpace is cleared without calling ApplyEnterSpaceKeys, so the "Space" hint shows that the
  // caption reads the option at each switch.
  f.Settings.Options.EnterSpace = 0;
  f.SwitchLanguage(0);
  EXPECT_EQ("자동 스크롤\tSpace", f.MenuItem("mnuAutoScroll")->text());
}

TEST_F(LanguageTest, StatusPanelsFollowTheLanguage) {
  TMainForm& f = Form();
  // Hanja mode is turned on before switching, so panel 1 reads "Han" or "한글" in each language.
  f.ToggleHanja();
  f.SwitchLanguage(1);
  EXPECT_EQ("KS", f.StatusPanels[0]->text());
  EXPECT_EQ("Han", f.StatusPanels[1]->text());
  f.SwitchLanguage(0);
  EXPECT_EQ("완성형", f.StatusPanels[0]->text());
  EXPECT_EQ("한글", f.StatusPanels[1]->text());
}

}  // namespace
}  // namespace lumora::test
