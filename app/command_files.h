// The files of the windowless commands as Unix tools have them: "-" for standard input and
// output, pipes and other streams read to their end, and every error naming the file and the
// reason after the program's own message.
#pragma once
#include <memory>
#include <string>

#include "base/atomic_file.h"
#include "base/command_messages.h"

namespace lumora {

// "MESSAGE NAME: REASON" on standard error, in the user's language; without a reason
// "MESSAGE NAME".
void ReportFileError(const TTextPair& message, const std::string& name, const std::string& reason);

// How messages name a file: quoted (QuotedName); "-" is "standard input" or "standard output".
std::string ShownInputName(const std::string& name);
std::string ShownOutputName(const std::string& name);

// The path an output name is written to: "-" is standard output (written in place).
std::string OutputPath(const std::string& name);

// An input file as a command reads it. A regular file is read where it is. "-" is standard
// input; it and anything else that is no regular file (a pipe, a FIFO, a terminal, a
// character device) is read once to its end — a FIFO waits for its writer, as with cat —
// into a private temporary file that the command reads instead, kept under the input's own
// name so that its extension still decides the kind. The copy stops early where the first
// bytes already make a binary file, and at the longest text a document holds; it is
// removed with this object and on SIGINT, SIGTERM, SIGHUP and SIGPIPE.
class TCommandInput {
 public:
  TCommandInput() = default;
  ~TCommandInput();
  TCommandInput(const TCommandInput&) = delete;
  TCommandInput& operator=(const TCommandInput&) = delete;

  // False, with the message written, when the input cannot be opened or read.
  bool Open(const std::string& name);
  // What the command reads.
  const std::string& Path() const { return path_; }
  // How messages name it.
  const std::string& Shown() const { return shown_; }

 private:
  bool Copy(int fd, const std::string& name);

  std::string path_, shown_, folder_, copy_;
  std::unique_ptr<TSignalCleanup> folderCleanup_, copyCleanup_;
};

// Standard output around a command. Finish: when not every byte arrived, the message (with
// the reason of the failed write) and exit status 1, and a regular file behind standard
// output is cut back to where it stood when the command began, so that no partial output
// is left; else `status`. errno is cleared at the start so that the reason is the write's.
class TStandardOutput {
 public:
  TStandardOutput();
  int Finish(int status);

 private:
  long long start_ = -1;  // the regular file's offset, -1 for anything else
};

}  // namespace lumora
