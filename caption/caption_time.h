// Caption times: the number a time text stands for and the key a time is stored under.
#pragma once
#include <string>

namespace lumora {

// A time text as a number: an optional sign and decimal digits, nothing else, within the
// 32-bit range. False otherwise.
bool ParseTime(const std::string& text, int& time);

// The key form of a time text: right-aligned in nine characters, filled with '0'. The
// fill keeps times 0 .. 999,999,999 in increasing order and puts every negative time
// before them; longer texts stay as they are.
std::string TimeKey(const std::string& time);

// The number of a key (its fill skipped; a space fill is read too), or 0 when the key is
// not a number.
long long KeyNumber(const std::string& key);

}  // namespace lumora
