// "print.set": the print dialog's remembered choices, section "Option".
#pragma once
#include <string>

namespace lumora {

struct TPrintSettings {
  int Head = 1;            // print the head line
  int Tail = 1;            // print the tail line
  int TailType = 0;        // 1: the tail text, 0: the page number
  int FontSize = 2;        // size item 0..3 ("50", "75", "100", "150")
  std::string Left = "5";  // the margin fields' texts, unchecked
  std::string Top = "20";
  int Split = 1;       // columns - 1, 0..3
  int SplitLine = 1;   // separator lines between columns
  long FontColor = 0;  // a TColor value (0x00BBGGRR)
};

// Reads the file; every value missing, not a number or out of its range keeps the one in
// `current` (the dialog's controls as they stand).
TPrintSettings ReadPrintSettings(const std::string& fileName, const TPrintSettings& current);

// Writes every value; false when the file cannot be written.
bool WritePrintSettings(const std::string& fileName, const TPrintSettings& settings);

}  // namespace lumora
