// Writing the captions as a SAMI file from the head, body and tail templates.
#include "base/atomic_file.h"
#include "caption/caption_text.h"
#include "caption/caption_time.h"
#include "caption/lum_caption.h"
#include "engine/unicode_text.h"

namespace lumora {
namespace {

std::string TemplateText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

// The text as a file of lines: CR dropped, every line ended by CR LF (a final LF ends the
// last line rather than starting an empty one).
std::string AsCrLfLines(const std::string& text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 16 + 2);
  for (const char c : text) {
    if (c == '\r') continue;
    if (c == '\n') lines += '\r';
    lines += c;
  }
  if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
  return lines;
}

}  // namespace

std::string TLumCaption::SaveText() {
  std::string head = TemplateText(CaptionHead);
  if (OnSaveHead) OnSaveHead(*this, head);
  std::string tail = TemplateText(CaptionTail);
  if (OnSaveTail) OnSaveTail(*this, tail);

  std::string out = head;
  const std::string body = TemplateText(CaptionBody);
  for (int i = 0; i < captions_.Count(); ++i) {
    const long long time = KeyNumber(captions_.Key(i));
    const std::string& caption = captions_.Value(i);
    std::string text = ReplaceText(body, "($sync)", std::to_string(time > 0 ? time : 1), true);
    text = ReplaceText(text, "($text)", caption.empty() ? "&nbsp;" : caption, true);
    if (OnSaveBody) OnSaveBody(*this, text);
    out += text;
  }
  out += tail;
  return AsCrLfLines(out);
}

int TLumCaption::Save(const std::string& path) {
  std::string text = SaveText();
  if (fileEncoding_ != teLegacy)
    text = KsTextToUnicode(fileEncoding_, reinterpret_cast<const unsigned char*>(text.data()), text.size(), fileMark_);
  WriteFileAtomically(path, text.data(), text.size());
  return 1;
}

}  // namespace lumora
