/*
 * Searches a document's display lines for a typed word. FindInDocument converts the word to Johab
 * for a Johab document, walks the lines in one direction from beside the previous top line, and
 * asks FindInLine for the first match in each line. FindInLine steps one character at a time, so a
 * double-byte character is stepped over whole. SelectMatch turns a match into the document's
 * block, while CheckSearchWord and GotoLineTarget serve the find and go-to windows.
 */
#include "reading/find_text.h"

#include <algorithm>
#include <cstring>

#include "base/ascii_fold.h"
#include "base/read_number.h"
#include "engine/han_convert.h"
#include "engine/han_detect.h"
#include "engine/lum_document.h"

namespace lumora {

bool IsWordBoundary(const unsigned char* text, int p, int n) {
  if (p < 0 || p >= n) return true;
  // A byte that CheckByteCode reports as part of a double-byte character counts as a word
  // character, so Hangul right next to the word prevents a whole-word match.
  if (CheckByteCode(text, p, n) != 0) return false;
  const unsigned char c = text[p];
  return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
}

int FindInLine(const unsigned char* word, int wordLength, const unsigned char* line, int n, int mode) {
  if (wordLength <= 0 || n < wordLength) return -1;
  const bool doubleByteWord = word[0] >= 0x80;
  int p = 0;
  // The scan also stops at a zero byte, not only at the length limit below.
  while (line[p] != 0) {
    const bool doubleByte = line[p] >= 0x80;
    if (doubleByte == doubleByteWord) {
      const bool equal = (mode & fmMatchCase) ? std::memcmp(line + p, word, size_t(wordLength)) == 0
                                              : EqualFoldingAscii(line + p, word, wordLength);
      if (equal &&
          (!(mode & fmWholeWord) || (IsWordBoundary(line, p - 1, n) && IsWordBoundary(line, p + wordLength, n))))
        return p;
    }
    p += doubleByte ? 2 : 1;
    // Stops once fewer than wordLength bytes remain: with n 10 and wordLength 4, the last start
    // tried is 6.
    if (n - p < wordLength) return -1;
  }
  return -1;
}

TSearchWordError CheckSearchWord(const std::string& word) {
  if (word.empty()) return swEmpty;
  if (word.size() > size_t(kSearchWordMax)) return swTooLong;
  return swOk;
}

const char* SearchWordMessage(TSearchWordError error, bool english) {
  if (error != swTooLong) return "";
  return english ? "The search word cannot be longer than 1023 bytes." : "찾을 단어는 1023바이트보다 길 수 없습니다.";
}

TFindMatch FindInDocument(const TLumDocument& document, const std::string& word, int mode, bool down, int prevTopLine) {
  TFindMatch match;
  if (!document.Buffer() || document.LineCount == 0 || CheckSearchWord(word) != swOk) return match;
  std::string searchWord = word;
  auto* bytes = reinterpret_cast<unsigned char*>(searchWord.data());
  // The conversion works in place on the copy, so the caller's word stays in KS.
  if (document.HanCode == 1) ConvertHanCode(0, 1, bytes);
  // The length runs to the first zero byte, so a word with an embedded zero is matched only up to
  // it.
  const int length = int(std::strlen(searchWord.c_str()));
  if (length == 0) return match;
  const int step = down ? 1 : -1;
  // Starts one line beside prevTopLine, clamped into the document: going down from 9 starts at 10,
  // and going down from the last line starts again at the last line itself.
  const int first = std::clamp(prevTopLine + step, 0, document.LineCount - 1);
  for (int line = first; line >= 0 && line < document.LineCount; line += step) {
    const int offset = FindInLine(bytes, length, document.LinePtr(line), document.GetTextLen(line), mode);
    if (offset >= 0) return {line, offset, length};
  }
  return match;
}

void SelectMatch(TLumDocument& document, const TFindMatch& match) {
  if (match.Line < 0 || match.Line >= document.LineCount) return;
  document.BlockStart = document.LineStart[size_t(match.Line)] + match.Offset;
  document.BlockEnd = document.BlockStart + match.Length;
  document.GetBlockPos();
}

int GotoLineTarget(const std::string& typed, int lineCount) {
  // ReadNumber's result is clamped to 1..lineCount and made zero-based: "500" in a 120-line
  // document gives 119, and an empty document still gives 0.
  return std::clamp(ReadNumber(typed.c_str()), 1, std::max(lineCount, 1)) - 1;
}

}  // namespace lumora
