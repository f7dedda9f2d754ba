/*
 * Runs the update question and the checked download for TLumUpdateCheck over one
 * QNetworkAccessManager. UpdateCheck reads the information file through GetBytes and Get, fires
 * one result signal and keeps the announced version in newVersion_. A later checked UpdateFile
 * needs that version, because FetchManifest demands it: with no check before it, newVersion_ is
 * empty, and the parser refuses an empty Version. UpdateFile verifies the signed manifest, streams
 * the program into a temporary file beside the target, checks it and only then renames it. Every
 * transfer blocks in Get's local event loop; Cancel reaches it through running_ and cancelled_.
 */
#include "update/lum_update_check.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <system_error>

#include "update/program_file_check.h"
#include "update/signature_check.h"
#include "update/update_info.h"
#include "update/update_text.h"

namespace lumora {
namespace {

const char kUserAgent[] = "Lumora update check";

// The program's own messages for this service; they exist in Korean only.
const QString kCannotConnect = QStringLiteral("업데이트 서버에 접속할 수 없습니다.");
const QString kNotListed = QStringLiteral("업데이트 정보에 현재 프로그램이 포함되어있지 않습니다.");
// kBadFile stands for every refused download, whether the manifest, the size or the digest failed,
// so the message does not say which check it was.
const QString kBadFile = QStringLiteral("수신된 파일에 이상이 있습니다.");
const QString kNoAnswer = QStringLiteral("업데이트 서버가 응답하지 않습니다.");
const QString kBadInf = QStringLiteral("업데이트 정보에 이상이 있습니다.");
const QString kCannotSave = QStringLiteral("업데이트 파일을 저장할 수 없습니다.");

}  // namespace

TLumUpdateCheck::TLumUpdateCheck(QObject* parent)
    : QObject(parent), PublisherKey(PublisherPublicKey()), manager_(this) {}

bool TLumUpdateCheck::UpdateCheck() {
  if (UpdateInfURL.isEmpty() || UpdateSession.isEmpty() || CurVersion.isEmpty()) return false;
  QByteArray bytes;
  const TFetchResult result = GetBytes(UpdateInfURL, bytes, kMaxInfBytes);
  if (result != TFetchResult::Ok) {
    // An oversized information file counts as bad information, not as a connection fault.
    emit OnErrorMsg(result == TFetchResult::TooLarge ? kBadInf : FailureMessage(result));
    return false;
  }
  if (bytes.isEmpty()) {
    emit OnErrorMsg(kNotListed);
    return false;
  }
  // One decision on the code for the whole file; then the lines are read as UTF-8.
  const std::string text = DecodeInfText(bytes.toStdString()).toStdString();
  // newVersion_ is kept for FetchManifest. With no line for UpdateSession it is empty; CurVersion
  // is not, so IsNewerVersion("", "2.48") is false and the user gets OnUpdateNo.
  newVersion_ = QString::fromStdString(InfValue(text, UpdateSession.toStdString()));
  const bool newer = IsNewerVersion(newVersion_.toStdString(), CurVersion.toStdString());
  const QString message = ExpandUpdateMessage(QString::fromStdString(InfValue(text, newer ? "MsgUpdateAsk" : "Msg")),
                                              CurVersion, newVersion_);
  if (newer) emit OnUpdate(message);
  else emit OnUpdateNo(message);
  return true;
}

bool TLumUpdateCheck::UpdateFile(const QString& fileName, bool check) {
  if (fileName.isEmpty() || UpdateFileURL.isEmpty() || downloading_) return false;
  // Readable by the owner alone while its bytes are unverified; removed unless published.
  QTemporaryFile file(QFileInfo(fileName).absolutePath() + QStringLiteral("/.lumora-update-XXXXXX"));
  if (!file.open()) {
    emit OnErrorMsg(kCannotSave);
    return false;
  }
  downloading_ = true;
  cancelled_ = false;
  QString failure;
  bool passed = false;
  const std::optional<TUpdateManifest> manifest = check ? FetchManifest() : std::nullopt;
  if (check && !manifest) {
    failure = kBadFile;
  } else if (const TFetchResult result = Get(UpdateFileURL, file, kMaxFileBytes, FileDeadline, true);
             result != TFetchResult::Ok) {
    failure = result == TFetchResult::TooLarge ? kBadFile : FailureMessage(result);
  } else if (!file.flush()) {
    failure = kCannotSave;
  } else if (check && !MatchesManifest(file.fileName(), *manifest)) {
    failure = kBadFile;
  } else {
    passed = true;
  }
  if (cancelled_) {  // the user's choice: no message
    // Even a download that passed every check is dropped.
    passed = false;
    failure.clear();
  }
  if (passed && !Publish(file, fileName)) {
    passed = false;
    failure = kCannotSave;
  }
  // The flag is cleared before the error is emitted, so a handler of OnErrorMsg may start another
  // download.
  downloading_ = false;
  if (!failure.isEmpty()) emit OnErrorMsg(failure);
  return passed;
}

void TLumUpdateCheck::Cancel() {
  // Between downloads Cancel does nothing; during one it sets the flag that Get turns into
  // Cancelled when its loop ends, and aborts the reply if one is running.
  if (!downloading_) return;
  cancelled_ = true;
  if (running_) running_->abort();
}

bool TLumUpdateCheck::Publish(QTemporaryFile& file, const QString& fileName) {
  // The temporary file was private; the published one is made readable by group and others before
  // it takes the name.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  std::error_code error;
  // rename replaces an existing file of that name; when it fails, the temporary file keeps
  // auto-removal and is deleted when UpdateFile returns.
  std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(fileName).toStdString(),
                          error);
  if (error) return false;
  file.setAutoRemove(false);
  return true;
}

