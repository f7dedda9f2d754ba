// The half-width font file reader on any bytes.
#include "fuzz_bitmap_font_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumora::FuzzBitmapFontReader(data, size, lumora::LoadHalfWidthFont, {4096, 12288});
  return 0;
}
