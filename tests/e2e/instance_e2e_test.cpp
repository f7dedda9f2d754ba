// Starts that hand their file to the running window, as a file manager opening a selection or
// a user double-clicking files does; the end of a session; file names in the legacy code.
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

QStringList Lines(const std::string& path) {
  return QString::fromStdString(test::ReadBytes(path)).split('\n', Qt::SkipEmptyParts);
}

// The visible top-level windows titled by the program.
int LumoraWindowCount() {
  return RunTool("xdotool", {"search", "--onlyvisible", "--name", "Lumora 2\\.47"})
      .split('\n', Qt::SkipEmptyParts)
      .size();
}

// Waits until the start has ended (it may have already); its exit code, or -1 while it runs.
int ExitCode(QProcess& process, int timeoutMs = 60000) {
  if (!WaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

class InstanceEndToEnd : public ::testing::Test {
 protected:
  // Starts in one program home; what the windows open is written to the report.
  std::unique_ptr<LumoraProcess> Start(const QStringList& arguments) {
    QProcessEnvironment extra;
    extra.insert("LUMORA_TEST_REPORT", QString::fromStdString(Report()));
    return std::make_unique<LumoraProcess>(arguments, QString::fromStdString(home.Path()), extra);
  }
  // A start whose one argument is the given bytes, which need not be UTF-8: a shell hands
  // them over unchanged.
  std::unique_ptr<QProcess> StartWithBytes(const std::string& argument) {
    const std::string argumentFile = files.Write("argument", argument);
    auto process = NewProcess(QProcess::ForwardedErrorChannel);
    process->start("/bin/sh",
                   {"-c", "exec \"$0\" \"$(cat \"$1\")\"", LUMORA_BINARY, QString::fromStdString(argumentFile)});
    process->waitForStarted();
    return process;
  }
  // A start whose standard error the test reads.
  std::unique_ptr<QProcess> StartReadingErrors(const QStringList& arguments) {
    auto process = NewProcess(QProcess::SeparateChannels);
    process->start(LUMORA_BINARY, arguments);
    process->waitForStarted();
    return process;
  }
  std::unique_ptr<QProcess> NewProcess(QProcess::ProcessChannelMode channels) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_HOME", QString::fromStdString(home.Path()));
    environment.insert("LUMORA_TEST_REPORT", QString::fromStdString(Report()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(channels);
    return process;
  }
  std::string Report() const { return home.File("opened.log"); }
  bool ReportHolds(int lines) const {
    return WaitFor([&] { return Lines(Report()).size() >= lines; }, 120000);
  }
  std::string TextFile(const std::string& name) const { return files.Write(name, name + " text\r\n"); }

  test::TempFolder home, files;
};

TEST_F(InstanceEndToEnd, TwentyStartsAtOnceGiveOneWindowWithEveryFile) {
  LUMORA_REQUIRE_DISPLAY();
  std::set<QString> expected;
  std::vector<std::unique_ptr<LumoraProcess>> starts;
  for (int i = 0; i < 20; ++i) {
    const std::string path = TextFile("cold" + std::to_string(i) + ".txt");
    expected.insert(QString::fromStdString(path));
    starts.push_back(Start({QString::fromStdString(path)}));
  }
  ASSERT_TRUE(ReportHolds(20));
  // Every start but one handed its file over and ended well; one is the window.
  auto running = [&] {
    int count = 0;
    for (auto& start : starts) count += start->Process().state() != QProcess::NotRunning;
    return count;
  };
  EXPECT_TRUE(WaitFor([&] { return running() == 1; }, 60000));
  EXPECT_EQ(1, running());
  for (auto& start : starts)
    if (start->Process().state() == QProcess::NotRunning) EXPECT_EQ(0, ExitCode(start->Process()));
  EXPECT_EQ(1, LumoraWindowCount());
  const QStringList opened = Lines(Report());
  EXPECT_EQ(expected, std::set<QString>(opened.begin(), opened.end()));
  EXPECT_EQ(20, opened.size());

  // With the window running, twenty more starts each hand over and end only once it has
  // the file.
  std::vector<std::unique_ptr<LumoraProcess>> warm;
  for (int i = 0; i < 20; ++i) {
    const std::string path = TextFile("warm" + std::to_string(i) + ".txt");
    expected.insert(QString::fromStdString(path));
    warm.push_back(Start({QString::fromStdString(path)}));
  }
  for (auto& start : warm) EXPECT_EQ(0, ExitCode(start->Process(), 120000));
  ASSERT_TRUE(ReportHolds(40));
  const QStringList all = Lines(Report());
  EXPECT_EQ(40, all.size());
  EXPECT_EQ(expected, std::set<QString>(all.begin(), all.end()));
  EXPECT_EQ(1, LumoraWindowCount());
}

TEST_F(InstanceEndToEnd, AFileHandedOverWhileABoxIsUpOpensAfterItOnItsOwnTab) {
  LUMORA_REQUIRE_DISPLAY();
  const std::string first = TextFile("first.txt");
  const std::string good = TextFile("good.txt");
  const std::string binary = files.Write("binary.dat", std::string("\x7F"
                                                                   "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                                                   16) +
                                                           std::string(4096, '\0'));
  const std::string missing = files.File("missing.txt");
  auto window = Start({QString::fromStdString(first)});
  const QString id = window->WaitForWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(ReportHolds(1));

  for (const std::string& failing : {missing, binary}) {
    const QString name = QString::fromStdString(failing.substr(failing.rfind('/') + 1));
    auto second = Start({QString::fromStdString(failing)});
    QString box;
    ASSERT_TRUE(WaitFor(
        [&] {
          box = RunTool("xdotool", {"search", "--onlyvisible", "--name", name}).section('\n', 0, 0);
          return !box.isEmpty();
        },
        60000))
        << name.toStdString();
    EXPECT_EQ(0, ExitCode(second->Process()));
    // The third start's file is taken while the box is up, and waits for it.
    auto third = Start({QString::fromStdString(good)});
    ASSERT_EQ(0, ExitCode(third->Process()));
    QThread::msleep(500);
    EXPECT_FALSE(WindowName(id).contains("good.txt"));

    Activate(box);
    PressKeys({"Return"});
    ASSERT_TRUE(WaitFor([&] { return WindowName(id).contains("good.txt"); }, 60000));
    // Two documents remain, the first and the good one: no tab for the failed path.
    std::set<QString> titles;
    for (int i = 0; i < 3; ++i) {
      Activate(id);
      PressKeys({"ctrl+Tab"});
      QThread::msleep(300);
      titles.insert(WindowName(id).section(" - ", 0, 0));
    }
    EXPECT_EQ((std::set<QString>{QString::fromStdString(first), QString::fromStdString(good)}), titles);
  }
}

TEST_F(InstanceEndToEnd, AFileHandedOverWhileTheFirstStartsBoxIsUpIsNotLost) {
  LUMORA_REQUIRE_DISPLAY();
  const std::string good = TextFile("good.txt");
  auto window = Start({QString::fromStdString(files.File("missing.txt"))});
  QString box;
  ASSERT_TRUE(WaitFor(
      [&] {
        box = RunTool("xdotool", {"search", "--onlyvisible", "--name", "missing\\.txt"}).section('\n', 0, 0);
        return !box.isEmpty();
      },
      60000));
  ASSERT_EQ(0, ExitCode(Start({QString::fromStdString(good)})->Process()));
  Activate(box);
  PressKeys({"Return"});
  const QString id = window->WaitForWindow();
  ASSERT_FALSE(id.isEmpty());
  EXPECT_TRUE(WaitFor([&] { return WindowName(id) == QString::fromStdString(good) + " - Lumora 2.47 p2"; }, 60000))
      << WindowName(id).toStdString();
}

// A logout or `kill` (SIGTERM), a hang-up and Ctrl+C in the starting terminal end alike.
class EndOfSession : public InstanceEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(EndOfSession, WritesTheRecentListWithTheReadingPlaces) {
  LUMORA_REQUIRE_DISPLAY();
  std::string text;
  for (int i = 1; i <= 400; ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::string longFile = files.Write("long.txt", text);
  const std::string other = TextFile("other.txt");
  auto window = Start({QString::fromStdString(other)});
  const QString id = window->WaitForWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_EQ(0, ExitCode(Start({QString::fromStdString(longFile)})->Process()));
  ASSERT_TRUE(WaitFor([&] { return WindowName(id).contains("long.txt"); }, 60000));
  Activate(id);
  PressKeys({"Next", "Next", "Next"});
  QThread::msleep(500);

  ::kill(pid_t(window->Process().processId()), GetParam());
  // It ends by itself rather than by the signal (the status may carry a sanitizer's leak
  // report about the desktop bus library).
  ASSERT_GE(ExitCode(window->Process(), 30000), 0);
  const QString ini = QString::fromStdString(test::ReadBytes(home.File("Lumora.ini")));
  EXPECT_TRUE(ini.contains("File1=" + QString::fromStdString(longFile) + "\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("File2=" + QString::fromStdString(other) + "\r\n"));
  const QRegularExpressionMatch place = QRegularExpression("Pos1=(\\d+)").match(ini);
  ASSERT_TRUE(place.hasMatch());
  EXPECT_GT(place.captured(1).toInt(), 0);  // the place it was read to, not the start
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOfSession, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

// Settings that cannot be written stop no end of a session: the failure goes to standard
// error, not to a box nobody answers, and the file stays as it was.
TEST_F(InstanceEndToEnd, SigtermEndsAtOnceWhenTheSettingsCannotBeWritten) {
  LUMORA_REQUIRE_DISPLAY();
  const std::string settings = "[Option]\r\nOneExecute=1\r\n";
  const std::string ini = home.Write("Lumora.ini", settings);
  ASSERT_EQ(0, ::chmod(ini.c_str(), 0444));
  auto window = StartReadingErrors({QString::fromStdString(TextFile("text.txt"))});
  ASSERT_TRUE(WaitFor([&] { return Lines(Report()).size() >= 1; }, 60000));
  ::kill(pid_t(window->processId()), SIGTERM);
  EXPECT_GE(ExitCode(*window, 10000), 0);
  EXPECT_EQ(settings, test::ReadBytes(ini));
  EXPECT_TRUE(window->readAllStandardError().contains("Unable to write to " + QByteArray::fromStdString(ini)));
}

// A box of the start (a file that cannot be opened) waits for nobody at the end of a session.
TEST_F(InstanceEndToEnd, SigtermWhileTheFirstStartsBoxIsUpEndsTheProgram) {
  LUMORA_REQUIRE_DISPLAY();
  auto window = StartReadingErrors({QString::fromStdString(files.File("missing.txt"))});
  ASSERT_TRUE(WaitFor(
      [&] {
        return !RunTool("xdotool", {"search", "--onlyvisible", "--name", "missing\\.txt"}).isEmpty();
      },
      60000));
  ::kill(pid_t(window->processId()), SIGTERM);
  EXPECT_GE(ExitCode(*window, 10000), 0);
  EXPECT_TRUE(window->readAllStandardError().contains("missing.txt"));
  EXPECT_FALSE(test::ReadBytes(home.File("Lumora.ini")).empty());  // the settings are written
}

// Whether the process has its own handler for the signal yet (/proc's caught-signals mask).
bool CatchesSignal(qint64 pid, int signal) {
  const QString status = QString::fromStdString(test::ReadBytes("/proc/" + std::to_string(pid) + "/status"));
  const QRegularExpressionMatch caught = QRegularExpression("SigCgt:\\s*([0-9a-f]+)").match(status);
  return caught.hasMatch() && (caught.captured(1).toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
}

// A file past the line limit flashes a message while the window is being made; a SIGTERM
// then still ends the program, with the settings written.
TEST_F(InstanceEndToEnd, SigtermWhileTheWindowIsMadeEndsTheProgram) {
  LUMORA_REQUIRE_DISPLAY();
  std::string text;
  for (int i = 0; i < 600000; ++i) text += "x\r\n";
  const std::string big = files.Write("big.txt", text);
  auto window = Start({QString::fromStdString(big)});
  const qint64 pid = window->Process().processId();
  ASSERT_TRUE(WaitFor([&] { return CatchesSignal(pid, SIGTERM); }, 60000));
  ::kill(pid_t(pid), SIGTERM);
  ASSERT_GE(ExitCode(window->Process(), 30000), 0);
  EXPECT_TRUE(QString::fromStdString(test::ReadBytes(home.File("Lumora.ini"))).contains("[LastFile]"));
}

TEST_F(InstanceEndToEnd, LegacyCodedNamesOpenFromTheCommandLineAndByHandOver) {
  LUMORA_REQUIRE_DISPLAY();
  const std::string hangul = files.Write("\xC7\xD1\xB1\xDB.txt", "\xC7\xD1\xB1\xDB\r\n");    // 한글 in CP949
  const std::string document = files.Write("\xB9\xAE\xBC\xAD.txt", "\xB9\xAE\xBC\xAD\r\n");  // 문서
  auto first = StartWithBytes(hangul);
  QString id;
  ASSERT_TRUE(WaitFor(
      [&] {
        id = RunTool("xdotool", {"search", "--onlyvisible", "--name", QString::fromUtf8("한글\\.txt")})
                 .section('\n', 0, 0);
        return !id.isEmpty();
      },
      60000));
  EXPECT_EQ(QString::fromStdString(files.Path()) + QString::fromUtf8("/한글.txt - Lumora 2.47 p2"), WindowName(id));

  auto second = StartWithBytes(document);
  EXPECT_EQ(0, ExitCode(*second));
  EXPECT_TRUE(WaitFor([&] { return WindowName(id).contains(QString::fromUtf8("문서.txt")); }, 60000));
  // The window opened the very bytes it was given.
  EXPECT_EQ(hangul + "\n" + document + "\n", test::ReadBytes(Report()));
  first->terminate();
  first->waitForFinished(10000);
}

}  // namespace
}  // namespace lumora::e2e
