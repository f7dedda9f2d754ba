// The running instance's end of the instance link: it takes the paths that later starts
// hand over, one message per connection, and answers each once it has it.
#pragma once
#include <QByteArray>
#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace lumora {

class TInstanceListener : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceListener(QObject* parent = nullptr);
  ~TInstanceListener() override;

  // Takes over a listening socket (TLumExec::Listen); false for -1.
  bool Listen(int descriptor);
  bool IsListening() const;
  void Close();

 signals:
  // A later start's path as its bytes (empty: only bring the window forward). The start is
  // told that its path was taken when the connected slots return.
  void HandOver(const QByteArray& path);

 private:
  void AcceptConnections();
  void ReadMessage(QLocalSocket* connection);

  QLocalServer* server_;
};

}  // namespace lumora
