#include "base/user_language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace lumora {

int LanguageOfLocale(const char* localeName) {
  if (!localeName || std::strncmp(localeName, "ko", 2) != 0) return 1;
  const char next = localeName[2];
  return next == '\0' || next == '_' || next == '.' || next == '@' || next == ':' ? 0 : 1;
}

// GNU's order for messages: the first language of LANGUAGE, then the POSIX variables of the
// messages category, the first that is set and not empty.
int UserLocaleLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LanguageOfLocale(value);
  }
  return 1;
}

}  // namespace lumora
