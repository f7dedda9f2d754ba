// TLumCaption: timed captions (subtitles) as a list of (time, text) pairs, read from a SAMI
// caption file or a plain text file, edited, and written back as SAMI from three templates.
// Caption texts are KS bytes: a KS file's own, or what a UTF-8 or UTF-16 file holds converted
// to KS (the file keeps its form on save). Messages handed to events are UTF-8.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "caption/tarn_hash.h"

namespace lumora {

enum TLumCaptionType : int { ectCaption, ectText };

class TLumCaption {
 public:
  static constexpr int kInitialCapacity = 10240;
  static constexpr int kReadSpareCapacity = 20480;  // room left for edits after Open
  static constexpr int kMaxCapacity = 32767;

  using TAddEvent = std::function<void(TLumCaption& sender, const std::string& message, std::string& time,
                                       std::string& caption, bool& mayChange)>;
  using TEditEvent = std::function<void(TLumCaption& sender, const std::string& message, std::string& oldTime,
                                        std::string& newTime, std::string& caption, bool& mayChange)>;
  using TDeleteEvent = std::function<void(TLumCaption& sender, const std::string& message, bool& mayDelete)>;
  using TTextEvent = std::function<void(TLumCaption& sender, const std::string& text)>;
  using TChangeableTextEvent = std::function<void(TLumCaption& sender, std::string& text)>;
  using TProgressEvent = std::function<void(TLumCaption& sender, int current, int count)>;
  using TChangeEvent = std::function<void(TLumCaption& sender, int time, const std::string& caption)>;

  TLumCaption() = default;
  TLumCaption(const TLumCaption&) = delete;
  TLumCaption& operator=(const TLumCaption&) = delete;

  // The templates of Save: head, body once per caption ("($sync)" and "($text)" replaced),
  // tail.
  std::vector<std::string> CaptionHead{"<SAMI>", "<BODY>"};
  std::vector<std::string> CaptionBody{"<SYNC START=($sync)><P CLASS=ORVA_KRCC>($text)"};
  std::vector<std::string> CaptionTail{"</BODY>", "</SAMI>"};
  uint16_t AddStep = 1000;  // time between the lines of a plain text file

  TLumCaptionType CaptionType() const { return captionType_; }
  const std::string& OpenedFile() const { return openedFile_; }
  const TTarnHash& Captions() const { return captions_; }
  bool Reading() const { return reading_; }
  // The form of the last file read (TTextEncoding; teLegacy for KS bytes) and whether it
  // began with a byte-order mark: Save writes the captions back in it.
  int FileEncoding() const { return fileEncoding_; }
  bool FileMark() const { return fileMark_; }

  TAddEvent OnAdd;                  // Add outside Open, before storing
  TEditEvent OnEdit;                // Edit onto a time that holds a caption
  TDeleteEvent OnDelete;            // Delete of a time that holds a caption
  TTextEvent OnReadInfo;            // Open: the file's comment block
  TProgressEvent OnReadBegin;       // Open: (0, lines) before the first line
  TProgressEvent OnRead;            // Open: (line from 1, lines) every 100 lines
  TProgressEvent OnReadEnd;         // Open: (0, lines) at the end
  TChangeableTextEvent OnSaveHead;  // Save: the head text
  TTextEvent OnSaveBody;            // Save: each caption's body text
  TChangeableTextEvent OnSaveTail;  // Save: the tail text
  TChangeEvent OnChange;            // Open: each caption stored
  TTextEvent OnErrorOpen;           // Open: the file exists but cannot be read

  // 0 for a missing file or one that looks binary (nothing fires); 1 otherwise, also when
  // the file cannot be read (OnErrorOpen tells it).
  int Open(const std::string& path);
  // Fills the list from the bytes of a caption or text file, as Open does once it has read
  // the file: UTF-8 and UTF-16 (as the viewer tells them) are read into KS.
  void OpenText(std::string bytes);
  // Writes SaveText to the path, in the form of the file last read; a write error is
  // swallowed. Returns 1.
  int Save(const std::string& path);
  // The SAMI file of the captions in KS, lines ended by CR LF.
  std::string SaveText();
  void Clear() { captions_.Clear(); }

  static std::string GetSyncWidth(const std::string& time);
  static std::string GetSyncWidth(int time) { return GetSyncWidth(std::to_string(time)); }

  // A time text that is not a number (or outside the 32-bit range) is refused with 0.
  int Add(const std::string& time, const std::string& caption);
  int Add(int time, const std::string& caption) { return Add(std::to_string(time), caption); }
  // Moves the caption at the old time to the new one.
  int Edit(const std::string& oldTime, const std::string& newTime, const std::string& caption);
  int Edit(int oldTime, int newTime, const std::string& caption) {
    return Edit(std::to_string(oldTime), std::to_string(newTime), caption);
  }
  // 1, or 0 when OnDelete refuses.
  int Delete(const std::string& time);
  int Delete(int time) { return Delete(std::to_string(time)); }
  int IndexOf(const std::string& time) const;
  int IndexOf(int time) const { return IndexOf(std::to_string(time)); }
  std::string Get(const std::string& time) const;
  std::string Get(int time) const { return Get(std::to_string(time)); }

  // CR removed, LF as "<BR>".
  static std::string EncodeCaption(const std::string& text);
  // CR and LF removed, "<BR>" and "<P>" as LF.
  static std::string DecodeCaption(const std::string& text);

  // Removes the markup of every caption; its line breaks stay as "<BR>".
  void TagStrip();
  // Adds the other list's captions after this list's last one.
  int AppendList(const TTarnHash& other);
  int AppendList(const TLumCaption& other) { return AppendList(other.captions_); }
  // Puts the other list's captions after the caption at the time, moving every later
  // caption behind them.
  int InsertList(const std::string& time, const TTarnHash& other);
  int InsertList(int time, const TTarnHash& other) { return InsertList(std::to_string(time), other); }
  int InsertList(const std::string& time, const TLumCaption& other) { return InsertList(time, other.captions_); }
  int InsertList(int time, const TLumCaption& other) { return InsertList(std::to_string(time), other.captions_); }

 private:
  // Add; on success `key` receives the key the caption was stored under.
  int AddCaption(const std::string& time, std::string caption, std::string& key);

  TLumCaptionType captionType_ = ectCaption;
  std::string openedFile_;
  TTarnHash captions_{kInitialCapacity};
  bool reading_ = false;
  int fileEncoding_ = 0;
  bool fileMark_ = false;
};

}  // namespace lumora
