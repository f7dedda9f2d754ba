#include "engine/document_form.h"

#include <algorithm>
#include <cstring>

#include "engine/file_type.h"
#include "engine/html_charset.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {
constexpr size_t kBinaryProbeBytes = 1024;
constexpr size_t kUtf8SampleBytes = 102400;  // the detector's window
}  // namespace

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
    if (!readBinary) {
      form.Binary = true;
      return form;
    }
  }
  if (fileKind == fkHtml) {
    const TDeclaredCharset declared = DeclaredHtmlCharset(text, length);
    if (declared.Known) {
      form.Encoding = declared.Encoding;
      form.DeclaredCode = declared.Code;
      return form;
    }
  }
  const size_t sample = std::min(length, kUtf8SampleBytes);
  if (fileKind != fkDescription && LooksLikeUtf8(text, sample, cut || sample < length)) form.Encoding = teUtf8;
  return form;
}

}  // namespace lumora
