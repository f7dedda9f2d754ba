// Shared body of the bitmap font reader fuzz targets. The first input byte picks the dot set
// (bit 0) and whether the file is cut or padded to one of the sizes its role accepts (bit 1,
// the size chosen by the higher bits); the rest is the file. Every glyph is then drawn.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"

namespace lumora {

inline void FuzzBitmapFontReader(const uint8_t* data, size_t size, bool (*reader)(const std::string&),
                                 const std::vector<long>& acceptedSizes) {
  if (size == 0) return;
  const uint8_t mode = data[0];
  std::vector<char> file(data + 1, data + size);
  if (mode & 2) file.resize(size_t(acceptedSizes[size_t(mode >> 2) % acceptedSizes.size()]), 0);
  static const std::string path = "/tmp/fuzz_bitmap_font_" + std::to_string(::getpid());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));

  BitmapFont24 = (mode & 1) != 0;
  LoadBitmapFonts("", "", "", "");
  BitmapFont24 = (mode & 1) != 0;
  reader(path);
  SetHanjaFont(path);
  unsigned sum = 0;
  for (int byte = 0; byte < 256; ++byte) sum += HalfWidthGlyph(uint8_t(byte)).bits[0];
  for (unsigned lead = 0x84; lead <= 0xFF; ++lead)
    for (unsigned trail : {0x00u, 0x31u, 0x41u, 0x61u, 0x7Fu, 0x80u, 0x91u, 0xA1u, 0xE6u, 0xFEu, 0xFFu})
      for (int lineCode : {0, 4}) sum += DoubleByteGlyph(lead << 8 | trail, lineCode).bits[71];
  (void)sum;
  std::remove(path.c_str());
}

}  // namespace lumora
