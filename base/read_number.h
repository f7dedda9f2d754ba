// Numbers typed or stored as text: read as the C library's atol reads them, or strictly.
#pragma once

namespace lumora {

// Leading blanks and a sign, digits up to the first other byte, 0 when there are none.
// Values beyond the range of int are clamped.
int ReadNumber(const char* text);

// A whole decimal number: leading blanks and a sign, then digits to the end of the text.
// False (value untouched) when there are no digits, other bytes follow, or it is beyond long.
bool ReadWholeNumber(const char* text, long& value);

}  // namespace lumora
