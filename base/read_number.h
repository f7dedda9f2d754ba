// Numbers typed or stored as text are read as the C library's atol reads them.
#pragma once

namespace lumora {

// Leading blanks and a sign, digits up to the first other byte, 0 when there are none.
// Values beyond the range of int are clamped.
int ReadNumber(const char* text);

}  // namespace lumora
