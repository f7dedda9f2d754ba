// Hanja and Japanese kana shown as Hangul: the reading table and the line conversions.
#pragma once

namespace lumora {

constexpr int kHanjaCount = 4888;  // the Hanja of KS X 1001, in its order (sorted by reading)

// Index 0..4887 of a Johab Hanja code (first byte high), or -1 when the code is not a Hanja.
int HanjaIndex(unsigned johab);

// Johab code of the Hangul reading of the Hanja `index`, or 0 for an index out of range.
unsigned HanjaReading(int index);

// Replace, in place, every Hanja of a NUL-terminated line by its reading. `code` is the line's
// code: 0 (KS) or 1 (Johab); lines in other codes are left alone.
void HanjaToHangul(unsigned char* text, int code);

// Replace, in place, every hiragana and katakana of a NUL-terminated line by its Hangul
// transcription. `code` as for HanjaToHangul.
void KanaToHangul(unsigned char* text, int code);

}  // namespace lumora
