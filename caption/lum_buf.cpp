#include "caption/lum_buf.h"

#include <cstring>

namespace lumora {

TLumBuf::TLumBuf() : text_(inline_) { inline_[0] = 0; }

TLumBuf::TLumBuf(const char* text, std::ptrdiff_t length) : TLumBuf() { Assign(text, length); }

void TLumBuf::Assign(const char* text, std::ptrdiff_t length) {
  if (!text) {
    Clear();
    return;
  }
  const size_t size = length < 0 ? std::strlen(text) : size_t(length);
  if (size < kInlineSize) {
    std::memmove(inline_, text, size);  // the text may be our own
    inline_[size] = 0;
    heap_.reset();
    text_ = inline_;
  } else {
    std::unique_ptr<char[]> block(new char[size + 10]);
    std::memcpy(block.get(), text, size);
    block[size] = 0;
    heap_ = std::move(block);
    text_ = heap_.get();
  }
  length_ = size;
}

void TLumBuf::Clear() {
  heap_.reset();
  text_ = inline_;
  inline_[0] = 0;
  length_ = 0;
}

void TLumBuf::Cut(size_t length) {
  if (length >= length_) return;
  length_ = length;
  text_[length] = 0;
}

}  // namespace lumora
