// TLumUpdateCheck: asks the update server whether a newer version exists and downloads the
// new program file. Every transfer runs to its end before the call returns, in a local event
// loop. A transfer that receives nothing for WaitTimeout milliseconds is given up, and so is
// one that has not ended by its deadline, however slowly the bytes keep coming. The question
// takes no user input while it runs; the download does, so that a window can offer Cancel.
#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <optional>

#include "update/update_manifest.h"

class QIODevice;
class QNetworkReply;
class QTemporaryFile;

namespace lumora {

class TLumUpdateCheck : public QObject {
  Q_OBJECT

 public:
  // Larger answers are refused rather than read.
  static constexpr qint64 kMaxInfBytes = 64 * 1024;
  static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
  static constexpr qint64 kMaxSignatureBytes = 4096;
  static constexpr qint64 kMaxManifestBytes = 4096;
  static constexpr int kMaxRedirects = 5;

  explicit TLumUpdateCheck(QObject* parent = nullptr);

  QString UpdateInfURL;  // the information file, "update.inf"
  // The new program file. Beside it lie its manifest (this address + ".manifest": the version
  // and the file's SHA-256) and the publisher's signature of the manifest (+ ".manifest.sig").
  QString UpdateFileURL;
  QString CurVersion;
  QString UpdateSession;  // the name the information file lists this program under
  // The Ed25519 key whose signature the manifest of a download must carry.
  QByteArray PublisherKey;
  int WaitTimeout = 30000;
  // The whole download of the program file (its signature has WaitTimeout in all).
  int FileDeadline = 600000;

  // The version found by the last check.
  const QString& NewVersion() const { return newVersion_; }

  // Fetches the information file and fires exactly one of OnUpdate, OnUpdateNo, OnErrorMsg;
  // false without an event when UpdateInfURL, UpdateSession or CurVersion is empty.
  bool UpdateCheck();

  // Downloads UpdateFileURL into fileName (replacing it). With check, the publisher's signed
  // manifest must name the version the last check announced, newer than CurVersion, and the
  // file must look like a program and match the manifest's digest; the manifest is fetched
  // first, so a refused version is never downloaded. A file that fails, or a transfer that
  // fails, is deleted and reported through OnErrorMsg.
  // The bytes go to a private temporary file in the same folder and take the name only once
  // they have passed; the name never holds an unverified file. A cancelled download is
  // deleted without a message.
  bool UpdateFile(const QString& fileName, bool check);
  // Ends the running download (from an event handler while UpdateFile runs).
  void Cancel();

 signals:
  void OnUpdate(const QString& msg);    // a newer version exists; msg is the question to ask
  void OnUpdateNo(const QString& msg);  // no newer version
  void OnErrorMsg(const QString& msg);
  // Fired for every transfer; total is -1 until the server has named the size.
  void OnWorkBegin();
  void OnWork(qint64 done, qint64 total);
  void OnWorkEnd();

 private:
  enum class TFetchResult { Ok, Failed, TimedOut, TooLarge, Cancelled };

  // HTTP GET of url into sink, at most limit bytes, ended within deadline milliseconds.
  // A download takes user input while it runs and can be cancelled.
  TFetchResult Get(const QString& url, QIODevice& sink, qint64 limit, int deadline, bool download = false);
  TFetchResult GetBytes(const QString& url, QByteArray& bytes, qint64 limit, bool download = false);
  // The manifest of the announced version: signed by the publisher, naming NewVersion, newer
  // than CurVersion. Nothing when any of that fails.
  std::optional<TUpdateManifest> FetchManifest();
  // The downloaded file opens, looks like a program file and has the manifest's digest.
  static bool MatchesManifest(const QString& fileName, const TUpdateManifest& manifest);
  static QString FailureMessage(TFetchResult result);

  // Bytes that passed the checks go to the name the updater reads.
  bool Publish(QTemporaryFile& file, const QString& fileName);

  QNetworkAccessManager manager_;
  QString newVersion_;
  bool downloading_ = false;
  bool cancelled_ = false;
  QNetworkReply* running_ = nullptr;  // the transfer Cancel ends
};

}  // namespace lumora
