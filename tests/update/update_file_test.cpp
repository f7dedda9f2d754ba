// UpdateFile against a server on 127.0.0.1: only a whole, well-formed file whose digest and
// version the publisher signed, of the version announced and newer than the running one, stays
// on disk; everything else is deleted and reported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "support/files.h"
#include "update/lum_update_check.h"
#include "update/ui/update_progress.h"
#include "update_test_support.h"

namespace lumora {
namespace {

using test::TTestServer;
using test::TUpdateEvents;

class UpdateFile : public ::testing::Test {
 protected:
  // The running version is 2.47 p2; the last check announced 2.5.
  UpdateFile() {
    check.UpdateInfURL = server.Url("/update.inf");
    check.UpdateFileURL = server.Url("/lumora");
    check.UpdateSession = "Lumora";
    check.CurVersion = "Lumora 2.47 p2";
    check.PublisherKey = publisher.PublicKey();
    check.WaitTimeout = 500;
    server.Serve("/update.inf", "Lumora=Lumora 2.5\r\n");
    // One check announces 2.5, the version every signed manifest below must name.
    check.UpdateCheck();
    // Clearing what the check left makes Paths and events hold only each test's own traffic.
    server.Paths.clear();
    events.Update.clear();
  }
  QString Target() const { return QString::fromStdString(folder.File("lumora.tmp")); }
  // Serves the file, a manifest naming 2.5 with the file's SHA-256, and that manifest's signature
  // by the fixture's publisher.
  void ServeSigned(const QByteArray& file) { test::ServeRelease(server, publisher, "Lumora 2.5", file); }

