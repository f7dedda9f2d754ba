// Documents in Unicode: telling UTF-8 and UTF-16 files by their bytes, and converting them
// to the KS code that the view shows.
#pragma once
#include <cstddef>

namespace lumora {

// The form of a document's file. Every form but teLegacy is converted to KS at load.
enum TTextEncoding : int { teLegacy = 0, teUtf8, teUtf16Le, teUtf16Be };

// "UTF-8", "UTF-16LE", "UTF-16BE"; "" for a legacy file.
const char* TextEncodingName(int encoding);

struct TUnicodeForm {
  int Encoding = teLegacy;
  int BomBytes = 0;  // bytes of the byte-order mark the file begins with
};

// The byte-order mark at the start of a file: FF FE, FE FF or EF BB BF.
TUnicodeForm UnicodeFormByBom(const unsigned char* head, size_t size);

// UTF-16 without a mark, told by its NUL bytes: text units (a NUL beside a blank, a
// printable ASCII character, TAB, LF, FF or CR) have their NUL on one side more than twice
// as often as on the other; there are at least two of them and one in 128 units; no unit is
// NUL NUL; the units form no broken surrogate. teLegacy when the sample leaves a doubt.
int Utf16ByNulPattern(const unsigned char* sample, size_t size);

// The sample is valid UTF-8 and holds at least one multibyte character. `cut`: the text goes
// on past the sample, so a character cut at its end does not count against it.
bool LooksLikeUtf8(const unsigned char* sample, size_t size, bool cut);

// Converts UTF-8 or UTF-16 text to code page 949 in dest, which may be src and holds at least
// `bytes` bytes. A character the code page cannot hold, a broken sequence and a lone surrogate
// become one '?' each, counted in `unkept`; an odd last byte of UTF-16 is dropped. Returns the
// bytes written.
size_t UnicodeToKsText(int encoding, const unsigned char* src, size_t bytes, unsigned char* dest, int& unkept);

}  // namespace lumora
