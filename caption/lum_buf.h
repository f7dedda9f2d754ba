// A private, NUL-terminated copy of a text that the caption reader edits in place. Texts
// below the inline size stay inside the object; longer ones get a heap block.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

class TLumBuf {
 public:
  static constexpr size_t kInlineSize = 204800;

  TLumBuf();
  // length -1: up to the NUL.
  explicit TLumBuf(const char* text, std::ptrdiff_t length = -1);
  // Takes over the text's storage instead of copying it (a long text is read into the
  // buffer, not beside it).
  explicit TLumBuf(std::string&& text);
  TLumBuf(const TLumBuf&) = delete;
  TLumBuf& operator=(const TLumBuf&) = delete;

  // The text may be a piece of this buffer's own: a long piece is moved inside it.
  void Assign(const char* text, std::ptrdiff_t length = -1);
  void Clear();
  // Ends the text earlier (in-place edits only ever shorten it); longer lengths are ignored.
  void Cut(size_t length);

  char* Text() { return text_; }
  const char* Text() const { return text_; }
  size_t Length() const { return length_; }

 private:
  size_t length_ = 0;
  std::string heap_;  // the heap block, empty when the inline area is used
  char* text_;
  char inline_[kInlineSize];  // last, so that a write past it leaves the object
};

}  // namespace lumora
