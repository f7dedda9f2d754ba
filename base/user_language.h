// The language the user's locale asks for, 0 Korean or 1 English: the first start of the
// window and the windowless commands follow it.
#pragma once

namespace lumora {

// Korean for a Korean locale name ("ko", "ko_KR.UTF-8", "ko@...", or a LANGUAGE list "ko:en"
// led by Korean), English for any other or none.
int LanguageOfLocale(const char* localeName);
// The same for the user's language: LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG.
int UserLocaleLanguage();

}  // namespace lumora
