// TLumExec: the instance link, a named per-user shared block of 1024 bytes. While an
// instance runs it holds that instance's process id as decimal text; during a hand-over it
// holds the path that a second start wants opened.
#pragma once
#include <string>

namespace lumora {

class TLumExec {
 public:
  static constexpr int kBlockSize = 1024;

  explicit TLumExec(const std::string& name);
  ~TLumExec();
  TLumExec(const TLumExec&) = delete;
  TLumExec& operator=(const TLumExec&) = delete;

  // Creates or opens the block and returns the number it holds, or 0 when it cannot be
  // opened, holds no number, or names a process that no longer runs (a block left by a dead
  // instance belongs to nobody).
  int Open();
  void Close();

  // Copies the block's string (at most 1023 bytes and the NUL) into buffer, which holds at
  // least kBlockSize bytes; false (and an empty buffer) when the block is not open.
  bool ReadText(char* buffer) const;
  // Copies text and its NUL to the block; a longer text is cut to 1023 bytes.
  bool WriteText(const std::string& text);
  // The first 255 characters of the text read with the atol rule.
  int ReadNumber() const;
  bool WriteNumber(int number);

  int PeerNumber() const { return peerNumber_; }

 private:
  std::string name_;
  unsigned char* block_ = nullptr;  // the mapping; null while closed
  int peerNumber_ = 0;
};

// The system name of the block: per user, so each user has an instance of their own.
std::string SharedBlockName(const std::string& name);

// The process id this instance publishes in the block.
int OwnInstanceNumber();

}  // namespace lumora
