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
};

// In this order: a byte-order mark; a NUL among the first 1,024 bytes makes the file UTF-16
// when the NULs say so beyond doubt, else binary (unless readBinary); an HTML page's own
// charset; a valid UTF-8 sample (the first 102,400 bytes) with multibyte characters, except
// in a description file, which is single-byte by rule. `cut`: the text was cut short of the
// file. Else the file is legacy text for detection.
TDocumentForm DecideDocumentForm(const unsigned char* text, size_t length, bool cut, int fileKind, bool readBinary);

}  // namespace lumora
