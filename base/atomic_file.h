// Every file the program writes goes to a temporary file beside it that is then renamed over
// it, so a crash, a signal or a full disk never leaves half a file. What cannot be replaced
// by a rename — a character device, a FIFO, standard output — is written in place.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace lumora {

// Replaces (or creates) `path` with the bytes; keeps the old file's permissions (and, for
// root, its owner). A symbolic link stays: the file it leads to is replaced. A character
// device or a FIFO is written in place, and so are the names of open descriptors
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), through the descriptor itself;
// a regular file behind such a descriptor is cut back to where the writing began when it
// fails. False with errno set when anything fails; the old file is then untouched. A block
// device, a socket or a folder is never written (ENOTSUP, EISDIR).
bool WriteFileAtomically(const std::string& path, const char* data, size_t size);

// The same for content made while it is written: `content` hands its bytes piece by piece to
// the write it is given and returns false when that does (or when it fails itself), which
// fails the whole write as above. A long text needs no copy of all of it in memory.
using TWritePiece = std::function<bool(const char* data, size_t size)>;
using TFileContent = std::function<bool(const TWritePiece& write)>;
bool WriteFileAtomically(const std::string& path, const TFileContent& content);

// The same for the program's own files: only a regular file (or a new one, made with
// `newMode`) is replaced; a FIFO, a device or a descriptor's name in its place is refused
// (ENOTSUP), so that nothing waits on it or writes into it, and so is a file larger than
// ReadOwnFile takes (EFBIG), which was not read and must not be lost.
bool WriteOwnFile(const std::string& path, const char* data, size_t size, mode_t newMode = 0644);

// Appends to `path` through the same replace: the old content followed by the bytes.
bool AppendFileAtomically(const std::string& path, const char* data, size_t size);

// The name of the temporary file that a write of `path` uses: a short name in the same
// folder, so that a long file name still leaves room for it. mkstemp fills the X's.
std::string TempNameBeside(const std::string& path);

// Removes the temporary files that writes into `folder` left behind when their process died
// (kill -9, a power cut). A writer holds a lock on its temporary file until it is renamed, so
// only files nobody holds are removed; returns how many.
int RemoveStaleTempFiles(const std::string& folder);

// SIGINT, SIGTERM, SIGHUP and SIGPIPE first remove the temporary files and folders that are
// registered at that moment, then end the program as the signal does. A signal that the
// program inherited as ignored stays ignored. For the commands; installed once.
void RemoveTempFilesOnSignals();

// Holds back SIGINT, SIGTERM, SIGHUP and SIGPIPE in this thread while it lives: a temporary
// file is made and registered in between, so that no signal falls between the two.
class TSignalsHeld {
 public:
  TSignalsHeld();
  ~TSignalsHeld();
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;

 private:
  unsigned char saved_[128];  // the thread's signal mask before (a sigset_t)
};

// While it lives, a temporary file (or an empty folder) that a signal removes.
class TSignalCleanup {
 public:
  explicit TSignalCleanup(const std::string& path, bool folder = false);
  ~TSignalCleanup();
  TSignalCleanup(const TSignalCleanup&) = delete;
  TSignalCleanup& operator=(const TSignalCleanup&) = delete;

 private:
  int slot_ = -1;
};

}  // namespace lumora
