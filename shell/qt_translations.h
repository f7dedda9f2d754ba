// Qt's own dialogs and buttons (file and print dialogs, the Yes / No of message boxes) speak
// the interface language through Qt's translations of itself.
#pragma once

namespace lumora {

// Installs Qt's Korean translations for language 0 and removes them for English. Qt's widgets
// on show retranslate themselves. False when the Korean catalogue cannot be loaded.
bool UseQtTranslations(int language);

}  // namespace lumora
