// End-to-end tests: the built program runs as its own process on the test's X display (started by
// tools/with-display.sh), and the test acts as the user does: real key presses and clicks through
// the X server (xdotool, XTEST), pixels read back from the screen.
#pragma once
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace lumora::e2e {

// Runs xdotool (or another X tool) and returns what it printed, trimmed.
inline QString RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 10000) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Waits, processing events, until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
  return true;
}

// The program under test, started with a private program home unless one is given.
class LumoraProcess {
 public:
  explicit LumoraProcess(const QStringList& arguments, const QString& home = {},
                         const QProcessEnvironment& extra = {}) {
    home_ = home.isEmpty() ? homeFolder_.path() : home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_HOME", home_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(LUMORA_BINARY, arguments);
    process_.waitForStarted();
  }
  ~LumoraProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
      }
    }
  }
  LumoraProcess(const LumoraProcess&) = delete;
  LumoraProcess& operator=(const LumoraProcess&) = delete;

  const QString& Home() const { return home_; }
  QProcess& Process() { return process_; }

  // The X id of the program's main (largest visible) window, once it is mapped; empty on time-out.
  QString WaitForWindow(int timeoutMs = 20000) {
    const QString pid = QString::number(process_.processId());
    QString found;
    WaitFor(
        [&] {
          const QStringList ids =
              RunTool("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts);
          int best = 0;
          for (const QString& id : ids) {
            const QString geometry = RunTool("xdotool", {"getwindowgeometry", id});
            const QRegularExpressionMatch size =
                QRegularExpression("Geometry: (\\d+)x(\\d+)").match(geometry);
            const int area = size.hasMatch() ? size.captured(1).toInt() * size.captured(2).toInt() : 0;
            if (area > best) best = area, found = id;
          }
          return !found.isEmpty();
        },
        timeoutMs);
    return found;
  }

 private:
  QTemporaryDir homeFolder_;
  QString home_;
  QProcess process_;
};

// Gives the window the keyboard focus, as a click on its title would.
inline void Activate(const QString& window) {
  RunTool("xdotool", {"windowactivate", "--sync", window});
  RunTool("xdotool", {"windowfocus", "--sync", window});
}

// Key presses through the X server to whatever has the focus ("ctrl+f", "Return", "KP_Enter").
inline void PressKeys(const QStringList& keys) {
  RunTool("xdotool", QStringList{"key", "--delay", "40"} + keys);
}

inline void TypeText(const QString& text) { RunTool("xdotool", {"type", "--delay", "30", text}); }

inline QString WindowName(const QString& window) { return RunTool("xdotool", {"getwindowname", window}); }

// The name of the window that has the keyboard focus.
inline QString FocusedWindowName() {
  return WindowName(RunTool("xdotool", {"getwindowfocus"}));
}

// Clicks at a point of the screen.
inline void ClickAt(int x, int y, int button = 1) {
  RunTool("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click",
                      QString::number(button)});
}

// What the screen shows of a window now, as the X server holds it.
inline QImage GrabWindow(const QString& window) {
  return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
}

}  // namespace lumora::e2e

// Every end-to-end test needs the display that the test command provides.
#define LUMORA_REQUIRE_DISPLAY()                                                          \
  do {                                                                                    \
    if (qgetenv("DISPLAY").isEmpty()) GTEST_SKIP() << "needs tools/with-display.sh";      \
  } while (0)
