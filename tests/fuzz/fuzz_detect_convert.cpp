// Code detection, telling Unicode files, and every conversion a displayed or saved line goes
// through.
#include <cstdint>
#include <string>

#include "engine/display_line.h"
#include "engine/document_form.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/html_charset.h"
#include "engine/unicode_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // c_str leaves a NUL after the input bytes, so readers that run to a terminator stop inside the
  // string.
  const auto* bytes = reinterpret_cast<const unsigned char*>(input.c_str());
  lumora::DetectHanCode(bytes, int(size), true);
  lumora::DetectHanCode(bytes, -1, false);
  lumora::CheckByteCode(bytes, int(size / 2), int(size));

  // A copy, because ConvertHanCode rewrites its bytes, and input is still needed unchanged below.
  std::string text = input;
  auto* mutableBytes = reinterpret_cast<unsigned char*>(text.data());
  lumora::ConvertHanCode(0, 1, mutableBytes);
  lumora::ConvertHanCode(1, 0, mutableBytes, true);

  // Runs codes 0 to 4 with FontType cycling 0, 1, 2. The text is refilled each time, because
  // GetStrHanCode may rewrite it in place.
  for (int code = 0; code < 5; ++code) {
    text = input;
    lumora::TDisplayOptions options;
    options.FontType = code % 3;
    options.HanjaMode = options.JapanMode = true;
    int lineCode = 0;
    const int prepared =
        lumora::GetStrHanCode(reinterpret_cast<unsigned char*>(text.data()), int(text.size()), code, options, lineCode);
    std::string out;
    // A result of 2 takes the single-byte path; any other goes through KS, with lineCode 4 passed
    // as a flag.
    if (prepared == 2)
      lumora::AppendSingleByteLineAsUtf8(out, reinterpret_cast<unsigned char*>(text.data()), int(text.size()));
    else
      lumora::AppendKsLineAsUtf8(out, reinterpret_cast<unsigned char*>(text.data()), int(text.size()), lineCode == 4);
  }
  // Telling Unicode files, and converting them to KS in place as the loader does.
  for (int kind = 1; kind <= 3; ++kind) lumora::DecideDocumentForm(data, size, size % 2, kind, false);
  lumora::LooksLikeUtf8(data, size, size % 2);
  lumora::Utf16ByNulPattern(data, size);
  lumora::DeclaredHtmlCharset(data, size);
  for (int encoding : {lumora::teUtf8, lumora::teUtf16Le, lumora::teUtf16Be}) {
    text = input;
    int unkept = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    // Output goes to the buffer's start while input begins up to 3 bytes later, as when the loader
    // drops a mark. This relies on the conversion never writing more bytes than it reads.
    const size_t skip = size % 4;  // a mark of 0 to 3 bytes before the text
    lumora::UnicodeToKsText(encoding, bytes + skip, size - skip, bytes, unkept);
  }
  return 0;
}
