/*
 * Manages where a TLumBuf keeps its bytes: text_ points at the inline array or at heap_'s data,
 * and every constructor starts from the empty inline state before Assign or a move fills it.
 */
#include "caption/lum_buf.h"

#include <cstring>
#include <utility>

namespace lumora {

TLumBuf::TLumBuf() : text_(inline_) { inline_[0] = 0; }

TLumBuf::TLumBuf(const char* text, std::ptrdiff_t length) : TLumBuf() { Assign(text, length); }

TLumBuf::TLumBuf(std::string&& text) : TLumBuf() {
  if (text.size() < kInlineSize) {
    Assign(text.data(), std::ptrdiff_t(text.size()));
    return;
  }
  length_ = text.size();
  heap_ = std::move(text);
  text_ = heap_.data();
}

void TLumBuf::Assign(const char* text, std::ptrdiff_t length) {
  if (!text) {
    Clear();
    return;
  }
  const size_t size = length < 0 ? std::strlen(text) : size_t(length);
  // Checked before heap_ is touched, since replacing heap_ frees the block the text may lie in.
  const bool ownHeap = !heap_.empty() && text >= heap_.data() && text < heap_.data() + heap_.size();
  if (size < kInlineSize) {
    std::memmove(inline_, text, size);  // the text may be our own
    inline_[size] = 0;
    heap_ = std::string();
    text_ = inline_;
  } else if (ownHeap) {
    // Source and destination may overlap, so memmove is used, then resize shrinks the block to the
    // text.
    std::memmove(heap_.data(), text, size);
    heap_.resize(size);
    text_ = heap_.data();
  } else {
    std::string block;
    block.reserve(size + 10);
    block.assign(text, size);
    heap_ = std::move(block);
    text_ = heap_.data();
  }
  length_ = size;
}

void TLumBuf::Clear() {
  heap_ = std::string();
  text_ = inline_;
  inline_[0] = 0;
  length_ = 0;
}

void TLumBuf::Cut(size_t length) {
  if (length >= length_) return;
  length_ = length;
  // The NUL is rewritten so that Text stays terminated at the new length.
  text_[length] = 0;
}

}  // namespace lumora
