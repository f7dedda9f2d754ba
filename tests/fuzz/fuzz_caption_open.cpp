// Reading arbitrary bytes as a caption file, then stripping, merging and writing the captions
// and reading the written file back.
#include <cstdint>
#include <string>

#include "caption/lum_caption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumora::TLumCaption caption;
  caption.AddStep = uint16_t(size * 37);
  caption.OpenText(std::string(reinterpret_cast<const char*>(data), size));
  const lumora::TTarnHash& captions = caption.Captions();
  if (captions.Count() > 0) caption.InsertList(captions.Key(captions.Count() / 2), captions);
  caption.TagStrip();

  lumora::TLumCaption reread;
  reread.OpenText(caption.SaveText());
  reread.AppendList(caption);
  return 0;
}
