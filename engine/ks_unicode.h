// Code page 949 (KS X 1001 with its extension) to and from Unicode, from the generated table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora {

// Unicode of a double-byte KS code (first byte high), or 0 when code page 949 has none.
char16_t KsToUnicode(unsigned code);

// Double-byte KS code of a Unicode character, or 0 when code page 949 has none.
// Characters below 0x80 are single bytes and are not looked up here.
unsigned UnicodeToKs(char16_t ch);

// Puts the code page 949 form of a Unicode character at dest and returns its end: one byte
// below 0x80, else a pair. A character the code page cannot hold becomes '?' and is counted
// in `unmapped`.
unsigned char* PutKs(unsigned char* dest, char32_t ch, size_t& unmapped);

// Writes the UTF-8 form of a Unicode scalar value (at most 4 bytes) and returns its end;
// anything that is not a scalar value becomes U+FFFD.
char* PutUtf8(char* dest, char32_t ch);

// Appends the UTF-8 form of a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace lumora
