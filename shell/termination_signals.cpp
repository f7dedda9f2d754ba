/*
 * Turns SIGTERM, SIGHUP and SIGINT into the Received signal through a self-pipe: the handler
 * writes the signal number as one byte, and a socket notifier drains the read end on the object's
 * thread.
 */
#include "shell/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <iterator>

namespace lumora {
namespace {

// File-scope because the handler cannot reach the object; -1 means no pipe is open.
int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

void WriteSignalNumber(int signalNumber) {
  // Saved and restored so the interrupted code keeps its own errno.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // On a non-blocking pipe a full buffer drops the byte instead of blocking inside the handler.
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {
  // A second object while the pipe is open, or a failed pipe2, leaves notifier_ null and installs
  // nothing.
  if (pipeEnds[0] >= 0 || pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::ReadPipe);
  struct sigaction action {};
  action.sa_handler = WriteSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (unsigned i = 0; i < std::size(kSignals); ++i) {
    struct sigaction old {};
    if (sigaction(kSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    if (sigaction(kSignals[i], &action, nullptr) == 0) caught_ |= 1u << i;
  }
}

TTerminationSignals::~TTerminationSignals() {
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (unsigned i = 0; i < std::size(kSignals); ++i)
    if (caught_ & 1u << i) sigaction(kSignals[i], &action, nullptr);
  delete notifier_;
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void TTerminationSignals::ReadPipe() {
  unsigned char byte = 0;
  while (read(pipeEnds[0], &byte, 1) == 1) emit Received(byte);
}

}  // namespace lumora
