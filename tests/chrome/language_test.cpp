// The Korean / English texts and the switch of live controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "chrome/language_texts.h"

namespace lumora {
namespace {

bool Filled(const char* text) { return text && *text; }

template <size_t N>
void ExpectComplete(const TNamedText (&table)[N]) {
  for (const TNamedText& entry : table) {
    SCOPED_TRACE(entry.Name);
    EXPECT_TRUE(Filled(entry.Text.Korean));
    EXPECT_TRUE(Filled(entry.Text.English));
    EXPECT_EQ(FindText(table, entry.Name), &entry.Text);  // no name twice
  }
}

void ExpectComplete(const TItemListPair& list) {
  for (const TItemList& items : {list.Korean, list.English}) {
    ASSERT_GT(items.Count, 0u);
    for (size_t i = 0; i < items.Count; ++i) EXPECT_TRUE(Filled(items.Items[i]));
  }
}

TEST(Language, EveryPairHasBothTexts) {
  for (const TTextPair& pair : kMessages) {
    EXPECT_TRUE(Filled(pair.Korean));
    EXPECT_TRUE(Filled(pair.English));
  }
  for (const auto* pairs : {kCodeNames, kHanjaIndicator, kKanaIndicator}) EXPECT_TRUE(Filled(pairs[0].English));
  ExpectComplete(kMainMenuTexts);
  ExpectComplete(kPopupMenuTexts);
  ExpectComplete(kTrayMenuTexts);
  ExpectComplete(kToolBarHints);
  for (const TItemListPair* list :
       {&kLeftButtonItems, &kOtherButtonItems, &kDoubleClickItems, &kEscKeyItems, &kWheelItems})
    ExpectComplete(*list);
}

TEST(Language, ToolBarHintsCopiedFromMenusMatchTheirCaptions) {
  const std::pair<const char*, const char*> copies[] = {{"OpenLastFileButton", "mnuOpenLastFile"},
                                                        {"FolderButton", "mnuOpenFolder"},
                                                        {"ReloadButton", "mnuReloadFile"},
                                                        {"AutoScrollButton", "mnuAutoScrollMenu"},
                                                        {"CloseFileButton", "mnuCloseFile"}};
  for (const auto& [button, item] : copies) {
    SCOPED_TRACE(button);
    const TTextPair* hint = FindText(kToolBarHints, button);
    const TTextPair* caption = FindText(kMainMenuTexts, item);
    ASSERT_TRUE(hint && caption);
    EXPECT_STREQ(hint->Korean, caption->Korean);
    EXPECT_STREQ(hint->English, caption->English);
  }
  EXPECT_EQ(FindText(kToolBarHints, "NoSuchButton"), nullptr);
}

TEST(Language, TextsFollowTheLanguageIndex) {
  EngMenu = 0;
  EXPECT_EQ(Tr(msgCannotOpenFile), QString::fromUtf8("파일을 열 수 없습니다."));
  EXPECT_EQ(Tr(CodeName(1)), QString::fromUtf8("조합형"));
  EXPECT_EQ(Tr(kOtherButtonItems).size(), 8);
  EXPECT_EQ(Tr(kLeftButtonItems).size(), 9);
  EngMenu = 1;
  EXPECT_EQ(Tr(msgCannotOpenFile), "Cannot open this file.");
  EXPECT_EQ(Tr(CodeName(1)), "KSSM");
  EXPECT_EQ(Tr(CodeName(99)), "KS");
  EXPECT_EQ(Tr(CodeName(-1)), "KS");
  EXPECT_EQ(Tr(kHanjaIndicator[1]), "Han");
  EXPECT_EQ(Tr(kOtherButtonItems).size(), 9);
  EXPECT_EQ(Tr(kEscKeyItems).last(), "Close File");
  EngMenu = 0;
}

TEST(Language, SwitchExchangesTheTextsOfLiveControls) {
  QMenu menu;
  QAction* open = menu.addAction(QString());
  QPushButton button;
  auto label = std::make_unique<QLabel>();
  TLanguageSwitch language;
  language.Add(&menu, "title", *FindText(kMainMenuTexts, "mnuFile"));
  language.Add(open, "text", *FindText(kMainMenuTexts, "mnuFileOpen"));
  language.Add(&button, "toolTip", *FindText(kToolBarHints, "OpenButton"));
  language.Add(label.get(), "text", kMessages[msgAbout]);
  EXPECT_EQ(open->text(), QString::fromUtf8("파일 열기(&O)"));  // shown at once

  EXPECT_TRUE(language.Switch(1));
  EXPECT_EQ(language.Shown(), 1);
  EXPECT_EQ(menu.title(), "File(&F)");
  EXPECT_EQ(open->text(), "Open File(&O)");
  EXPECT_EQ(button.toolTip(), "Open File");
  EXPECT_EQ(label->text(), kMessages[msgAbout].English);

  // The language on show again changes nothing, not even a text set since.
  label->setText("changed");
  EXPECT_FALSE(language.Switch(1));
  EXPECT_FALSE(language.Switch(5));
  EXPECT_EQ(label->text(), "changed");

  label.reset();  // a destroyed control drops out
  EXPECT_TRUE(language.Switch(0));
  EXPECT_EQ(menu.title(), QString::fromUtf8("파일(&F)"));
  EXPECT_EQ(open->text(), QString::fromUtf8("파일 열기(&O)"));
  EXPECT_EQ(button.toolTip(), QString::fromUtf8("파일 열기"));
}

TEST(Language, AControlAddedAfterASwitchStartsInTheLanguageOnShow) {
  TLanguageSwitch language(1);
  QPushButton button;
  language.Add(&button, "text", kTrayMenuTexts[0].Text);
  EXPECT_EQ(button.text(), "About");
  EXPECT_FALSE(language.Switch(1));
}

}  // namespace
}  // namespace lumora
