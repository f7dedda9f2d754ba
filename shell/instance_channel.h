// The wake-up that a second start sends to the running instance after writing its path into
// the instance link: a per-user local socket that carries nothing but the connection itself.
#pragma once
#include <QObject>
#include <string>

class QLocalServer;

namespace lumora {

// The socket's path: in the user's runtime folder ($XDG_RUNTIME_DIR), else in the temporary
// folder, named after `name` and the user id.
std::string InstanceSocketPath(const std::string& name);

// Connects to the running instance's socket and closes again (the second start needs no
// window system for it). False when nobody of this user listens there.
bool NotifyInstance(const std::string& socketPath);

// The running instance's end: every connection becomes one Wakeup.
class TInstanceListener : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceListener(QObject* parent = nullptr);
  ~TInstanceListener() override;

  // Listens on the socket, readable and writable by this user only. A socket file left by a
  // dead instance is replaced.
  bool Listen(const std::string& socketPath);
  void Close();

 signals:
  void Wakeup();

 private:
  void AcceptConnections();

  QLocalServer* server_;
};

}  // namespace lumora