  test::TempFolder folder;
  TTestServer server;
  test::TPublisher publisher;
  TLumUpdateCheck check;
  TUpdateEvents events{check};
};

TEST_F(UpdateFile, KeepsASignedProgramFileInPlaceOfAnOldOne) {
  const QByteArray file = test::ProgramFile(5000);
  ServeSigned(file);
  // The old file is longer than the new one, so the exact match below also shows that none of its
  // tail survives.
  folder.Write("lumora.tmp", std::string(9000, 'o'));
  EXPECT_TRUE(check.UpdateFile(Target(), true));
  EXPECT_EQ(file.toStdString(), test::ReadBytes(Target().toStdString()));
  // The manifest and its signature are fetched before the program file, which is asked for only
  // once they pass.
  EXPECT_EQ(QStringList({"/lumora.manifest", "/lumora.manifest.sig", "/lumora"}), server.Paths);
  EXPECT_EQ(0, events.Count());
}

TEST_F(UpdateFile, DeletesAndReportsEveryFileThatFailsItsChecks) {
  const QByteArray good = test::ProgramFile(5000);
  const QByteArray html = "<html><body>Not here</body></html>" + QByteArray(300, ' ');
  // ELF magic followed only by 'x', so no zero byte lies in the first 256.
  const QByteArray noZero =
      "\x7F"
      "ELF" +
      QByteArray(400, 'x');
  // A second key pair, not the one the checker trusts.
  const test::TPublisher stranger;
  const auto signedBy = [](const test::TPublisher& signer, const QByteArray& manifest) {
    return std::pair{manifest, signer.Sign(manifest)};
  };
  struct TCase {
    const char* what;
    QByteArray file;
    std::pair<QByteArray, QByteArray> manifest;  // the text and its signature
    bool fileFetched;                            // a refused manifest stops before the download
  } cases[] = {
      {"no ELF magic", "MZ" + good.mid(2), signedBy(publisher, test::Manifest("Lumora 2.5", "MZ" + good.mid(2))), true},
      {"HTML error page", html, signedBy(publisher, test::Manifest("Lumora 2.5", html)), true},
      {"no zero in the head", noZero, signedBy(publisher, test::Manifest("Lumora 2.5", noZero)), true},
      {"255 bytes", good.left(255), signedBy(publisher, test::Manifest("Lumora 2.5", good.left(255))), true},
      {"empty file", "", signedBy(publisher, test::Manifest("Lumora 2.5", "")), true},
      {"digest of other bytes", good, signedBy(publisher, test::Manifest("Lumora 2.5", good.left(4999))), true},
      {"other signer", good, signedBy(stranger, test::Manifest("Lumora 2.5", good)), false},
      {"signature cut short",
       good,
       {test::Manifest("Lumora 2.5", good), publisher.Sign(test::Manifest("Lumora 2.5", good)).left(63)},
       false},
      {"signature of the file, not the manifest",
       good,
       {test::Manifest("Lumora 2.5", good), publisher.Sign(good)},
       false},
      {"an older signed build", good, signedBy(publisher, test::Manifest("Lumora 2.46", good)), false},
      {"the running version", good, signedBy(publisher, test::Manifest("Lumora 2.47 p2", good)), false},
      {"another version than announced", good, signedBy(publisher, test::Manifest("Lumora 2.6", good)), false},
      {"no digest", good, signedBy(publisher, "Version=Lumora 2.5\r\n"), false},
  };
  // Cases marked fileFetched pass the manifest and are refused on the downloaded bytes (their
  // look, a size below 256, or the digest); the rest fail on the signature, the manifest's fields
  // or its version before /lumora is requested.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    server.Serve("/lumora", c.file);
    server.Serve("/lumora.manifest", c.manifest.first);
    server.Serve("/lumora.manifest.sig", c.manifest.second);
    events.Error.clear();
    // Paths is cleared so the check of fileFetched sees this case's requests only.
    server.Paths.clear();
    EXPECT_FALSE(check.UpdateFile(Target(), true));
    // A refused file must not remain under the target name.
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_EQ(QStringList{test::kBadFile}, events.Error);
    EXPECT_EQ(c.fileFetched, server.Paths.contains("/lumora"));
  }
}

// Even where the check announced it and the publisher signed it, a version no newer than the
// running one is not taken: an old signed build keeps its known faults.
TEST_F(UpdateFile, RefusesASignedReleaseNoNewerThanTheRunningOne) {
  // Both the running version and an older one, each announced by a fresh check and properly
  // signed, must be refused.
  for (const QByteArray version : {"Lumora 2.47 p2", "Lumora 2.46"}) {
    SCOPED_TRACE(version.constData());
    test::ServeRelease(server, publisher, version, test::ProgramFile(5000));
    server.Serve("/lumora.sig", publisher.Sign(test::ProgramFile(5000)));  // binds no version
    server.Serve("/update.inf", "Lumora=" + version + "\r\n");
    // The check is run again so the announced version matches the manifest, leaving the
    // newer-than-running rule as the only one that refuses it.
    check.UpdateCheck();
    events.Error.clear();
    EXPECT_FALSE(check.UpdateFile(Target(), true));
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_EQ(QStringList{test::kBadFile}, events.Error);
  }
}

TEST_F(UpdateFile, RefusesAFileWithoutASignedManifest) {
  // No signature is served, so its request gets 404 and the program file is never asked for.
  server.Serve("/lumora", test::ProgramFile(5000));
  server.Serve("/lumora.manifest", test::Manifest("Lumora 2.5", test::ProgramFile(5000)));
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  EXPECT_FALSE(QFile::exists(Target()));
  EXPECT_EQ(QStringList{test::kBadFile}, events.Error);
  EXPECT_EQ(QStringList({"/lumora.manifest", "/lumora.manifest.sig"}), server.Paths);
}

TEST_F(UpdateFile, RefusesEverySignatureWhenTheBuildKeyIsNotThePublishers) {
  ServeSigned(test::ProgramFile(5000));
  // An empty key and a key of an unrelated pair must each refuse a signature that the fixture's
  // publisher made.
  check.PublisherKey = QByteArray();
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  check.PublisherKey = test::TPublisher().PublicKey();
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  EXPECT_FALSE(QFile::exists(Target()));
}

TEST_F(UpdateFile, DeletesWhatAFailedTransferLeft) {
  const QByteArray good = test::ProgramFile(5000);
  struct TCase {
    const char* what;
    std::function<void(TTestServer&)> setUp;
    QString message;
  } cases[] = {
      {"missing", [](TTestServer&) {}, test::kCannotConnect},
      {"server error", [&](TTestServer& s) { s.Serve("/lumora", good, "503 Service Unavailable"); },
       test::kCannotConnect},
      {"cut off",
       [&](TTestServer& s) {
         // Announces 5000 bytes, sends 3000 and closes: a short transfer counts as a connection
         // failure.
         s.ServeRaw("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + good.left(3000));
       },
       test::kCannotConnect},
      {"stalls",
       [&](TTestServer& s) {
         // The same head and bytes, but the connection stays open, so WaitTimeout ends it with the
         // no-answer message.
         s.ServeRaw("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + good.left(3000), true);
       },
       test::kNoAnswer},
      {"redirect loop",
       [](TTestServer& s) {
         // Two paths send each other on with 302 and 307, so the redirects never end.
         s.Serve("/lumora", "", "302 Found", "Location: /a\r\n");
         s.Serve("/a", "", "307 Temporary Redirect", "Location: /lumora\r\n");
       },
       test::kCannotConnect},
      {"2 GB announced",
       [&](TTestServer& s) {
         // A length beyond a signed 32-bit count is refused as a bad file rather than awaited.
         s.ServeRaw("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n" + good, true);
       },
       test::kBadFile},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTestServer failing;
    // A valid signed manifest for 2.5 makes the file transfer itself the only thing that can fail.
    const QByteArray manifest = test::Manifest("Lumora 2.5", good);
    failing.Serve("/lumora.manifest", manifest);
    failing.Serve("/lumora.manifest.sig", publisher.Sign(manifest));
    c.setUp(failing);
    check.UpdateFileURL = failing.Url("/lumora");
    events.Error.clear();
    EXPECT_FALSE(check.UpdateFile(Target(), true));
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_EQ(QStringList{c.message}, events.Error);
  }
  // Nothing listens at this port; even then no target file may appear.
  check.UpdateFileURL = test::RefusedUrl("/lumora");
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  EXPECT_FALSE(QFile::exists(Target()));
}

// What lies in the folder besides the target: a download leaves nothing behind.
QStringList Leftovers(const test::TempFolder& folder) {
  // Lists download files by the part of the name they share; QDir::Hidden is passed so names that
  // begin with a dot are listed too.
  return QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files | QDir::Hidden).filter(".lumora-update-");
}

TEST_F(UpdateFile, UnverifiedBytesNeverSitUnderTheTargetName) {
  const QByteArray file = test::ProgramFile(300 * 1024);
  ServeSigned(file);
  folder.Write("lumora.tmp", "old");
  QStringList seenTarget, privateFiles;
  // During each progress report the target's bytes and the permission bits of every download file
  // are recorded.
  QObject::connect(&check, &TLumUpdateCheck::OnWork, [&](qint64, qint64) {
    seenTarget << QString::fromStdString(test::ReadBytes(Target().toStdString()));
    for (const QString& name : Leftovers(folder)) {
      const auto mode = std::filesystem::status(folder.File(name.toStdString())).permissions();
      // Masking with perms::all keeps the nine access bits; printed in octal, 600 means read and
      // write for the owner only.
      privateFiles << QString::number(int(mode & std::filesystem::perms::all), 8);
    }
  });
  EXPECT_TRUE(check.UpdateFile(Target(), true));
  // Without at least one OnWork report the two checks below would pass on empty lists.
  ASSERT_FALSE(seenTarget.isEmpty());
  EXPECT_EQ(seenTarget.size(), seenTarget.count("old")) << "the old file stays until the new one has passed";
  EXPECT_EQ(privateFiles.size(), privateFiles.count("600")) << "the bytes arrive in a file of the owner's alone";
  EXPECT_EQ(file.toStdString(), test::ReadBytes(Target().toStdString()));
  EXPECT_TRUE(Leftovers(folder).isEmpty());
}

// A server that sends a byte every 100 ms never lets the transfer go idle; the download's
// deadline ends it all the same. The server gives up after 20 s, so the case ends either way.
TEST_F(UpdateFile, ASlowDripIsGivenUpAtTheDeadline) {
  const QByteArray good = test::ProgramFile(5000);
  ServeSigned(good);
  server.Drip("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n", good.left(200), 100);
  folder.Write("lumora.tmp", "old");
  // FileDeadline at 1500 caps the whole transfer, though each byte arrives well within the
  // WaitTimeout of 500.
  check.FileDeadline = 1500;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  // 10 s is less than the drip would take, so only the deadline can end the call in time.
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_EQ(QStringList{test::kNoAnswer}, events.Error);
  EXPECT_EQ("old", test::ReadBytes(Target().toStdString()));
  EXPECT_TRUE(Leftovers(folder).isEmpty());
}

TEST_F(UpdateFile, CancelEndsTheDownloadWithoutAMessage) {
  const QByteArray good = test::ProgramFile(5000);
  ServeSigned(good);
  server.Drip("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n", good.left(200), 100);
  QElapsedTimer clock;
  clock.start();
  // Cancel fires from the event loop while UpdateFile waits on the dripping transfer.
  QTimer::singleShot(300, &check, &TLumUpdateCheck::Cancel);
  EXPECT_FALSE(check.UpdateFile(Target(), true));
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(0, events.Count());
  // No old file was written here, so nothing may exist at the target.
  EXPECT_FALSE(QFile::exists(Target()));
  EXPECT_TRUE(Leftovers(folder).isEmpty());
  check.Cancel();  // nothing running: no effect on the next download
  // The drip replaced the /lumora route, so the release is served again for a download that must
  // now succeed.
  ServeSigned(good);
  EXPECT_TRUE(check.UpdateFile(Target(), true));
}

TEST_F(UpdateFile, TheProgressWindowCancelsTheDownload) {
  const QByteArray good = test::ProgramFile(5000);
  ServeSigned(good);
  server.Drip("/lumora", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n", good.left(200), 100);
  bool clicked = false;
  QTimer poll;
  // Every 100 ms the timer looks for a modal progress dialog and clicks its push button once.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    auto* cancel = dialog ? dialog->findChild<QPushButton*>() : nullptr;
    if (!cancel || clicked) return;
    clicked = true;
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  poll.start(100);
  // The dialog that DownloadWithCancel shows must, when clicked, end the download with no report.
  EXPECT_FALSE(DownloadWithCancel(check, nullptr, Target()));
  EXPECT_TRUE(clicked);
  EXPECT_EQ(0, events.Count());
  EXPECT_FALSE(QFile::exists(Target()));
}

TEST_F(UpdateFile, ReportsATargetThatCannotBeWritten) {
  ServeSigned(test::ProgramFile(5000));
  // A target in a folder that does not exist is reported before any request reaches the server.
  EXPECT_FALSE(check.UpdateFile(QString::fromStdString(folder.File("no/such/folder/lumora.tmp")), true));
  EXPECT_EQ(QStringList{QStringLiteral("업데이트 파일을 저장할 수 없습니다.")}, events.Error);
  EXPECT_TRUE(server.Paths.isEmpty());
}

TEST_F(UpdateFile, WithoutTheCheckKeepsWhateverArrived) {
  server.Serve("/lumora", "<html>404</html>");
  // With verification off, an HTML page is kept as served; an empty target or an empty file URL
  // still fails, silently.
  EXPECT_TRUE(check.UpdateFile(Target(), false));
  EXPECT_EQ("<html>404</html>", test::ReadBytes(Target().toStdString()));
  EXPECT_FALSE(check.UpdateFile("", false));
  check.UpdateFileURL.clear();
  EXPECT_FALSE(check.UpdateFile(Target(), false));
  EXPECT_EQ(0, events.Count());
}

TEST_F(UpdateFile, MovesAProgressBarThroughEachTransfer) {
  const QByteArray file = test::ProgramFile(300 * 1024);
  ServeSigned(file);
  QProgressBar bar;
  // The bar starts hidden; ShowProgressOn must show it during each transfer and hide it after.
  bar.hide();
  ShowProgressOn(check, bar);
  int begins = 0, ends = 0;
  bool shownWhileWorking = true;
  int largestValue = 0;
  QObject::connect(&check, &TLumUpdateCheck::OnWorkBegin, [&] { ++begins; });
  QObject::connect(&check, &TLumUpdateCheck::OnWorkEnd, [&] { ++ends; });
  QObject::connect(&check, &TLumUpdateCheck::OnWork, [&](qint64, qint64) {
    shownWhileWorking = shownWhileWorking && bar.isVisible();
    // Each report records whether the bar is visible and the highest value it has reached.
    largestValue = std::max(largestValue, bar.value());
  });
  EXPECT_TRUE(check.UpdateFile(Target(), true));
  EXPECT_EQ(3, begins);  // the manifest, its signature and the file
  EXPECT_EQ(3, ends);
  EXPECT_TRUE(shownWhileWorking);
  EXPECT_EQ(300, largestValue);  // kilobytes of the program file
  EXPECT_FALSE(bar.isVisible());
  // After the last transfer the bar is hidden and stands at its maximum.
  EXPECT_EQ(bar.maximum(), bar.value());
}

}  // namespace
}  // namespace lumora
