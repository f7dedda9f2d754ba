// The manifest the update server publishes beside the program file and the publisher signs:
// it binds a version to the bytes of one file, so that a valid signature cannot carry another
// (older) build than the one announced. UTF-8 text, one entry a line ending in LF or CR LF:
//   Version=Lumora 2.48
//   SHA256=<the file's SHA-256, 64 hex digits>
// Windowless, so the fuzz build can take it.
#pragma once
#include <optional>
#include <string>

namespace lumora {

struct TUpdateManifest {
  std::string Version;
  std::string Sha256;  // the 32 bytes of the digest
};

// Both entries, each once, the version not empty; lines of other names are passed over (room
// for later entries) and empty lines too. Nothing when a line has no "=" or an entry is
// missing, repeated or malformed.
std::optional<TUpdateManifest> ParseUpdateManifest(const std::string& text);

}  // namespace lumora
