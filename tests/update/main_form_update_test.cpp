// The update command of the main window: the missing updater, the question, the download
// and the hand-over; nothing is started that was not verified. The window finds the local
// server through the environment, as a tester would point it there.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include "chrome/message_box.h"
#include "chrome/transparent_button.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "support/scoped_env.h"
#include "update/lum_update_check.h"
#include "update_test_support.h"

namespace lumora {
namespace {

const bool kHooksReset = test::ResetAfterEachTest(MessageBoxHook);

struct TShownBox {
  QString caption, text;
  bool buttonEnabled;  // UpdateButton while the box is up
};

struct TStart {
  QString program;
  QStringList arguments;
  std::string fileAtStart;  // the downloaded file as it lay when the updater started
};

class MainFormUpdate : public ::testing::Test {
 protected:
  MainFormUpdate() : linkName("LumoraUpdateTest-" + std::to_string(getpid())), link(linkName) {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    link.Open();
    MessageBoxHook = [this](QMessageBox::Icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButtons buttons) {
      boxes.push_back({caption, text, shownForm && shownForm->UpdateButton && shownForm->UpdateButton->isEnabled()});
      return buttons & QMessageBox::Cancel ? answer : QMessageBox::Ok;
    };
    desktop.OnStart = [this](const test::TStartedProgram& started) {
      starts.push_back({started.Program, started.Arguments, test::ReadBytes(Target().toStdString())});
    };
    test::ServeRelease(server, publisher, "Lumora 2.5", file);
  }
  ~MainFormUpdate() override {
    link.Close();
    unsetenv("LUMORA_HOME");
  }
  QString Target() const {
    return QString::fromStdString(home.Path()) + '/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
           ".tmp";
  }
  void PointAtServer(TMainForm& shown) {
    shownForm = &shown;
    TLumUpdateCheck* check = shown.UpdateChecker();
    check->PublisherKey = publisher.PublicKey();
    check->WaitTimeout = 500;
  }
  void InstallUpdater() { home.Write("LumUpdate", "#!/bin/sh\n"); }

  test::TempFolder home;
  std::string linkName;
  TLumExec link;
  test::TTestServer server;
  test::TPublisher publisher;
  test::TScopedEnv infAddress{"LUMORA_UPDATE_INF_URL", server.Url("/update.inf").toStdString()};
  test::TScopedEnv fileAddress{"LUMORA_UPDATE_FILE_URL", server.Url("/lumora").toStdString()};
  const QByteArray file = test::ProgramFile(4096);
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  std::vector<TShownBox> boxes;
  std::vector<TStart> starts;
  const TMainForm* shownForm = nullptr;
  test::TFakeDesktop& desktop = test::UseFakeDesktop();
};

TEST_F(MainFormUpdate, WithoutTheUpdaterOnlySaysSo) {
  TMainForm form(link);
  PointAtServer(form);
  form.RunUpdateCheck();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QStringLiteral("업데이트 프로그램이 존재하지 않습니다."), boxes[0].text);
  EXPECT_TRUE(server.Paths.isEmpty());
}

TEST_F(MainFormUpdate, ShowsTheServersMessageWhenNothingIsNewer) {
  InstallUpdater();
  server.Serve("/update.inf", "Lumora=Lumora 2.47 p2\r\nMsg=($ver.cur) = ($ver.new)\r\n");
  TMainForm form(link);
  PointAtServer(form);
  form.RunUpdateCheck();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ("Lumora 2.47 p2", boxes[0].caption);
  EXPECT_EQ("Lumora 2.47 p2 = Lumora 2.47 p2", boxes[0].text);
  EXPECT_EQ(QStringList{"/update.inf"}, server.Paths);
  // The tool bar exists once the window's commands have built it.
  if (form.UpdateButton) {
    EXPECT_FALSE(boxes[0].buttonEnabled);
    EXPECT_TRUE(form.UpdateButton->isEnabled());
    EXPECT_FALSE(form.ProgressBar->isVisible());
  }
}

TEST_F(MainFormUpdate, CancelLeavesEverythingAsItWas) {
  InstallUpdater();
  server.Serve("/update.inf", "Lumora=Lumora 2.5\r\nMsgUpdateAsk=Update to ($ver.new)?\r\n");
  answer = QMessageBox::Cancel;
  TMainForm form(link);
  PointAtServer(form);
  form.RunUpdateCheck();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(QStringLiteral("자동 업데이트"), boxes[0].caption);
  EXPECT_EQ("Update to Lumora 2.5?", boxes[0].text);
  EXPECT_FALSE(QFile::exists(Target()));
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(QStringList{"/update.inf"}, server.Paths);
}

TEST_F(MainFormUpdate, HandsAVerifiedFileToTheUpdaterAndQuits) {
  InstallUpdater();
  server.Serve("/update.inf", "Lumora=Lumora 2.5\r\nMsgUpdateAsk=Update?\r\n");
  TMainForm form(link);
  form.show();
  PointAtServer(form);
  form.RunUpdateCheck();
  ASSERT_EQ(1u, starts.size());
  EXPECT_EQ(QString::fromStdString(home.File("LumUpdate")), starts[0].program);
  EXPECT_EQ(QStringList{"Lumora"}, starts[0].arguments);
  EXPECT_EQ(file.toStdString(), starts[0].fileAtStart);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(1u, boxes.size());
}

// An updater that does not start leaves the program running: quitting would leave the user
// with neither version.
TEST_F(MainFormUpdate, StaysWhenTheUpdaterDoesNotStart) {
  InstallUpdater();
  server.Serve("/update.inf", "Lumora=Lumora 2.5\r\nMsgUpdateAsk=Update?\r\n");
  desktop.Succeeds = false;
  TMainForm form(link);
  form.show();
  PointAtServer(form);
  form.RunUpdateCheck();
  EXPECT_EQ(1u, starts.size());
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(QStringLiteral("업데이트 프로그램이 존재하지 않습니다."), boxes[1].text);
  EXPECT_TRUE(form.isVisible());
}

// The server announces 2.5 and offers a release the publisher did not sign for it: an older
// signed build, one whose digest is not the file's, one signed by someone else. Nothing starts.
TEST_F(MainFormUpdate, StartsNothingButTheSignedAnnouncedRelease) {
  InstallUpdater();
  server.Serve("/update.inf", "Lumora=Lumora 2.5\r\nMsgUpdateAsk=Update?\r\n");
  const test::TPublisher stranger;
  const QByteArray other = test::ProgramFile(5000);
  server.Serve("/lumora.sig", publisher.Sign(file));  // a signature of the file alone binds no version
  struct TCase {
    const char* what;
    QByteArray manifest, signature;
  } cases[] = {
      {"an older signed build", test::Manifest("Lumora 2.46", file),
       publisher.Sign(test::Manifest("Lumora 2.46", file))},
      {"a manifest of another file", test::Manifest("Lumora 2.5", other),
       publisher.Sign(test::Manifest("Lumora 2.5", other))},
      {"a stranger's signature", test::Manifest("Lumora 2.5", file), stranger.Sign(test::Manifest("Lumora 2.5", file))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    server.Serve("/lumora.manifest", c.manifest);
    server.Serve("/lumora.manifest.sig", c.signature);
    boxes.clear();
    TMainForm form(link);
    form.show();
    PointAtServer(form);
    form.RunUpdateCheck();
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(QFile::exists(Target()));
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(test::kBadFile, boxes[1].text);
    EXPECT_TRUE(form.isVisible());
  }
}

}  // namespace
}  // namespace lumora
