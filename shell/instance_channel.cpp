/*
 * Receives paths handed over by other starts of the program on a listening socket given as a
 * descriptor. Each connection from the same user may send one message: a four-byte length, most
 * significant byte first, followed by that many path bytes. The path is emitted through HandOver,
 * one kAccepted byte is written back, and the connection is closed.
 */
#include "shell/instance_channel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>

#include "shell/lum_exec.h"

namespace lumora {

TInstanceListener::TInstanceListener(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  connect(server_, &QLocalServer::newConnection, this, &TInstanceListener::AcceptConnections);
}

TInstanceListener::~TInstanceListener() = default;

// A negative descriptor is refused without calling the server.
bool TInstanceListener::Listen(int descriptor) { return descriptor >= 0 && server_->listen(descriptor); }

bool TInstanceListener::IsListening() const { return server_->isListening(); }

void TInstanceListener::Close() { server_->close(); }

void TInstanceListener::AcceptConnections() {
  while (QLocalSocket* connection = server_->nextPendingConnection()) {
    // A connection for which PeerIsThisUser fails is dropped before any of its data is read.
    if (!PeerIsThisUser(int(connection->socketDescriptor()))) {
      connection->abort();
      connection->deleteLater();
      continue;
    }
    connect(connection, &QLocalSocket::readyRead, this, [this, connection] { ReadMessage(connection); });
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    // Data that is already buffered is read at once, since it does not raise another readyRead.
    ReadMessage(connection);
  }
}

// A message is the path's length in four bytes, high byte first, and the path.
void TInstanceListener::ReadMessage(QLocalSocket* connection) {
  // The "answered" property limits each connection to one message. With fewer than 4 bytes,
  // nothing is taken yet.
  if (connection->property("answered").toBool() || connection->bytesAvailable() < 4) return;
  // The header is only peeked, so it stays in the buffer until the whole message has arrived. For
  // example, the bytes 00 00 01 02 give a size of 258.
  const QByteArray header = connection->peek(4);
  const quint32 size = quint32(quint8(header[0])) << 24 | quint32(quint8(header[1])) << 16 |
                       quint32(quint8(header[2])) << 8 | quint32(quint8(header[3]));
  if (size > TLumExec::kMaxPath) {
    connection->abort();
    return;
  }
  // The reply waits until all 4 + size bytes are available.
  if (connection->bytesAvailable() < 4 + qint64(size)) return;
  connection->read(4);
  const QByteArray path = connection->read(size);
  connection->setProperty("answered", true);
  emit HandOver(path);
  connection->write(&TLumExec::kAccepted, 1);
  connection->disconnectFromServer();  // after the answer is written
}

}  // namespace lumora
