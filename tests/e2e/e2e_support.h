// End-to-end tests: the built program runs as its own process on the test's X display (started by
// tools/with-display.sh), and the test acts as the user does: real key presses and clicks through
// the X server (xdotool, XTEST), pixels read back from the screen.
#pragma once
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>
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
            const QRegularExpressionMatch size = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(geometry);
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
inline void PressKeys(const QStringList& keys) { RunTool("xdotool", QStringList{"key", "--delay", "40"} + keys); }

inline void TypeText(const QString& text) { RunTool("xdotool", {"type", "--delay", "30", text}); }

inline QString WindowName(const QString& window) { return RunTool("xdotool", {"getwindowname", window}); }

// The name of the window that has the keyboard focus.
inline QString FocusedWindowName() { return WindowName(RunTool("xdotool", {"getwindowfocus"})); }

// Clicks at a point of the screen.
inline void ClickAt(int x, int y, int button = 1) {
  RunTool("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", QString::number(button)});
}

// Marks a block as the user does: Shift held, the left button dragged in steps from one point
// of the screen to another.
inline void ShiftDrag(const QPoint& from, const QPoint& to) {
  const auto at = [](const QPoint& point) {
    return QStringList{QString::number(point.x()), QString::number(point.y())};
  };
  RunTool("xdotool", QStringList{"mousemove", "--sync"} + at(from) + QStringList{"keydown", "shift", "mousedown", "1"});
  for (int step = 1; step <= 8; ++step) {
    RunTool("xdotool", QStringList{"mousemove", "--sync"} + at(from + (to - from) * step / 8));
    QThread::msleep(60);
  }
  RunTool("xdotool", {"mouseup", "1", "keyup", "shift"});
}

// What the screen shows of a window now, as the X server holds it.
inline QImage GrabWindow(const QString& window) {
  return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
}

// The window's client area in screen coordinates, as the window manager placed it.
inline QRect WindowGeometry(const QString& window) {
  const QString info = RunTool("xwininfo", {"-id", window});
  const auto value = [&info](const char* key) {
    return QRegularExpression(QString("%1:\\s*(-?\\d+)").arg(key)).match(info).captured(1).toInt();
  };
  return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

// Waits until the window has kept one geometry for a moment (the window manager done with it)
// and returns it.
inline QRect SettledGeometry(const QString& window, int timeoutMs = 10000) {
  QRect last = WindowGeometry(window);
  int quiet = 0;
  WaitFor(
      [&] {
        const QRect now = WindowGeometry(window);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
        return quiet >= 10;
      },
      timeoutMs);
  return last;
}

// The colour that most pixels of the image have: the background.
inline QRgb CommonestColour(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), best = it.key();
  return best;
}

// Dark ink on white: each pixel's distance from the image's background colour.
inline QImage InkImage(const QImage& image) {
  const QImage colour = image.convertToFormat(QImage::Format_RGB32);
  const QColor background = QColor::fromRgb(CommonestColour(colour));
  QImage ink(colour.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < colour.height(); ++y)
    for (int x = 0; x < colour.width(); ++x) {
      const QColor c = QColor::fromRgb(colour.pixel(x, y));
      const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue());
      ink.scanLine(y)[x] = uchar(255 - std::min(255, distance));
    }
  return ink;
}

// Removes the ruled lines (panel frames) from an ink image of one line of print: ink runs
// longer than the line is high, across, or nearly as long as it is high, down.
inline QImage WithoutRules(QImage ink) {
  const auto dark = [&ink](int x, int y) { return ink.scanLine(y)[x] < 160; };
  QImage out = ink;
  const int height = ink.height();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < ink.width();) {
      int end = x;
      while (end < ink.width() && dark(end, y)) ++end;
      if (end - x > height)
        for (int i = x; i < end; ++i) out.scanLine(y)[i] = 255;
      x = end + 1;
    }
  for (int x = 0; x < ink.width(); ++x)
    for (int y = 0; y < height;) {
      int end = y;
      while (end < height && dark(x, end)) ++end;
      if (end - y >= height * 3 / 4)
        for (int i = y; i < end; ++i) out.scanLine(i)[x] = 255;
      y = end + 1;
    }
  return out;
}

