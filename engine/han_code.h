// Code identifiers of a document or a line, shared by every part of the program.
#pragma once

namespace lumora {

enum THanCode : int {
  hcDetect = -1,  // as an argument: decide from the text
  hcKS = 0,       // KS X 1001 with the code page 949 extension
  hcJohab = 1,    // KSSM
  hcAscii = 2,    // every byte one character
  hcMix = 3,      // decided line by line
  hcShiftJis = 4,
};

constexpr int kHanCodeCount = 5;

// A target of saving and --convert besides the codes: UTF-8, the text as a window font
// shows it. Never a document's code.
constexpr int kTargetUtf8 = 5;

// Name of a code for the status bar and the command line; english selects the English name.
const char* HanCodeName(int code, bool english);

// A code as one 16-bit number, first byte high.
inline unsigned PairCode(unsigned char lead, unsigned char trail) { return (unsigned(lead) << 8) | trail; }

}  // namespace lumora
