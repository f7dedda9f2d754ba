// Documents in Unicode: telling UTF-8 and UTF-16 files by their bytes, and converting them
// to the KS code that the view shows.
#pragma once
#include <cstddef>
#include <string>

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

// UTF-16 without a mark, told by the whole sample read in both byte orders: the order taken
// reads as text (ASCII, Hangul, kana, CJK ideographs, their punctuation and symbols) at least
// twice as often as not, and more often than the other order does; it holds no lone surrogate
// and no noncharacter. No unit is NUL NUL and one unit in 128 at least holds a NUL. teLegacy
// when the sample leaves a doubt.
int Utf16ByNulPattern(const unsigned char* sample, size_t size);

// The sample is valid UTF-8 and holds at least one multibyte character. `cut`: the text goes
// on past the sample, so a character cut at its end does not count against it.
bool LooksLikeUtf8(const unsigned char* sample, size_t size, bool cut);

// The sample is valid UTF-8 (as LooksLikeUtf8) and holds a Hangul syllable or letter.
bool Utf8HoldsHangul(const unsigned char* sample, size_t size, bool cut);

// Every byte above 0x7F of the sample begins a pair that code page 949 holds a character
// for (a pair cut by the sample's end aside), and there is at least one.
bool LooksLikeCp949(const unsigned char* sample, size_t size);

// Converts UTF-8 or UTF-16 text to code page 949 in dest, which may be src and holds at least
// `bytes` bytes. A character the code page cannot hold, a broken sequence and a lone surrogate
// become one '?' each, counted in `unkept`; an odd last byte of UTF-16 is dropped. Returns the
// bytes written.
size_t UnicodeToKsText(int encoding, const unsigned char* src, size_t bytes, unsigned char* dest, int& unkept);

// KS text (code page 949) written in a Unicode form, with its byte-order mark when `mark`:
// the way back for a file that was read as UTF-8 or UTF-16. A code without a character
// becomes U+FFFD.
std::string KsTextToUnicode(int encoding, const unsigned char* ks, size_t bytes, bool mark);

}  // namespace lumora
