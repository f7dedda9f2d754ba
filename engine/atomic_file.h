// Every file the program writes goes to a temporary file beside it that is then renamed over
// it, so a crash or a full disk never leaves half a file.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

// Replaces (or creates) `path` with the bytes; keeps the old file's permissions. False when
// anything fails, and then the old file is untouched.
bool WriteFileAtomically(const std::string& path, const char* data, size_t size);

// Appends to `path` through the same replace: the old content followed by the bytes.
bool AppendFileAtomically(const std::string& path, const char* data, size_t size);

}  // namespace lumora
