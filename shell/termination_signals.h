// SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl+C in the starting terminal) delivered as
// a Qt signal on the UI thread: the handler only writes a byte to a pipe, whose reading end a
// socket notifier watches. A signal ignored at start (nohup, a background job) stays ignored.
#pragma once
#include <QObject>

class QSocketNotifier;

namespace lumora {

class TTerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; there is one such object per process.
  explicit TTerminationSignals(QObject* parent = nullptr);
  ~TTerminationSignals() override;

 signals:
  void Received(int signalNumber);

 private:
  void ReadPipe();
  QSocketNotifier* notifier_ = nullptr;
  unsigned caught_ = 0;  // bit i: the handler of the i-th signal is installed
};

}  // namespace lumora
