/*
 * Turns caption time texts into numbers and into nine-character keys, and reads keys back into
 * numbers; ParseTime and KeyNumber share one digit parser.
 */
#include "caption/caption_time.h"

#include <climits>

namespace lumora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and digits from `at` to the end; false on anything else and past 18
// significant digits.
bool ParseSignedDigits(const std::string& text, size_t at, long long& number) {
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  if (at == text.size()) return false;
  while (at + 1 < text.size() && text[at] == '0') ++at;
  if (text.size() - at > 18) return false;
  long long value = 0;
  for (; at < text.size(); ++at) {
    if (!IsDigit(text[at])) return false;
    value = value * 10 + (text[at] - '0');
  }
  number = negative ? -value : value;
  return true;
}

}  // namespace

bool ParseTime(const std::string& text, int& time) {
  long long number = 0;
  if (!ParseSignedDigits(text, 0, number) || number < INT_MIN || number > INT_MAX) return false;
  time = int(number);
  return true;
}

std::string TimeKey(const std::string& time) {
  return time.size() >= 9 ? time : std::string(9 - time.size(), '0') + time;
}

long long KeyNumber(const std::string& key) {
  size_t at = 0;
  while (at < key.size() && (key[at] == '0' || key[at] == ' ')) ++at;
  if (at == key.size()) return 0;
  long long number = 0;
  return ParseSignedDigits(key, at, number) ? number : 0;
}

}  // namespace lumora
