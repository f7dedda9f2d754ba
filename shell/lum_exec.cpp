#include "shell/lum_exec.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace lumora {
namespace {

// Whether number names another process that runs. Only a positive number is a process id
// (kill with zero or a negative number would address process groups).
bool OtherProcessRuns(int number) {
  return number > 0 && number != OwnInstanceNumber() && kill(number, 0) == 0;
}

// Opens the block and makes sure it belongs to this user alone; -1 when it cannot.
int OpenBlockFile(const std::string& systemName) {
  const int fd = shm_open(systemName.c_str(), O_RDWR | O_CREAT, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || info.st_uid != geteuid() || fchmod(fd, 0600) != 0 ||
      (info.st_size < TLumExec::kBlockSize && ftruncate(fd, TLumExec::kBlockSize) != 0)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string SharedBlockName(const std::string& name) {
  return "/" + name + "-" + std::to_string(geteuid());
}

int OwnInstanceNumber() { return int(getpid()); }

TLumExec::TLumExec(const std::string& name) : name_(name) {}

TLumExec::~TLumExec() { Close(); }

void TLumExec::Close() {
  if (!block_) return;
  munmap(block_, kBlockSize);
  block_ = nullptr;
}

int TLumExec::Open() {
  Close();
  peerNumber_ = 0;
  const int fd = OpenBlockFile(SharedBlockName(name_));
  if (fd < 0) return 0;
  void* mapping = mmap(nullptr, kBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);  // the mapping keeps the block
  if (mapping == MAP_FAILED) return 0;
  block_ = static_cast<unsigned char*>(mapping);
  const int number = ReadNumber();
  if (OtherProcessRuns(number)) peerNumber_ = number;
  return peerNumber_;
}

bool TLumExec::ReadText(char* buffer) const {
  buffer[0] = '\0';
  if (!block_) return false;
  const char* text = reinterpret_cast<const char*>(block_);
  const size_t length = strnlen(text, kBlockSize - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return true;
}

bool TLumExec::WriteText(const std::string& text) {
  if (!block_) return false;
  const size_t length = std::min(text.size(), size_t(kBlockSize - 1));
  std::memcpy(block_, text.data(), length);
  block_[length] = '\0';
  return true;
}

int TLumExec::ReadNumber() const {
  char text[kBlockSize];
  ReadText(text);
  char head[256] = {};
  std::memcpy(head, text, strnlen(text, 255));
  const long number = std::strtol(head, nullptr, 10);  // the atol rule, without overflow
  return int(std::max<long>(INT_MIN, std::min<long>(INT_MAX, number)));
}

bool TLumExec::WriteNumber(int number) { return WriteText(std::to_string(number)); }

}  // namespace lumora
