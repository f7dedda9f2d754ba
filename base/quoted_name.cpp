#include "base/quoted_name.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>
#include <cstring>

namespace lumora {
namespace {

// Characters a shell takes for something of its own; '#' and '~' only at the start, and a
// brace only standing alone.
bool ShellSpecial(const std::string& name, size_t i) {
  const char c = name[i];
  if (c == '#' || c == '~') return i == 0;
  if (c == '{' || c == '}') return name.size() == 1;
  return c != '\0' && std::strchr(" !\"$&'()*;<=>?[\\^`|", c) != nullptr;
}

// Characters count as printable as a UTF-8 terminal shows them, whatever the locale of the run.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
  return locale;
}

// The length of the printable character at `i`: 1 for printable ASCII, the length of a valid
// UTF-8 sequence of a printable character; 0 for a byte that is to be escaped.
size_t PrintableLength(const std::string& name, size_t i) {
  const unsigned char c = static_cast<unsigned char>(name[i]);
  if (c < 0x80) return c >= 0x20 && c < 0x7F ? 1 : 0;
  size_t length;
  char32_t code;
  if ((c & 0xE0) == 0xC0) length = 2, code = c & 0x1F;
  else if ((c & 0xF0) == 0xE0) length = 3, code = c & 0x0F;
  else if ((c & 0xF8) == 0xF0) length = 4, code = c & 0x07;
  else return 0;
  if (i + length > name.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(name[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  const locale_t utf8 = Utf8Locale();
  return utf8 != locale_t(0) && iswprint_l(wint_t(code), utf8) ? length : 0;
}

std::string Escaped(unsigned char c) {
  switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\v': return "\\v";
    default: {
      const char octal[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)), char('0' + (c & 7)), '\0'};
      return octal;
    }
  }
}

// Inside double quotes nothing of these needs a shell's attention.
bool PlainInDoubleQuotes(unsigned char c) {
  return c >= 0x80 || std::isalnum(c) || std::strchr(" #%+,-./:@_'", c) != nullptr;
}

}  // namespace

std::string QuotedName(const std::string& name) {
  if (name.empty()) return "''";
  bool special = false, unprintable = false, plain = true;
  for (size_t i = 0; i < name.size();) {
    const size_t length = PrintableLength(name, i);
    if (length == 0) {
      unprintable = true;
      ++i;
      continue;
    }
    special = special || ShellSpecial(name, i);
    plain = plain && PlainInDoubleQuotes(static_cast<unsigned char>(name[i]));
    i += length;
  }
  if (!special && !unprintable) return name;
  // A single quote is easier read inside double quotes.
  if (!unprintable && plain && name.find('\'') != std::string::npos) return "\"" + name + "\"";
  // Printable runs in single quotes, each single quote escaped between them, the other bytes
  // in $'...' runs: 'x'$'\033''[2J'.
  std::string out = "'";
  bool escaping = false;
  for (size_t i = 0; i < name.size();) {
    const size_t length = PrintableLength(name, i);
    if (length == 0) {
      if (!escaping) out += "'$'";
      escaping = true;
      out += Escaped(static_cast<unsigned char>(name[i++]));
    } else if (name[i] == '\'') {
      out += "'\\''";
      escaping = false;
      ++i;
    } else {
      if (escaping) out += "''";
      escaping = false;
      out.append(name, i, length);
      i += length;
    }
  }
  return out + "'";
}

}  // namespace lumora
