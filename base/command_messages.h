// The messages of the windowless commands in both languages, chosen by the user's locale as the
// window's first start chooses its language; the file and the reason follow them.
#pragma once

#include "base/text_pair.h"
#include "base/user_language.h"

namespace lumora {

inline constexpr TTextPair kCannotOpenMessage = {"파일을 열 수 없습니다.", "Cannot open this file."};
inline constexpr TTextPair kCannotWriteMessage = {"파일을 쓸 수 없습니다.", "Cannot write this file."};
inline constexpr TTextPair kBinaryFileMessage = {"바이너리 파일입니다.", "This file type is Binary format."};
inline constexpr TTextPair kStandardInput = {"표준 입력", "standard input"};
inline constexpr TTextPair kStandardOutput = {"표준 출력", "standard output"};
// printf formats: the count of characters, then the font set's name and the problem.
inline constexpr TTextPair kUnkeptMessage = {"%lld개의 글자는 옮길 수 없어 표시로 썼습니다.\n",
                                             "%lld characters could not be kept; they are written as markers.\n"};
inline constexpr TTextPair kNoFontSetMessage = {"글꼴 모음 %s이(가) 없습니다: %s.\n", "No font set %s: %s.\n"};

// The text of `pair` in the user's language.
inline const char* CommandText(const TTextPair& pair) { return TextIn(pair, UserLocaleLanguage()); }

}  // namespace lumora
