// Reading the files of the caption component.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

// A caption or list file larger than this is refused rather than read whole: a SAMI file of
// as many captions as the list can hold is a few megabytes.
constexpr size_t kMaxCaptionFileBytes = size_t(64) << 20;

// True when the path names an existing file (not a folder) none of whose first bytes, up to
// 2,047, is 0, or that is UTF-16. A file that exists but cannot be read counts as text:
// reading it fails later.
bool IsTextFile(const std::string& path);

// The whole file; false when it cannot be read or is larger than kMaxCaptionFileBytes.
bool ReadCaptionFile(const std::string& path, std::string& bytes);

}  // namespace lumora
