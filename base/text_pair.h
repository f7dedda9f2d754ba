// A text the program shows in Korean and in English, chosen by the interface language.
#pragma once

namespace lumora {

// UTF-8 texts, Korean first.
struct TTextPair {
  const char* Korean;
  const char* English;
};

// Language 0 is Korean, any other English.
constexpr const char* TextIn(const TTextPair& pair, int language) { return language == 0 ? pair.Korean : pair.English; }

}  // namespace lumora
