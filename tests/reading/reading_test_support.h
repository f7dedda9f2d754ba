// Helpers of the reading tests: KS text (support/ks_text.h) and documents.
#pragma once
#include <stdlib.h>

#include <string>

#include "engine/lum_document.h"
#include "support/ks_text.h"

namespace lumora::test {

// A document holding the text (KS unless told otherwise), unwrapped at 256 columns.
inline void SetText(TLumDocument& document, const std::string& text, int code = 0) {
  document.ReplaceText(text, "memory.txt", code);
}

// Points the program home at a folder for the life of the object.
class ProgramHomeAt {
 public:
  explicit ProgramHomeAt(const std::string& folder) { setenv("LUMORA_HOME", folder.c_str(), 1); }
  ~ProgramHomeAt() { unsetenv("LUMORA_HOME"); }
};

}  // namespace lumora::test
