// Preparing one line copy for display: its code, Shift-JIS through the kanji table, Hanja
// and kana as Hangul, and the code the font wants.
#pragma once
#include <string>

namespace lumora {

enum TFontType : int { ftTrueType, ftBitmap16, ftBitmap24 };

struct TDisplayOptions {
  int FontType = ftTrueType;
  bool HanjaMode = false;
  bool JapanMode = false;
  bool JisFileExist = false;  // Shift-JIS detection for lines of Mix documents
};

// Converts the NUL-terminated line copy in place. Returns the code the text was prepared
// from (0, 1 or 2; a Shift-JIS line gives 0) and sets outCode to the line's own code (4 for
// Shift-JIS). A window font gets KS text, a bitmap font Johab text. Adds to *unkept the
// characters that became markers ("##" of the kanji table, blanks for a code without
// counterpart).
int GetStrHanCode(unsigned char* text, int length, int documentCode, const TDisplayOptions& options, int& outCode,
                  int* unkept = nullptr);

// A line of a document as a window font shows it, in UTF-8 into dest (which holds at least
// 3 * length bytes; the NUL-terminated line copy is prepared in place); returns the end.
// Adds to *unkept the characters shown as markers, U+FFFD for a code without character
// included.
char* DisplayLineToUtf8(unsigned char* text, int length, int documentCode, const TDisplayOptions& options, char* dest,
                        int* unkept = nullptr);

// Appends the UTF-8 form of a prepared KS line. The kept kanji of a Shift-JIS line are shown
// as themselves; codes without a character become U+FFFD, so every pair keeps its cell.
void AppendKsLineAsUtf8(std::string& out, const unsigned char* text, int length, bool shiftJisLine);
// The same into dest, which holds at least 3 * length bytes; returns the end.
char* KsLineToUtf8(const unsigned char* text, int length, bool shiftJisLine, char* dest);

// Appends the UTF-8 form of a line of an ASCII document: every byte is one character, the
// upper half as the DOS code page 437 that description files are drawn in.
void AppendSingleByteLineAsUtf8(std::string& out, const unsigned char* text, int length);
char* SingleByteLineToUtf8(const unsigned char* text, int length, char* dest);

}  // namespace lumora
