// "Font.ini" as arbitrary bytes: every kind's entries read (whatever the counts say), written
// back and read again the same; the same bytes as a freedesktop key file, edited and re-read.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/desktop_key_file.h"
#include "base/ini_file.h"
#include "options/font_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The path is made once per process: mkdtemp fills in the Xs, and every input then overwrites
  // the same file, so the runs never create more folders.
  static const std::string path = [] {
    char pattern[] = "/tmp/lumora-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/Font.ini";
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);

  lumora::TIniFile catalogue(path);
  // Kinds run from 1 to kFontKindCount inclusive. For each kind, no entry read may be empty, and
  // writing the entries and reading them again must give the same list, or the run aborts.
  for (int kind = 1; kind <= lumora::kFontKindCount; ++kind) {
    const std::vector<std::string> entries = lumora::ReadFontEntries(catalogue, kind);
    for (const std::string& entry : entries)
      if (entry.empty()) abort();
    lumora::WriteFontEntries(catalogue, kind, entries);
    if (lumora::ReadFontEntries(catalogue, kind) != entries) abort();
  }

  lumora::TDesktopKeyFile keys(bytes);
  const std::string value = keys.Get("Default Applications", "text/plain");
  std::vector<std::string> apps = lumora::SplitDesktopList(value);
  // The entry is put first whatever the value held. After the join and the split, it must still
  // come out first.
  apps.insert(apps.begin(), "Lumora.File.desktop");
  keys.Set("Default Applications", "text/plain", lumora::JoinDesktopList(apps));
  if (lumora::SplitDesktopList(keys.Get("Default Applications", "text/plain")).front() != "Lumora.File.desktop")
    abort();
  // After Remove, Get with a fallback must return that fallback, so the key is gone whatever the
  // input held.
  keys.Remove("Default Applications", "text/plain");
  if (keys.Get("Default Applications", "text/plain", "none") != "none") abort();
  return 0;
}
