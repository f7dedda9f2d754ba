// The language of a first start, and Qt's own dialogs in the interface language.
#include <QFileDialog>
#include <QLabel>

#include "command_form_fixture.h"

namespace lumora::test {
namespace {

TEST(LanguageOfLocale, KoreanLocalesAreKoreanAndEveryOtherEnglish) {
  const std::pair<const char*, int> cases[] = {
      {"ko_KR.UTF-8", 0}, {"ko_KR.eucKR", 0}, {"ko", 0},       {"ko.UTF-8", 0},    {"ko@latin", 0},
      {"kok_IN", 1},      {"ko:en_US", 0},    {"en_US:ko", 1}, {"en_US.UTF-8", 1}, {"ja_JP.UTF-8", 1},
      {"C", 1},           {"C.UTF-8", 1},     {"", 1},         {nullptr, 1},
  };
  for (const auto& [name, language] : cases) EXPECT_EQ(language, LanguageOfLocale(name)) << (name ? name : "(none)");
}

// The tests run with LANGUAGE=ko; these start once under another language.
class FirstStartTest : public CommandForm {
 protected:
  ~FirstStartTest() override { setenv("LANGUAGE", "ko", 1); }
  TMainForm& StartUnder(const char* locale) {
    setenv("LANGUAGE", locale, 1);
    return Form();
  }
};

TEST_F(FirstStartTest, WithoutSettingsTheLocaleChoosesEnglish) {
  TMainForm& f = StartUnder("en_US.UTF-8");
  EXPECT_EQ(1, EngMenu);
  EXPECT_EQ(1, f.Settings.Options.EngMenu);
  EXPECT_EQ("File(&F)", f.MenuItem("mnuFile")->text());
  EXPECT_TRUE(f.MenuItem("mnuLangEng")->isChecked());
}

TEST_F(FirstStartTest, WithoutSettingsAKoreanLocaleChoosesKorean) {
  TMainForm& f = StartUnder("ko_KR.eucKR");
  EXPECT_EQ(0, EngMenu);
  EXPECT_EQ(QString::fromUtf8("파일(&F)"), f.MenuItem("mnuFile")->text());
}

TEST_F(FirstStartTest, StoredSettingsRuleOverTheLocale) {
  home.Write("Lumora.ini", "[Option]\r\nEngMenu=0\r\n");
  StartUnder("en_US.UTF-8");
  EXPECT_EQ(0, EngMenu);
}

TEST_F(FirstStartTest, ASettingsFileWithoutTheLanguageKeepsItsDefault) {
  home.Write("Lumora.ini", "[Window]\r\nLeft=10\r\n");
  StartUnder("en_US.UTF-8");
  EXPECT_EQ(0, EngMenu);
}

// Qt's file dialog (Qt's own, as where the desktop offers none) retranslates itself when the
// interface language changes, also while it is open.
TEST_F(FirstStartTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
  TMainForm& f = StartUnder("ko_KR.UTF-8");
  QFileDialog dialog(&f);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
  ASSERT_NE(lookIn, nullptr);
  const QString korean = lookIn->text();
  EXPECT_NE("Look in:", korean);
  EXPECT_NE("&Yes", QCoreApplication::translate("QPlatformTheme", "&Yes"));
  EXPECT_NE("Print", QCoreApplication::translate("QPrintDialog", "Print"));

  f.SwitchLanguage(1);
  QCoreApplication::processEvents();
  EXPECT_EQ("Look in:", lookIn->text());
  EXPECT_EQ("&Yes", QCoreApplication::translate("QPlatformTheme", "&Yes"));

  f.SwitchLanguage(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(korean, lookIn->text());
}

}  // namespace
}  // namespace lumora::test
