// Conversions between the KS and the Johab (KSSM) codes.
#pragma once

namespace lumora {

// One double-byte code; 0 means that the other code has no such character.
unsigned KsToJohabCode(unsigned ks);
unsigned JohabToKsCode(unsigned johab);

// Converts a NUL-terminated text in place from one code to the other. Source 0 converts
// KS -> Johab, any other source Johab -> KS; nothing happens when source equals target.
// A code without counterpart becomes two spaces; returns how many did. In a Shift-JIS line
// (shiftJisLine) the kept kanji are left as they are.
int ConvertHanCode(int source, int target, unsigned char* text, bool shiftJisLine = false);

}  // namespace lumora
