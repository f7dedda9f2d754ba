#include "engine/unicode_text.h"

#include "engine/han_code.h"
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

// A character that real text is made of, read in a byte order: ASCII text, Hangul, kana,
// CJK ideographs and the punctuation and symbols around them. U+xx00 never counts: ASCII
// read in the wrong order is made of those (一 U+4E00 and 가 U+AC00 are text all the same,
// but are left to their neighbours to prove).
bool IsTextUnit(unsigned unit) {
  if (unit < 0x80) return unit >= 0x20 ? unit != 0x7F : unit == '\t' || unit == '\n' || unit == '\r' || unit == '\f';
  if ((unit & 0xFF) == 0) return false;
  return (unit >= 0x2010 && unit <= 0x27BF) ||  // punctuation, letter-like, arrows, maths, boxes, shapes
         (unit >= 0x3000 && unit <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
         (unit >= 0x3130 && unit <= 0x318F) ||  // Hangul letters
         (unit >= 0x3200 && unit <= 0x33FF) ||  // enclosed and squared CJK
         (unit >= 0x4E00 && unit <= 0x9FFF) ||  // CJK ideographs
         (unit >= 0xAC00 && unit <= 0xD7A3) ||  // Hangul syllables
         (unit >= 0xFF01 && unit <= 0xFFEF);    // full-width and half-width forms
}

// What a sample says when read in one byte order.
struct TUtf16Evidence {
  size_t Text = 0, Other = 0;
  bool Broken = false;  // a lone surrogate or a noncharacter
  bool Fits() const { return !Broken && Text >= 2 && Text >= 2 * Other; }
};

TUtf16Evidence WeighUtf16(const unsigned char* sample, size_t units, bool bigEndian) {
  TUtf16Evidence evidence;
  for (size_t i = 0; i < units; ++i) {
    const unsigned unit = Utf16Unit(sample + 2 * i, bigEndian);
    if (IsLowSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF) {
      evidence.Broken = true;
    } else if (IsHighSurrogate(unit)) {
      if (i + 1 == units) continue;  // a pair cut by the sample's end
      if (!IsLowSurrogate(Utf16Unit(sample + 2 * (i + 1), bigEndian))) evidence.Broken = true;
      ++evidence.Other;
      ++i;
    } else {
      ++(IsTextUnit(unit) ? evidence.Text : evidence.Other);
    }
  }
  return evidence;
}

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
  size_t nulUnits = 0;
  for (size_t i = 0; i < units; ++i) {
    const unsigned first = sample[2 * i], second = sample[2 * i + 1];
    if (first == 0 && second == 0) return teLegacy;
    if (first == 0 || second == 0) ++nulUnits;
  }
  // A lone NUL in a kilobyte is a binary file, while Japanese lines may run to a hundred
  // characters between two line ends.
  if (nulUnits == 0 || 128 * nulUnits < units) return teLegacy;
  const TUtf16Evidence little = WeighUtf16(sample, units, false), big = WeighUtf16(sample, units, true);
  const bool littleFits = little.Fits(), bigFits = big.Fits();
  if (littleFits && (!bigFits || little.Text > big.Text)) return teUtf16Le;
  if (bigFits && (!littleFits || big.Text > little.Text)) return teUtf16Be;
  return teLegacy;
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

bool Utf8HoldsHangul(const unsigned char* sample, size_t size, bool cut) {
  if (!LooksLikeUtf8(sample, size, cut)) return false;
  for (size_t i = 0; i < size;) {
    const TDecoded decoded = DecodeUtf8(sample + i, size - i);
    const char32_t ch = decoded.Char;
    if (decoded.Valid && ((ch >= 0xAC00 && ch <= 0xD7A3) || (ch >= 0x3131 && ch <= 0x318E) ||
                          (ch >= 0x1100 && ch <= 0x11FF)))
      return true;
    i += decoded.Length;
  }
  return false;
}

bool LooksLikeCp949(const unsigned char* sample, size_t size) {
  bool pairs = false;
  for (size_t i = 0; i < size; ++i) {
    if (sample[i] < 0x80) continue;
    if (i + 1 == size) break;
    if (KsToUnicode(PairCode(sample[i], sample[i + 1])) == 0) return false;
    pairs = true;
    ++i;
  }
  return pairs;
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

std::string KsTextToUnicode(int encoding, const unsigned char* ks, size_t bytes, bool mark) {
  std::string out;
  const auto put = [&](char32_t ch) {
    if (encoding == teUtf8) {
      AppendUtf8(out, ch);
      return;
    }
    const auto unit = [&](unsigned value) {
      const char high = char(value >> 8), low = char(value & 0xFF);
      out += encoding == teUtf16Be ? high : low;
      out += encoding == teUtf16Be ? low : high;
    };
    unit(unsigned(ch));
  };
  if (mark) put(0xFEFF);
  for (size_t i = 0; i < bytes; ++i) {
    if (ks[i] < 0x80 || i + 1 == bytes) {
      put(ks[i] < 0x80 ? ks[i] : 0xFFFD);
      continue;
    }
    const char16_t ch = KsToUnicode(PairCode(ks[i], ks[i + 1]));
    put(ch ? ch : 0xFFFD);
    ++i;
  }
  return out;
}

}  // namespace lumora
