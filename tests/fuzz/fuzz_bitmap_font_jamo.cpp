// The jamo font file reader on any bytes.
#include "fuzz_bitmap_font_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumora::FuzzBitmapFontReader(data, size, lumora::LoadJamoFont, {10496, 11008, 11520, 18432, 22536, 23616, 25920});
  return 0;
}
