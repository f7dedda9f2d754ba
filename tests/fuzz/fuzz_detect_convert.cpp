// Code detection and every conversion a displayed or saved line goes through.
#include <cstdint>
#include <string>

#include "engine/display_line.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/ks_unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto* bytes = reinterpret_cast<const unsigned char*>(input.c_str());
  lumora::DetectHanCode(bytes, int(size), true);
  lumora::DetectHanCode(bytes, -1, false);
  lumora::CheckByteCode(bytes, int(size / 2), int(size));

  std::string text = input;
  auto* mutableBytes = reinterpret_cast<unsigned char*>(text.data());
  lumora::ConvertHanCode(0, 1, mutableBytes);
  lumora::ConvertHanCode(1, 0, mutableBytes, true);

  for (int code = 0; code < 5; ++code) {
    text = input;
    lumora::TDisplayOptions options;
    options.FontType = code % 3;
    options.HanjaMode = options.JapanMode = true;
    int lineCode = 0;
    const int prepared = lumora::GetStrHanCode(reinterpret_cast<unsigned char*>(text.data()), int(text.size()),
                                               code, options, lineCode);
    std::string out;
    if (prepared == 2) lumora::AppendSingleByteLineAsUtf8(out, reinterpret_cast<unsigned char*>(text.data()), int(text.size()));
    else lumora::AppendKsLineAsUtf8(out, reinterpret_cast<unsigned char*>(text.data()), int(text.size()), lineCode == 4);
  }
  std::string utf16(size, '\0');
  lumora::Utf16LeToKs(data, size, reinterpret_cast<unsigned char*>(utf16.data()));
  return 0;
}
