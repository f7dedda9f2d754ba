// The interface language of the main window: menus, tool-bar hints and status texts in
// Korean or English, switched in place.
#include <QAction>
#include <QLabel>
#include <QRegularExpression>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "engine/unicode_text.h"
#include "shell/main_form.h"
#include "shell/qt_translations.h"
#include "view/lum_view.h"

namespace lumora {

void TMainForm::SwitchLanguage(int index) {
  index = index == 0 ? 0 : 1;
  EngMenu = index;
  Settings.Options.EngMenu = index;
  UseQtTranslations(index);
  if (PopupMenuMain) NameControls();
  // Before the menus exist there is nothing to switch; they are built in this language.
  if (!PopupMenuMain || index == menuLanguage_) return;
  menuLanguage_ = index;

  const auto text = [index](const TTextPair& pair) { return QString::fromUtf8(TextIn(pair, index)); };
  if (StatusPanels[0]) {
    const TLumDocument* doc = HasDocument() ? &CurrentView->Doc : nullptr;
    StatusPanels[0]->setText(
        text(doc ? DocumentCodeName(doc->Encoding == teUtf8, doc->IsUnicode(), doc->HanCode) : CodeName(0)));
  }
  if (StatusPanels[1]) StatusPanels[1]->setText(text(kHanjaIndicator[MenuItem("mnuChangeHanja")->isChecked()]));
  if (StatusPanels[5]) StatusPanels[5]->setText(text(StatusNote()));

  const auto showMenu = [&](const auto& table) {
    for (const TNamedText& entry : table)
      if (QAction* item = MenuItem(entry.Name)) item->setText(text(entry.Text));
  };
  showMenu(kMainMenuTexts);
  showMenu(kPopupMenuTexts);
  showMenu(kTrayMenuTexts);
  ShowAutoScrollKeyText();
  for (const TNamedText& entry : kToolBarHints)
    if (QWidget* control = findChild<QWidget*>(entry.Name)) control->setToolTip(text(entry.Text));
  SetChecked(index == 0 ? "mnuLangKor" : "mnuLangEng", true);
}

void TMainForm::mnuLangKorClick(int tag) {
  SetChecked(tag == 0 ? "mnuLangKor" : "mnuLangEng", true);
  SwitchLanguage(tag);
}

// The auto-scroll item names its key, which Enter<->Space makes Enter.
void TMainForm::ShowAutoScrollKeyText() {
  QAction* item = MenuItem("mnuAutoScroll");
  QString caption = item->text();
  const bool enter = Settings.Options.EnterSpace != 0;
  caption.replace(QRegularExpression(enter ? "\tSpace" : "\tEnter", QRegularExpression::CaseInsensitiveOption),
                  enter ? "\tEnter" : "\tSpace");
  item->setText(caption);
}

}  // namespace lumora
