// Finding a word in a document line by line, and the arithmetic of going to a line.
#pragma once
#include <string>

namespace lumora {

class TLumDocument;

constexpr int kSearchWordMax = 1023;  // bytes of the word as matched (SearchWord)

// Search mode bits.
enum TFindMode : int { fmMatchCase = 1, fmWholeWord = 2 };

// True when position p of the text (n bytes) is a separator: outside the text, or a byte
// that is neither part of a double-byte character nor an ASCII letter or digit.
bool IsWordBoundary(const unsigned char* text, int p, int n);

// Offset of the first match of the word in the line (n bytes), or -1. Candidates are the
// character starts of the word's class, so a Hangul word is never tried at a trail byte and
// an ASCII word never inside a double-byte character. An empty word is never found.
int FindInLine(const unsigned char* word, int wordLength, const unsigned char* line, int n, int mode);

// Why a word cannot be searched for (the window shows the message).
enum TSearchWordError : int { swOk, swEmpty, swTooLong };
TSearchWordError CheckSearchWord(const std::string& word);
// The Korean (UTF-8) or English message of swTooLong; empty otherwise.
const char* SearchWordMessage(TSearchWordError error, bool english);

struct TFindMatch {
  int Line = -1;   // display line of the match, -1 when none
  int Offset = 0;  // byte offset of the match in the line
  int Length = 0;  // bytes of the matched word (in the document's code)
};

// Searches from the line beside prevTopLine (below when down, else above) to the end or
// the start of the document, without wrapping. The word is typed in KS and converted for
// a Johab document. No match, an empty word or one longer than kSearchWordMax gives Line -1.
TFindMatch FindInDocument(const TLumDocument& document, const std::string& word, int mode, bool down, int prevTopLine);

// Marks the match as the document's block (BlockStart, BlockEnd and the derived lines).
void SelectMatch(TLumDocument& document, const TFindMatch& match);

// The line (from 0) that "go to line" moves to for the typed text: its leading number read
// as atol does, limited to 1 .. lineCount.
int GotoLineTarget(const std::string& typed, int lineCount);

}  // namespace lumora
