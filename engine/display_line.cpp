#include "engine/display_line.h"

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
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
}  // namespace

int GetStrHanCode(unsigned char* text, int length, int documentCode, const TDisplayOptions& options,
                  int& outCode) {
  int code = documentCode;
  if (code == hcMix) {
    code = DetectHanCode(text, length, false, options.JisFileExist ? SharedKanjiTable() : nullptr);
  }
  outCode = code;
  const bool shiftJisLine = code == hcShiftJis;
  if (shiftJisLine) {
    if (const TKanjiTable* kanji = SharedKanjiTable()) kanji->ShiftJisToHan(hcKS, text, length);
    code = hcKS;
  }
  if (code != hcAscii) {
    if (options.HanjaMode) HanjaToHangul(text, code);
    if (options.JapanMode) KanaToHangul(text, code);
  }
  if (options.FontType != ftTrueType && code == hcKS) ConvertHanCode(hcKS, hcJohab, text, shiftJisLine);
  if (options.FontType == ftTrueType && code == hcJohab) ConvertHanCode(hcJohab, hcKS, text, shiftJisLine);
  return code;
}

void AppendKsLineAsUtf8(std::string& out, const unsigned char* text, int length, bool shiftJisLine) {
  for (int i = 0; i < length;) {
    const unsigned char lead = text[i];
    if (lead < 0x80) {
      out += char(lead);
      ++i;
      continue;
    }
    if (i + 1 >= length || text[i + 1] == 0) {
      AppendUtf8(out, kReplacement);
      ++i;
      continue;
    }
    const unsigned code = PairCode(lead, text[i + 1]);
    char32_t ch = shiftJisLine ? KeptKanjiUnicode(code) : 0;
    if (!ch) ch = KsToUnicode(code);
    AppendUtf8(out, ch ? ch : kReplacement);
    i += 2;
  }
}

void AppendSingleByteLineAsUtf8(std::string& out, const unsigned char* text, int length) {
  for (int i = 0; i < length; ++i) {
    if (text[i] < 0x80) out += char(text[i]);
    else AppendUtf8(out, kCodePage437[text[i] - 0x80]);
  }
}

}  // namespace lumora
