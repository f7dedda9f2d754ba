// The bitmap font lists of the font page and their hand-over on Apply.
#include <QComboBox>
#include <QFile>
#include <QSignalBlocker>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "view/lum_view.h"

namespace lumora {

// The four drop-down lists show the catalogue lists, their selections included.
void TOptionForm::ShowFontLists() {
  for (int kind = 1; kind <= kFontKindCount; ++kind) {
    QComboBox* combo = FontCombos[size_t(kind - 1)];
    const TFontList& list = FontLists.Of(kind);
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& entry : list.Entries) combo->addItem(QFile::decodeName(entry.c_str()));
    combo->setCurrentIndex(list.Selected);
  }
}

void TOptionForm::FindBitmapButtonClick() {
  if (!SearchFonts(FontLists))
    ShowMessageBox(this, QMessageBox::Warning, Tr(kMessages[msgError]),
                   QString::fromUtf8(FontLists.Catalogue.c_str()) + "\n" +
                       LangText("글꼴 목록을 저장할 수 없습니다.", "Cannot write the font list."));
  ShowFontLists();
}

// Apply step 10: the main window takes the chosen files as full paths.
void TOptionForm::StoreFontChoice() {
  TSettings& settings = target_.Settings();
  settings.HanFontIndex = std::int16_t(ComboHan->currentIndex());
  settings.EngFontIndex = std::int16_t(ComboEng->currentIndex());
  std::string* paths[kFontKindCount] = {&settings.BitmapHanFont, &settings.BitmapEngFont, &settings.BitmapKgrFont,
                                        &settings.BitmapSpcFont};
  for (int kind = 1; kind <= kFontKindCount; ++kind) *paths[kind - 1] = ChosenFontPath(FontLists, kind);
}

}  // namespace lumora
