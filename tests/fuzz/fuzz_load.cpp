// Loading arbitrary bytes as a document, indexing it at several widths and reading every line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lum_document.h"
#include "fuzz_in_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lumora::fuzz::TMemoryFile file;
  static const bool home = (file.MakeProgramHome(), true);
  (void)home;
  // The name decides the kind: plain text, HTML or a description file.
  static const std::string names[] = {file.Path("doc.txt"), file.Path("doc.html"), file.Path("doc.nfo")};
  file.Set(data, size);

  lumora::TLumDocument& document = lumora::fuzz::FreshDocument();
  document.ReadBinary = size % 2;
  document.AutoDetectHwp = false;  // the converter is not part of what is fuzzed here
  if (document.LoadFromFile(names[size % 3], -1, size % 5 == 0 ? int(size / 2) : -1) != 1) return 0;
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
