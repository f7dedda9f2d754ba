#include "engine/unicode_text.h"

#include "engine/ks_unicode.h"

namespace lumora {
namespace {

struct TDecoded {
  char32_t Char = 0;
  size_t Length = 1;  // bytes taken; for a broken sequence its longest valid beginning
  bool Valid = false;
  bool Truncated = false;  // the bytes end inside a sequence that was valid so far
};

// One UTF-8 character by the well-formed byte sequences of the Unicode standard: no
// overlong forms, no surrogates, nothing above U+10FFFF.
TDecoded DecodeUtf8(const unsigned char* p, size_t left) {
  const unsigned lead = p[0];
  if (lead < 0x80) return {lead, 1, true, false};
  size_t count;
  unsigned low = 0x80, high = 0xBF;
  char32_t ch;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 1;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 2;
    ch = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 3;
    ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (size_t i = 1; i <= count; ++i) {
    if (i >= left) return {0, i, false, true};
    const unsigned byte = p[i];
    if (byte < low || byte > high) return {0, i, false, false};
    ch = ch << 6 | (byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {ch, count + 1, true, false};
}

unsigned Utf16Unit(const unsigned char* p, bool bigEndian) {
  return bigEndian ? unsigned(p[0]) << 8 | p[1] : p[0] | unsigned(p[1]) << 8;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A byte that makes a UTF-16 unit beside a NUL plain text: a blank, a printable character
// or a line control.
bool IsTextByte(unsigned byte) { return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f'; }

// No character at all (a broken sequence, a lone surrogate): PutKs writes '?' and counts it.
constexpr char32_t kNoCharacter = 0x110000;

}  // namespace

const char* TextEncodingName(int encoding) {
  switch (encoding) {
    case teUtf8: return "UTF-8";
    case teUtf16Le: return "UTF-16LE";
    case teUtf16Be: return "UTF-16BE";
    default: return "";
  }
}

TUnicodeForm UnicodeFormByBom(const unsigned char* head, size_t size) {
  if (size >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) return {teUtf8, 3};
  if (size >= 2 && head[0] == 0xFF && head[1] == 0xFE) return {teUtf16Le, 2};
  if (size >= 2 && head[0] == 0xFE && head[1] == 0xFF) return {teUtf16Be, 2};
  return {};
}

int Utf16ByNulPattern(const unsigned char* sample, size_t size) {
  const size_t units = size / 2;
  // Text units of a NUL and a blank, a printable ASCII character or a line control, by the
  // side of their NUL: the ASCII characters on one side; on the other the few characters
  // U+2000..U+7E00 whose low byte is 0 (一 U+4E00 is 00 4E in little-endian).
  size_t plain[2] = {0, 0};
  for (size_t i = 0; i < units; ++i) {
    const unsigned first = sample[2 * i], second = sample[2 * i + 1];
    if (first == 0 && second == 0) return teLegacy;
    if ((first == 0) != (second == 0) && IsTextByte(first | second) && (first | second) < 0x80)
      ++plain[first == 0 ? 0 : 1];
  }
  const int side = plain[0] > plain[1] ? 0 : 1;
  // Japanese lines may run to a hundred characters between two line ends; a lone NUL in a
  // kilobyte is a binary file.
  if (plain[side] < 2 || 128 * plain[side] < units || plain[side] <= 2 * plain[1 - side]) return teLegacy;
  const bool bigEndian = side == 0;
  for (size_t i = 0; i < units; ++i) {
    const unsigned unit = Utf16Unit(sample + 2 * i, bigEndian);
    if (IsLowSurrogate(unit)) return teLegacy;
    if (!IsHighSurrogate(unit) || i + 1 == units) continue;  // a pair cut by the sample's end
    if (!IsLowSurrogate(Utf16Unit(sample + 2 * (i + 1), bigEndian))) return teLegacy;
    ++i;
  }
  return bigEndian ? teUtf16Be : teUtf16Le;
}

bool LooksLikeUtf8(const unsigned char* sample, size_t size, bool cut) {
  bool multibyte = false;
  for (size_t i = 0; i < size;) {
    if (sample[i] < 0x80) {
      ++i;
      continue;
    }
    const TDecoded decoded = DecodeUtf8(sample + i, size - i);
    if (!decoded.Valid) return decoded.Truncated && cut;
    multibyte = true;
    i += decoded.Length;
  }
  return multibyte;
}

size_t UnicodeToKsText(int encoding, const unsigned char* src, size_t bytes, unsigned char* dest, int& unkept) {
  unsigned char* out = dest;
  size_t unmapped = 0;
  if (encoding == teUtf8) {
    // Each character is read before its code is written, and is never shorter than it.
    for (size_t i = 0; i < bytes;) {
      const TDecoded decoded = DecodeUtf8(src + i, bytes - i);
      i += decoded.Length;
      out = PutKs(out, decoded.Valid ? decoded.Char : kNoCharacter, unmapped);
    }
  } else {
    const bool bigEndian = encoding == teUtf16Be;
    for (size_t i = 0; i + 1 < bytes; i += 2) {
      char32_t unit = Utf16Unit(src + i, bigEndian);
      // A surrogate pair is one character outside the code page: one '?' for both units.
      if (IsHighSurrogate(unit) && i + 3 < bytes && IsLowSurrogate(Utf16Unit(src + i + 2, bigEndian))) {
        unit = 0x10000;
        i += 2;
      } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        unit = kNoCharacter;
      }
      out = PutKs(out, unit, unmapped);
    }
  }
  unkept += int(unmapped);
  return size_t(out - dest);
}

}  // namespace lumora