TLumUpdateCheck::TFetchResult TLumUpdateCheck::GetBytes(const QString& url, QByteArray& bytes, qint64 limit,
                                                        bool download) {
  QBuffer sink(&bytes);
  sink.open(QIODevice::WriteOnly);
  return Get(url, sink, limit, WaitTimeout, download);
}

std::optional<TUpdateManifest> TLumUpdateCheck::FetchManifest() {
  const QString url = UpdateFileURL + QStringLiteral(".manifest");
  QByteArray text, signature;
  // Manifest, then signature, then verification: the first failure ends the chain, and the text is
  // parsed only after its signature holds.
  if (GetBytes(url, text, kMaxManifestBytes, true) != TFetchResult::Ok ||
      GetBytes(url + QStringLiteral(".sig"), signature, kMaxSignatureBytes, true) != TFetchResult::Ok ||
      !VerifySignature(reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()), signature,
                       PublisherKey))
    return std::nullopt;
  std::optional<TUpdateManifest> manifest = ParseUpdateManifest(text.toStdString());
  // The update.inf that announced the version is unsigned: only the signed version counts,
  // and it must be the one the user agreed to and newer than the running one.
  if (!manifest || manifest->Version != newVersion_.toStdString() ||
      !IsNewerVersion(manifest->Version, CurVersion.toStdString()))
    return std::nullopt;
  return manifest;
}

bool TLumUpdateCheck::MatchesManifest(const QString& fileName, const TUpdateManifest& manifest) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  // An empty file is never mapped and is refused; the head check runs before any hashing.
  const uchar* data = size > 0 ? file.map(0, size) : nullptr;
  if (!data || !LooksLikeProgramFile(data, size_t(size))) return false;
  const QByteArray digest =
      QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(data), size), QCryptographicHash::Sha256);
  return digest.toStdString() == manifest.Sha256;
}

QString TLumUpdateCheck::FailureMessage(TFetchResult result) {
  return result == TFetchResult::TimedOut ? kNoAnswer : kCannotConnect;
}

// Waits in a local loop until the reply finishes, stop aborts it, or a cancel ends it; the reason
// stop recorded, or Cancelled, becomes the result.
TLumUpdateCheck::TFetchResult TLumUpdateCheck::Get(const QString& url, QIODevice& sink, qint64 limit, int deadline,
                                                   bool download) {
  QNetworkRequest request{QUrl(url)};
  request.setRawHeader("Accept", "text/html, */*");
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
  // Redirects from HTTPS down to HTTP are refused, and no more than kMaxRedirects are followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);

  QEventLoop loop;
  QTimer idle, overall;
  idle.setSingleShot(true);
  idle.setInterval(WaitTimeout);
  overall.setSingleShot(true);
  overall.setInterval(deadline);
  TFetchResult result = TFetchResult::Ok;
  qint64 received = 0;
  const std::unique_ptr<QNetworkReply> reply(manager_.get(request));

  const auto stop = [&](TFetchResult why) {
    result = why;
    // Aborting finishes the reply, which quits the loop; drain stops at once because result is no
    // longer Ok.
    reply->abort();
  };
  // The body goes to the sink as it arrives, so a huge answer never sits in memory.
  const auto drain = [&] {
    while (result == TFetchResult::Ok && reply->bytesAvailable() > 0) {
      const QByteArray chunk = reply->read(64 * 1024);
      received += chunk.size();
      // The count is checked before writing, so a chunk that crosses the limit is never written:
      // with limit 65536, chunks of 60000 and 10000 bytes reach 70000 and end as TooLarge.
      if (received > limit) stop(TFetchResult::TooLarge);
      else if (sink.write(chunk) != chunk.size()) stop(TFetchResult::Failed);
    }
  };
  connect(&idle, &QTimer::timeout, &loop, [&] { stop(TFetchResult::TimedOut); });
  // Not restarted by arriving bytes: a server that drips them cannot hold the transfer open.
  connect(&overall, &QTimer::timeout, &loop, [&] { stop(TFetchResult::TimedOut); });
  connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    idle.start();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared Content-Length over the limit is refused before any body arrives.
    if (length.isValid() && length.toLongLong() > limit) stop(TFetchResult::TooLarge);
  });
  connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    idle.start();
    drain();
  });
  connect(reply.get(), &QNetworkReply::downloadProgress, this,
          [this](qint64 done, qint64 total) { emit OnWork(done, total); });
  connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

  emit OnWorkBegin();
  idle.start();
  overall.start();
  running_ = reply.get();
  if (!reply->isFinished()) loop.exec(download ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  running_ = nullptr;
  // This last drain writes bytes that arrived after the final readyRead.
  drain();
  emit OnWorkEnd();
  if (cancelled_) result = TFetchResult::Cancelled;
  // A network error counts only when no reason was set before, so an abort for TooLarge or
  // TimedOut keeps its own result.
  if (result == TFetchResult::Ok && reply->error() != QNetworkReply::NoError) result = TFetchResult::Failed;
  return result;
}

}  // namespace lumora
