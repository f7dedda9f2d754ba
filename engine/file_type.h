// What kind of file is about to be loaded, and the foreign formats that are turned into text
// first: HWP and capture files through the external converter, IMPlay songs here.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/atomic_file.h"

namespace lumora {

// File kinds as the loader sees them, decided by the extension.
enum TFileKind : int { fkText = 1, fkHtml = 2, fkDescription = 3 };
int FileKindOfName(const std::string& name);

// Signature of a file's first bytes: 0 none, 1 HWP, 2 Galmuri capture, 3 IMPlay song.
int SignatureKind(const unsigned char* head, size_t size);

// IMPlay song bytes to text lines ending in CR LF. False when the header's counts run past
// the end of the data.
bool ConvertIMPlayText(const unsigned char* data, size_t size, std::string& text);

constexpr const char* kConverterName = "Hwp2Txt.Pif";
constexpr int kConverterTimeoutMs = 30000;

// Runs the external converter (no shell) from `input` to `output` and waits until the output
// stops growing; the converter is ended afterwards. False when it is missing, never writes
// its output, or overruns `timeoutMs`.
bool RunExternalConverter(const std::string& converterPath, const std::string& input, const std::string& output,
                          int timeoutMs);

// The result of CheckFileType: the open file to read, its kind, and the private temporary
// folder of a converted file (removed with this object).
class TCheckedFile {
 public:
  ~TCheckedFile();
  TCheckedFile(const TCheckedFile&) = delete;
  TCheckedFile& operator=(const TCheckedFile&) = delete;

  FILE* File = nullptr;
  int Kind = fkText;
  std::string TempFileName;  // the converted text, empty for a file read as it is

 private:
  friend std::unique_ptr<TCheckedFile> CheckFileType(const std::string&, bool, int);
  TCheckedFile() = default;
  std::string tempFolder_;
  // The folder and its files go on a signal, too.
  std::vector<std::unique_ptr<TSignalCleanup>> signalCleanups_;
};

// Decides the kind of a file and converts a foreign one; null when it cannot be opened or
// converted, with errno telling why: EISDIR for a folder, EINVAL for anything else that is
// no regular file (a FIFO or a device, refused without waiting for it), 0 when the
// converter failed. The file is opened once.
std::unique_ptr<TCheckedFile> CheckFileType(const std::string& fileName, bool autoDetectHwp,
                                            int converterTimeoutMs = kConverterTimeoutMs);

}  // namespace lumora
