/*
 * Decides from a file's bytes whether they are UTF-16, UTF-8, binary or legacy text, taking the
 * first test that settles it. DecidingWindowStart moves the UTF-8 sample past a long leading run
 * of plain ASCII, so that the bytes able to tell codes apart are the ones tested.
 */
#include "engine/document_form.h"

#include <algorithm>
#include <cstring>

#include "engine/file_type.h"
#include "engine/han_code.h"
#include "engine/html_charset.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {
constexpr size_t kBinaryProbeBytes = 1024;
constexpr size_t kUtf8SampleBytes = 102400;  // the detector's window
}  // namespace

size_t DecidingWindowStart(const unsigned char* text, size_t length) {
  const size_t window = std::min(length, kUtf8SampleBytes);
  const auto isHigh = [](unsigned char byte) { return byte >= 0x80; };
  // Example: 200,000 bytes that are ASCII up to a high byte at 150,000 give a sample from 150,000
  // of 50,000 bytes.
  if (std::any_of(text, text + window, isHigh)) return 0;
  return size_t(std::find_if(text + window, text + length, isHigh) - text);
}

TDocumentForm DecideDocumentForm(const unsigned char* text, size_t length, bool cut, int fileKind, bool readBinary) {
  TDocumentForm form;
  const TUnicodeForm marked = UnicodeFormByBom(text, length);
  if (marked.Encoding != teLegacy) {
    form.Encoding = marked.Encoding;
    form.BomBytes = marked.BomBytes;
    return form;
  }
  const size_t probe = std::min(length, kBinaryProbeBytes);
  if (std::memchr(text, 0, probe)) {
    form.Encoding = Utf16ByNulPattern(text, probe);
    if (form.Encoding != teLegacy) return form;
    // With readBinary set, NULs that are not UTF-16 fall through to the text tests.
    if (!readBinary) {
      form.Binary = true;
      return form;
    }
  }
  const size_t from = DecidingWindowStart(text, length);
  const size_t sample = std::min(length - from, kUtf8SampleBytes);
  // Tells the UTF-8 checks when the sample stops short of the file's end.
  const bool sampleCut = cut || from + sample < length;
  if (fileKind == fkHtml) {
    const TDeclaredCharset declared = DeclaredHtmlCharset(text, length);
    const bool notUtf8 = declared.Encoding == teUtf8 && !LooksLikeUtf8(text + from, sample, sampleCut) &&
                         LooksLikeCp949(text + from, sample);
    const bool notKs = declared.Code == hcKS && Utf8HoldsHangul(text + from, sample, sampleCut);
    form.CharsetOverruled = declared.Known && (notUtf8 || notKs);
    // An overruled charset falls through to the UTF-8 test below.
    if (declared.Known && !form.CharsetOverruled) {
      form.Encoding = declared.Encoding;
      form.DeclaredCode = declared.Code;
      return form;
    }
  }
  if (fileKind != fkDescription && LooksLikeUtf8(text + from, sample, sampleCut)) form.Encoding = teUtf8;
  return form;
}

}  // namespace lumora
