// Text helpers of the caption component. Every search compares bytes with ASCII letter case
// ignored; the markup it looks for begins with a byte that cannot be the second byte of a
// double-byte character, so a match never starts inside one.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

class TLumBuf;

// First occurrence of `find` in text[from, length), or npos (also for an empty find).
size_t FindNoCase(const char* text, size_t length, const std::string& find, size_t from = 0);
inline size_t FindNoCase(const std::string& text, const std::string& find, size_t from = 0) {
  return FindNoCase(text.data(), text.size(), find, from);
}

// A copy of the text with every occurrence of find (or only the first) replaced.
std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement, bool all);

// The same inside the buffer; done only when the replacement is not longer than find.
void ReplaceInPlace(TLumBuf& buffer, const std::string& find, const std::string& replacement, bool all);

// The first piece of the text that starts with `open` and runs through the next `close`
// after it, or an empty text when either is missing.
std::string TextBlock(const char* text, size_t length, const std::string& open, const std::string& close);
inline std::string TextBlock(const std::string& text, const std::string& open, const std::string& close) {
  return TextBlock(text.data(), text.size(), open, close);
}

// Replaces every block (from an opening text to the next closing text, letter case ignored)
// until none is left, in one walk from the left; with an empty replacement a block closed up
// by a removal goes too.
std::string RemoveBlocks(const std::string& text, const std::string& open, const std::string& close,
                         const std::string& replacement);
// The same with an empty replacement, inside the buffer.
void RemoveBlocks(TLumBuf& buffer, const std::string& open, const std::string& close);

}  // namespace lumora
