/*
 * Parses the signed manifest into a version and a raw 32-byte digest. Lines are split at LF, with
 * one trailing CR dropped; names compare with case, and a value is everything after the first "=",
 * so it may contain "=" itself.
 */
#include "update/update_manifest.h"

namespace lumora {
namespace {

constexpr size_t kDigestBytes = 32;

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

std::optional<std::string> DigestFromHex(const std::string& hex) {
  if (hex.size() != 2 * kDigestBytes) return std::nullopt;
  std::string digest;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two hex digits make one byte: "a3" gives 10 * 16 + 3 = 163.
    digest += char(high * 16 + low);
  }
  return digest;
}

}  // namespace

std::optional<TUpdateManifest> ParseUpdateManifest(const std::string& text) {
  std::optional<std::string> version, digest;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "Version") {
      if (version || value.empty()) return std::nullopt;
      version = value;
    } else if (name == "SHA256") {
      if (digest) return std::nullopt;
      digest = DigestFromHex(value);
      if (!digest) return std::nullopt;
    }
  }
  if (!version || !digest) return std::nullopt;
  return TUpdateManifest{*version, *digest};
}

}  // namespace lumora
