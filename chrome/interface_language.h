// The interface language: one index for the whole program, 0 Korean (the default), 1 English.
#pragma once
#include <QString>

#include "base/user_language.h"

namespace lumora {

extern int EngMenu;

// The text of a Korean / English pair in the current language.
QString LangText(const char* korean, const char* english);

}  // namespace lumora
