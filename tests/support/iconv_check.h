// glibc iconv, the independent source the generated code tables are checked against.
#pragma once
#include <iconv.h>

#include <string>

namespace lumora_test {

class TIconv {
 public:
  TIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TIconv() {
    if (ok()) iconv_close(cd_);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The converted bytes, or "" when iconv cannot convert the whole input.
  std::string Convert(const std::string& input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in = input, out(4 * input.size() + 8, '\0');
    char* inPtr = &in[0];
    char* outPtr = &out[0];
    size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return "";
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

// A code, first byte high, as its two bytes.
inline std::string PairBytes(unsigned code) { return {char(code >> 8), char(code & 0xFF)}; }

// Two bytes as one code, or 0 when the bytes are not exactly one pair.
inline unsigned PairCodeOf(const std::string& bytes) {
  if (bytes.size() != 2) return 0;
  return unsigned(static_cast<unsigned char>(bytes[0])) << 8 | static_cast<unsigned char>(bytes[1]);
}

// One UTF-16 unit as little-endian bytes, and back (0 when not exactly one unit).
inline std::string Utf16Le(char16_t ch) { return {char(ch & 0xFF), char(ch >> 8)}; }
inline char16_t Utf16UnitOf(const std::string& bytes) {
  if (bytes.size() != 2) return 0;
  return char16_t(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
}

}  // namespace lumora_test
