// Deciding the code of a document or of one line, and classifying bytes of a pair.
#pragma once

namespace lumora {

class TKanjiTable;

// Code of a text: whole-document mode gives 0, 1, 3 or 4; line mode 0 or 1, or 4 while the
// Shift-JIS check is on. The check is on when `shiftJisCheck` names the kanji table; the
// caller passes it only where the check belongs (document load, lines of a Mix document).
// A negative length means: measure up to the NUL.
int DetectHanCode(const unsigned char* text, int length, bool wholeDocument,
                  const TKanjiTable* shiftJisCheck = nullptr);

// 0 single byte, 1 first byte of a pair, 2 second byte, -1 outside 0 .. length - 1.
int CheckByteCode(const unsigned char* text, int index, int length);

}  // namespace lumora
