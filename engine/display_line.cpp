#include "engine/display_line.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/han_code.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/hanja_kana.h"
#include "engine/kanji_table.h"
#include "engine/ks_unicode.h"

namespace lumora {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCodePage437[] =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡"
    U"±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
}  // namespace

int GetStrHanCode(unsigned char* text, int length, int documentCode, const TDisplayOptions& options, int& outCode,
                  int* unkept) {
  int markers = 0;
  int code = documentCode;
  if (code == hcMix) {
    code = DetectHanCode(text, length, false, options.JisFileExist ? SharedKanjiTable() : nullptr);
  }
  outCode = code;
  const bool shiftJisLine = code == hcShiftJis;
  if (shiftJisLine) {
    if (const TKanjiTable* kanji = SharedKanjiTable()) markers += kanji->ShiftJisToHan(hcKS, text, length);
    code = hcKS;
  }
  if (code != hcAscii) {
    if (options.HanjaMode) HanjaToHangul(text, code);
    if (options.JapanMode) KanaToHangul(text, code);
  }
  if (options.FontType != ftTrueType && code == hcKS) markers += ConvertHanCode(hcKS, hcJohab, text, shiftJisLine);
  if (options.FontType == ftTrueType && code == hcJohab) markers += ConvertHanCode(hcJohab, hcKS, text, shiftJisLine);
  if (unkept) *unkept += markers;
  return code;
}

char* DisplayLineToUtf8(unsigned char* text, int length, int documentCode, const TDisplayOptions& options, char* dest,
                        int* unkept) {
  TDisplayOptions windowFont = options;
  windowFont.FontType = ftTrueType;
  int lineCode = 0;
  const int prepared = GetStrHanCode(text, length, documentCode, windowFont, lineCode, unkept);
  if (prepared == hcAscii) return SingleByteLineToUtf8(text, length, dest);
  char* const start = dest;
  dest = KsLineToUtf8(text, length, lineCode == hcShiftJis, dest);
  if (unkept) {
    // Code page 949 has no U+FFFD of its own: each one stands for a code without character.
    static const char kReplacementUtf8[] = "\xEF\xBF\xBD";
    // Its lead byte is rare in Hangul text, so a search for that byte comes first.
    for (const char* at = start; (at = static_cast<const char*>(std::memchr(at, '\xEF', size_t(dest - at))));) {
      if (dest - at >= 3 && std::memcmp(at, kReplacementUtf8, 3) == 0) {
        ++*unkept;
        at += 3;
      } else {
        ++at;
      }
    }
  }
  return dest;
}

// UTF-8 of every code, packed as up to three bytes and their count in the top byte: the
// 64 K double-byte codes first, then the 256 single bytes (a lone lead byte has no
// character). A character then costs one lookup and no branch.
const uint32_t* PackedUtf8Table() {
  static const std::vector<uint32_t> table = [] {
    auto pack = [](char32_t ch) {
      char bytes[4];
      const int length = int(PutUtf8(bytes, ch) - bytes);
      uint32_t value = uint32_t(length) << 24;
      for (int i = 0; i < length; ++i) value |= uint32_t(uint8_t(bytes[i])) << (8 * i);
      return value;
    };
    std::vector<uint32_t> packed(0x10000 + 0x100);
    for (unsigned code = 0; code < 0x10000; ++code) {
      const char16_t ch = KsToUnicode(code);
      packed[code] = pack(ch ? ch : kReplacement);
    }
    for (unsigned byte = 0; byte < 0x100; ++byte) packed[0x10000 + byte] = pack(byte < 0x80 ? byte : kReplacement);
    return packed;
  }();
  return table.data();
}

char* KsLineToUtf8(const unsigned char* text, int length, bool shiftJisLine, char* dest) {
  const uint32_t* packed = PackedUtf8Table();
  auto put = [&](uint32_t value) {
    std::memcpy(dest, &value, 3);
    dest += value >> 24;
  };
  auto putPair = [&](unsigned code) {
    const char32_t kept = shiftJisLine ? KeptKanjiUnicode(code) : 0;
    if (kept) dest = PutUtf8(dest, kept);
    else put(packed[code]);
  };
  int i = 0;
  while (i < length) {
    if (text[i] < 0x80) {
      put(packed[0x10000 + text[i++]]);
      continue;
    }
    // A run of high bytes starts at a character boundary: it is a row of pairs, and an odd
    // run's last lead pairs with the byte after the run.
    int end = i;
    while (end < length && text[end] >= 0x80) ++end;
    for (; i + 1 < end; i += 2) putPair(PairCode(text[i], text[i + 1]));
    if (i < end) {  // the odd lead
      if (i + 1 < length && text[i + 1] != 0) {
        putPair(PairCode(text[i], text[i + 1]));
        i += 2;
      } else {
        put(packed[0x10000 + text[i++]]);
      }
    }
  }
  return dest;
}

char* SingleByteLineToUtf8(const unsigned char* text, int length, char* dest) {
  for (int i = 0; i < length; ++i) {
    if (text[i] < 0x80) *dest++ = char(text[i]);
    else dest = PutUtf8(dest, kCodePage437[text[i] - 0x80]);
  }
  return dest;
}

namespace {
// Appends through one of the writers above, growing the string by their worst case.
template <typename Writer>
void AppendThrough(std::string& out, int length, Writer write) {
  const size_t base = out.size();
  out.resize(base + 3 * size_t(length));
  out.resize(size_t(write(out.data() + base) - out.data()));
}
}  // namespace

void AppendKsLineAsUtf8(std::string& out, const unsigned char* text, int length, bool shiftJisLine) {
  AppendThrough(out, length, [&](char* dest) { return KsLineToUtf8(text, length, shiftJisLine, dest); });
}

void AppendSingleByteLineAsUtf8(std::string& out, const unsigned char* text, int length) {
  AppendThrough(out, length, [&](char* dest) { return SingleByteLineToUtf8(text, length, dest); });
}

}  // namespace lumora
