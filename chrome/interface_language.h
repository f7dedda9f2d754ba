// The interface language: one index for the whole program, 0 Korean (the default), 1 English.
#pragma once
#include <QString>

namespace lumora {

extern int EngMenu;

// The text of a Korean / English pair in the current language.
QString LangText(const char* korean, const char* english);

// The language a first start without settings takes: Korean for a Korean locale name
// ("ko", "ko_KR.UTF-8", "ko@...", or a LANGUAGE list "ko:en" led by Korean), English for any
// other or none.
int LanguageOfLocale(const char* localeName);
// The same for the user's language: LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG.
int UserLocaleLanguage();

}  // namespace lumora
