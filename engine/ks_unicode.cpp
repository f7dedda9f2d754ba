/*
 * Converts between code page 949 and Unicode, and writes characters as KS bytes or UTF-8.
 * KsToUnicode indexes the generated forward table by lead and trail byte. UnicodeToKs reads a
 * reverse array over the basic plane, built once from that table on first use. PutKs writes ASCII
 * as one byte and anything else through UnicodeToKs. AppendUtf8 writes through PutUtf8 into a
 * 4-byte buffer.
 */
#include "engine/ks_unicode.h"

#include <array>

namespace lumora {
namespace {

#include "engine/generated/ks_unicode_table.inc"

// Unicode -> KS over the whole basic plane, built once from the forward table.
const std::array<std::uint16_t, 0x10000>& ReverseTable() {
  static const std::array<std::uint16_t, 0x10000> reverse = [] {
    std::array<std::uint16_t, 0x10000> table{};
    // Codes are visited in rising order, so if two KS codes share a Unicode character, the higher
    // code is the one stored.
    for (unsigned lead = kKsLeadFirst; lead <= kKsLeadLast; ++lead)
      for (unsigned trail = kTrailFirst; trail <= kTrailLast; ++trail) {
        const char16_t ch = kKsUnicode[(lead - kKsLeadFirst) * kTrailCount + trail - kTrailFirst];
        // Zero entries mark unmapped cells and leave the reverse slot at 0.
        if (ch != 0) table[ch] = std::uint16_t(lead << 8 | trail);
      }
    return table;
  }();
  return reverse;
}

}  // namespace

char16_t KsToUnicode(unsigned code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  if (lead < kKsLeadFirst || lead > kKsLeadLast || trail < kTrailFirst || trail > kTrailLast) return 0;
  return kKsUnicode[(lead - kKsLeadFirst) * kTrailCount + trail - kTrailFirst];
}

// ASCII gives 0 here; callers such as PutKs write it as a single byte themselves.
unsigned UnicodeToKs(char16_t ch) { return ch < 0x80 ? 0 : ReverseTable()[ch]; }

unsigned char* PutKs(unsigned char* dest, char32_t ch, size_t& unmapped) {
  if (ch < 0x80) {
    *dest++ = static_cast<unsigned char>(ch);
    return dest;
  }
  // Characters beyond the basic plane have no KS form and become '?'.
  const unsigned ks = ch < 0x10000 ? UnicodeToKs(char16_t(ch)) : 0;
  if (ks == 0) {
    *dest++ = '?';
    ++unmapped;
  } else {
    *dest++ = static_cast<unsigned char>(ks >> 8);
    *dest++ = static_cast<unsigned char>(ks & 0xFF);
  }
  return dest;
}

char* PutUtf8(char* dest, char32_t ch) {
  // For example, U+AC00 takes the three-byte branch and is written as EA B0 80.
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;  // not a scalar value
  if (ch < 0x80) {
    *dest++ = char(ch);
  } else if (ch < 0x800) {
    *dest++ = char(0xC0 | ch >> 6);
    *dest++ = char(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    *dest++ = char(0xE0 | ch >> 12);
    *dest++ = char(0x80 | (ch >> 6 & 0x3F));
    *dest++ = char(0x80 | (ch & 0x3F));
  } else {
    *dest++ = char(0xF0 | ch >> 18);
    *dest++ = char(0x80 | (ch >> 12 & 0x3F));
    *dest++ = char(0x80 | (ch >> 6 & 0x3F));
    *dest++ = char(0x80 | (ch & 0x3F));
  }
  return dest;
}

void AppendUtf8(std::string& out, char32_t ch) {
  char bytes[4];
  out.append(bytes, size_t(PutUtf8(bytes, ch) - bytes));
}

}  // namespace lumora
