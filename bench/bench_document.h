// The 100 MiB KS document the load benchmarks share: Hangul prose lines (KS syllables,
// blanks, punctuation, CR LF), made once and kept in /tmp between runs.
#pragma once
#include <cstdio>
#include <random>
#include <string>

namespace lumora_bench {

constexpr size_t kDocumentBytes = size_t(100) << 20;

inline const std::string& DocumentPath() {
  static const std::string path = [] {
    const std::string name = "/tmp/lumora-bench-100mb.txt";
    if (FILE* existing = std::fopen(name.c_str(), "rb")) {
      std::fseek(existing, 0, SEEK_END);
      const long size = std::ftell(existing);
      std::fclose(existing);
      if (size_t(size) >= kDocumentBytes) return name;
    }
    std::mt19937 random(7);
    std::string text;
    text.reserve(kDocumentBytes + 200);
    while (text.size() < kDocumentBytes) {
      const int words = 6 + int(random() % 10);
      for (int w = 0; w < words; ++w) {
        const int syllables = 1 + int(random() % 4);
        for (int s = 0; s < syllables; ++s) {
          text += char(0xB0 + random() % 0x19);
          text += char(0xA1 + random() % 0x5E);
        }
        text += w + 1 < words ? ' ' : '.';
      }
      text += "\r\n";
    }
    FILE* file = std::fopen(name.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return name;
  }();
  return path;
}

}  // namespace lumora_bench
