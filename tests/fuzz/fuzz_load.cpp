// Loading arbitrary bytes as a document, indexing it at several widths and reading every line.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/lum_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/lumora-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  // The name decides the kind: plain text, HTML or a description file.
  static const char* const names[] = {"/doc.txt", "/doc.html", "/doc.nfo"};
  const std::string path = folder + names[size % 3];
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  lumora::TLumDocument document;
  document.ReadBinary = size % 2;
  document.AutoDetectHwp = false;  // the converter is not part of what is fuzzed here
  if (document.LoadFromFile(path, -1, size % 5 == 0 ? int(size / 2) : -1) != 1) return 0;
  std::vector<char> line;
  for (int wrap : {2, 7, 256}) {
    document.SetTextWordWrap(wrap, 1 + int(size % 8));
    line.resize(size_t(document.WrapCols) + 1);
    for (int i = 0; i < document.LineCount; ++i) document.GetTextLine(line.data(), i);
  }
  document.BlockStart = 0;
  document.BlockEnd = document.OwnTextLength();
  document.BoxBlock = size % 4 == 1;
  for (int code : {0, 1, 4}) document.GetBlockBuffer(code);
  document.ClearSelection();
  return 0;
}
