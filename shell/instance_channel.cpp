#include "shell/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace lumora {

std::string InstanceSocketPath(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder = runtime && *runtime ? runtime : std::filesystem::temp_directory_path().string();
  return folder + "/" + name + "-" + std::to_string(geteuid());
}

bool NotifyInstance(const std::string& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  struct stat info {};
  // Only a socket of this user: in a shared temporary folder anyone could have made one.
  if (socketPath.size() >= sizeof(address.sun_path) || lstat(socketPath.c_str(), &info) != 0 ||
      !S_ISSOCK(info.st_mode) || info.st_uid != geteuid())
    return false;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return connected;
}

TInstanceListener::TInstanceListener(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &TInstanceListener::AcceptConnections);
}

TInstanceListener::~TInstanceListener() = default;

bool TInstanceListener::Listen(const std::string& socketPath) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(socketPath));
  if (server_->listen(path)) return true;
  if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
  // The caller owns the instance link, so whoever made this socket is gone.
  QLocalServer::removeServer(path);
  return server_->listen(path);
}

void TInstanceListener::Close() { server_->close(); }

void TInstanceListener::AcceptConnections() {
  while (QLocalSocket* connection = server_->nextPendingConnection()) {
    connection->abort();
    connection->deleteLater();
    emit Wakeup();
  }
}

}  // namespace lumora
