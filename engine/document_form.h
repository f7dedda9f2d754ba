// What form a file's bytes are in before they become a document: a legacy code to detect,
// UTF-8 or UTF-16 to convert, or a binary file to refuse.
#pragma once
#include <cstddef>

namespace lumora {

struct TDocumentForm {
  bool Binary = false;
  int Encoding = 0;       // TTextEncoding
  int BomBytes = 0;       // the byte-order mark to skip
  int DeclaredCode = -1;  // the legacy code an HTML page names for itself, or -1
  // The page names a charset its bytes plainly are not (UTF-8 that is no valid UTF-8 but
  // valid KS, or EUC-KR that is valid UTF-8 with Hangul): the bytes decided instead.
  bool CharsetOverruled = false;
};

// Where the bytes that decide a code begin: 0, or when the first 102,400 bytes are plain
// ASCII (which fits every code) the first byte above it, or the length when there is none.
size_t DecidingWindowStart(const unsigned char* text, size_t length);

// In this order: a byte-order mark; a NUL among the first 1,024 bytes makes the file UTF-16
// when the NULs say so beyond doubt, else binary (unless readBinary); an HTML page's own
// charset, unless its bytes plainly contradict it; a valid UTF-8 sample (102,400 bytes from DecidingWindowStart) with multibyte characters, except
// in a description file, which is single-byte by rule. `cut`: the text was cut short of the
// file. Else the file is legacy text for detection.
TDocumentForm DecideDocumentForm(const unsigned char* text, size_t length, bool cut, int fileKind, bool readBinary);

}  // namespace lumora
