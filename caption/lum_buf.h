// A private, NUL-terminated copy of a text that the caption reader edits in place. Texts
// below the inline size stay inside the object; longer ones get a heap block.
#pragma once
#include <cstddef>
#include <memory>

namespace lumora {

class TLumBuf {
 public:
  static constexpr size_t kInlineSize = 204800;

  TLumBuf();
  // length -1: up to the NUL.
  explicit TLumBuf(const char* text, std::ptrdiff_t length = -1);
  TLumBuf(const TLumBuf&) = delete;
  TLumBuf& operator=(const TLumBuf&) = delete;

  void Assign(const char* text, std::ptrdiff_t length = -1);
  void Clear();
  // Ends the text earlier (in-place edits only ever shorten it); longer lengths are ignored.
  void Cut(size_t length);

  char* Text() { return text_; }
  const char* Text() const { return text_; }
  size_t Length() const { return length_; }

 private:
  size_t length_ = 0;
  std::unique_ptr<char[]> heap_;
  char* text_;
  char inline_[kInlineSize];  // last, so that a write past it leaves the object
};

}  // namespace lumora
