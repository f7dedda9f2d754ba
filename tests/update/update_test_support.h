// Helpers of the update tests: an HTTP server on 127.0.0.1 with canned answers, an Ed25519
// publisher made for the test run, and program files to serve.
#pragma once
#include <openssl/evp.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "update/lum_update_check.h"

namespace lumora::test {

// Answers each GET with the response stored for its path; unknown paths get 404. Every
// answer closes its connection unless it is meant to stall.
class TTestServer {
 public:
  TTestServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
    });
  }

  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }

  void Serve(const QString& path, const QByteArray& body, const QByteArray& status = "200 OK",
             const QByteArray& headers = "") {
    ServeRaw(path, "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
                       "Connection: close\r\n\r\n" + body);
  }
  // The bytes go out as they are; with stall the connection then stays open and silent.
  void ServeRaw(const QString& path, const QByteArray& raw, bool stall = false) { routes_[path] = {raw, stall}; }
  // Takes the request and never answers.
  void Hang(const QString& path) { ServeRaw(path, "", true); }
  // Sends the head at once, then the body one byte every interval milliseconds, and closes.
  void Drip(const QString& path, const QByteArray& head, const QByteArray& body, int interval) {
    routes_[path] = {head, false, body, interval};
  }

  QStringList Paths;        // the paths asked for, in order
  QList<QByteArray> Heads;  // their request heads

 private:
  struct TRoute {
    QByteArray raw;
    bool stall = false;
    QByteArray drip;
    int interval = 0;
  };

  void Answer(QTcpSocket* socket) {
    QByteArray& head = pending_[socket];
    head += socket->readAll();
    if (!head.contains("\r\n\r\n")) return;
    const QString path = QString::fromLatin1(head.split(' ').value(1));
    Paths << path;
    Heads << head;
    head.clear();
    const auto route = routes_.find(path);
    if (route == routes_.end()) {
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
      socket->disconnectFromHost();
    } else if (route->interval > 0) {
      socket->write(route->raw);
      auto* timer = new QTimer(socket);
      QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body = route->drip, sent = 0]() mutable {
        if (sent < body.size()) socket->write(body.mid(sent++, 1));
        else timer->stop(), socket->disconnectFromHost();
      });
      timer->start(route->interval);
    } else {
      socket->write(route->raw);
      if (!route->stall) socket->disconnectFromHost();
    }
  }

  QTcpServer server_;
  QMap<QString, TRoute> routes_;
  QMap<QTcpSocket*, QByteArray> pending_;
};

// A closed port: nothing listens there.
inline QString RefusedUrl(const QString& path) {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

// An Ed25519 key pair made for this run; the private half never leaves memory.
class TPublisher {
 public:
  TPublisher() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {}

  QByteArray PublicKey() const {
    unsigned char raw[32];
    size_t size = sizeof raw;
    EVP_PKEY_get_raw_public_key(key_.get(), raw, &size);
    return QByteArray(reinterpret_cast<const char*>(raw), int(size));
  }

  QByteArray Sign(const QByteArray& data) const {
    unsigned char signature[64];
    size_t size = sizeof signature;
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(data.data()),
                   size_t(data.size()));
    return QByteArray(reinterpret_cast<const char*>(signature), int(size));
  }

 private:
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
};

// Bytes that pass the look of a program file: the ELF magic, zeros in the head.
inline QByteArray ProgramFile(int size) {
  QByteArray bytes(
      "\x7F"
      "ELF\x02\x01\x01",
      7);
  for (int i = bytes.size(); i < size; ++i) bytes += char(i % 7 == 0 ? 0 : 'a' + i % 26);
  return bytes.left(size);
}

// The manifest a publisher signs for a release: its version and the file's digest.
inline QByteArray Manifest(const QByteArray& version, const QByteArray& file) {
  return "Version=" + version + "\r\nSHA256=" + QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex() +
         "\r\n";
}

// Serves a release at path: the program file, its manifest and the manifest's signature.
inline void ServeRelease(TTestServer& server, const TPublisher& publisher, const QByteArray& version,
                         const QByteArray& file, const QString& path = QStringLiteral("/lumora")) {
  const QByteArray manifest = Manifest(version, file);
  server.Serve(path, file);
  server.Serve(path + ".manifest", manifest);
  server.Serve(path + ".manifest.sig", publisher.Sign(manifest));
}

// Records what a checker reports.
struct TUpdateEvents {
  explicit TUpdateEvents(TLumUpdateCheck& check) {
    QObject::connect(&check, &TLumUpdateCheck::OnUpdate, [this](const QString& msg) { Update << msg; });
    QObject::connect(&check, &TLumUpdateCheck::OnUpdateNo, [this](const QString& msg) { UpdateNo << msg; });
    QObject::connect(&check, &TLumUpdateCheck::OnErrorMsg, [this](const QString& msg) { Error << msg; });
  }
  int Count() const { return int(Update.size() + UpdateNo.size() + Error.size()); }
  QStringList Update, UpdateNo, Error;
};

inline const QString kCannotConnect = QStringLiteral("업데이트 서버에 접속할 수 없습니다.");
inline const QString kNoAnswer = QStringLiteral("업데이트 서버가 응답하지 않습니다.");
inline const QString kBadFile = QStringLiteral("수신된 파일에 이상이 있습니다.");

}  // namespace lumora::test