// Reads printed text with the OCR engine (tesseract; language "eng" or "kor") from an ink
// image, scaled up: window print is small for the engine.
inline QString ReadInk(const QImage& ink, const QString& language = "eng", int scale = 3) {
  QTemporaryDir folder;
  const QString file = folder.filePath("text.png");
  ink.scaled(ink.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file);
  return RunTool("tesseract", {file, "stdout", "-l", language, "--psm", "6"}, 30000).simplified();
}

inline QString ReadText(const QImage& image, const QString& language = "eng") {
  return ReadInk(InkImage(image), language);
}

// A reading folded for comparison: spaces dropped, and the letters the engine mistakes for the
// figures 1 and 0 (and those for them) made the figures. Fold both sides of a comparison.
inline QString OcrFold(QString text) {
  text.remove(' ');
  for (QChar& c : text) {
    if (QStringLiteral("lIi|!").contains(c)) c = '1';
    else if (c == 'O' || c == 'o') c = '0';
  }
  return text;
}

// The status bar at the bottom of a main-window image: the rows below the document's frame
// (or scroll bar) that keep the bar's colour at an edge of the window (text may reach one
// edge, not both). A tab strip above it, in the same colour, comes with it.
inline QImage StatusBarImage(const QImage& window) {
  int top = window.height() - 1;
  for (const int x : {0, window.width() - 1}) {
    const QRgb bar = window.pixel(x, window.height() - 1);
    int edgeTop = window.height() - 1;
    while (edgeTop > 0 && window.pixel(x, edgeTop - 1) == bar) --edgeTop;
    top = std::min(top, edgeTop);
  }
  return window.copy(0, top, window.width(), window.height() - top);
}

// What the status bar of the program's window shows, read by OCR without its panel frames.
inline QString StatusBarText(const QString& window) {
  return ReadInk(WithoutRules(InkImage(StatusBarImage(GrabWindow(window)))));
}

// A key of "Lumora.ini" in a program home as the file holds it; empty when missing.
inline QString IniValue(const QString& home, const QString& section, const QString& key) {
  QFile file(home + "/Lumora.ini");
  if (!file.open(QIODevice::ReadOnly)) return {};
  bool inSection = false;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromLatin1(raw).trimmed();
    if (line.startsWith('[')) inSection = line.compare("[" + section + "]", Qt::CaseInsensitive) == 0;
    else if (inSection && line.section('=', 0, 0).compare(key, Qt::CaseInsensitive) == 0) return line.section('=', 1);
  }
  return {};
}

}  // namespace lumora::e2e

// Every end-to-end test needs the display that the test command provides.
#define LUMORA_REQUIRE_DISPLAY()                                                     \
  do {                                                                               \
    if (qgetenv("DISPLAY").isEmpty()) GTEST_SKIP() << "needs tools/with-display.sh"; \
  } while (0)

namespace lumora::e2e {

// A window's client area on the screen, in device pixels, as the X server has it (xdotool's
// position counts the window manager's frame in).
inline QRect WindowRect(const QString& window) {
  const QString text = RunTool("xwininfo", {"-id", window});
  const auto number = [&text](const char* label) {
    const QRegularExpressionMatch match = QRegularExpression(QString(label) + ":\\s+(-?\\d+)").match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  };
  return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// The screen's size in device pixels.
inline QSize DisplaySize() {
  const QStringList size = RunTool("xdotool", {"getdisplaygeometry"}).split(' ');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// Waits until the window has shown the same picture for half a second, and returns it.
inline QImage SettledGrab(const QString& window, int timeoutMs = 10000) {
  QImage last = GrabWindow(window);
  int unchanged = 0;
  WaitFor(
      [&] {
        QThread::msleep(100);
        const QImage now = GrabWindow(window);
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
        return unchanged >= 5;
      },
      timeoutMs);
  return last;
}

}  // namespace lumora::e2e
