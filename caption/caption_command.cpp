#include "caption/caption_command.h"

#include "caption/caption_time.h"
#include "caption/lum_caption.h"
#include "engine/display_line.h"

namespace lumora {

int PrintCaptions(const std::string& fileName, std::FILE* out) {
  TLumCaption caption;
  bool unreadable = false;
  caption.OnErrorOpen = [&unreadable](TLumCaption&, const std::string&) { unreadable = true; };
  if (caption.Open(fileName) == 0 || unreadable) {
    std::fputs("Cannot open this file.\n", stderr);
    return 1;
  }
  const TTarnHash& captions = caption.Captions();
  std::string text;
  for (int i = 0; i < captions.Count(); ++i) {
    const std::string& value = captions.Value(i);
    text += std::to_string(KeyNumber(captions.Key(i)));
    text += '\t';
    AppendKsLineAsUtf8(text, reinterpret_cast<const unsigned char*>(value.data()), int(value.size()), false);
    text += '\n';
  }
  std::fwrite(text.data(), 1, text.size(), out);
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace lumora
