// Real Korean prose (tests/data/prose) saved in KS and in Johab by glibc iconv, and made into
// a mixed document: even lines in KS, odd lines in Johab, LF line ends as in the corpus.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::test {

struct TMixedProse {
  std::string Name;                          // "ko-apt"
  std::vector<std::string> Utf8, Ks, Johab;  // the lines without their line ends
  std::string Mixed, AllKs, AllJohab;        // whole texts
};

inline std::vector<std::string> SplitLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
    lines.push_back(text.substr(start, lf - start));
  lines.push_back(text.substr(start));
  return lines;
}

// iconv's Johab takes 0x5C for the won sign and refuses a backslash: ASCII is passed as it
// is, only the runs of other characters go through iconv.
inline std::string ConvertKeepingAscii(lumora_test::TIconv& iconv, const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    size_t end = i;
    const bool ascii = static_cast<unsigned char>(utf8[i]) < 0x80;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) < 0x80) == ascii) ++end;
    out += ascii ? utf8.substr(i, end - i) : iconv.Convert(utf8.substr(i, end - i));
    i = end;
  }
  return out;
}

inline TMixedProse MakeMixedProse(const std::string& path) {
  lumora_test::TIconv toKs("CP949", "UTF-8"), toJohab("JOHAB", "UTF-8");
  TMixedProse prose;
  prose.Name = std::filesystem::path(path).stem().string();
  prose.Utf8 = SplitLf(ReadBytes(path));
  for (size_t i = 0; i < prose.Utf8.size(); ++i) {
    prose.Ks.push_back(ConvertKeepingAscii(toKs, prose.Utf8[i]));
    prose.Johab.push_back(ConvertKeepingAscii(toJohab, prose.Utf8[i]));
    const std::string end = i + 1 < prose.Utf8.size() ? "\n" : "";
    prose.Mixed += (i % 2 == 0 ? prose.Ks[i] : prose.Johab[i]) + end;
    prose.AllKs += prose.Ks[i] + end;
    prose.AllJohab += prose.Johab[i] + end;
  }
  return prose;
}

// Every Korean file of the corpus.
inline std::vector<TMixedProse> AllMixedProse() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LUMORA_TEST_DATA) + "/prose")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ko-", 0) == 0) paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<TMixedProse> all;
  for (const std::string& path : paths) all.push_back(MakeMixedProse(path));
  return all;
}

}  // namespace lumora::test
