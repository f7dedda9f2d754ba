// The floor of auto-scroll's share of a core: a bare Qt main window of the same size that does
// only what any program scrolling text at the fastest speed must do every 16 ms: move the
// window's pixels up by 16 rows, fill the strip that comes in, show a new figure in a status
// bar label and flush the window to X. Measured by auto_scroll_cpu.sh like the program itself
// (it ignores the file and the settings it is given). The tick comes from a worker thread that
// waits for it to run, as the program's timer does; with --window-timer it comes from a timer
// of the window's own thread instead.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

constexpr int kTickMs = 16;
constexpr int kRowsATick = 16;

class TStrips : public QWidget {
 public:
  TStrips() { setAttribute(Qt::WA_OpaquePaintEvent); }

  void Step() {
    ++steps_;
    const QRect area = rect();
    scroll(0, -kRowsATick, area);
    repaint(QRect(0, area.height() - kRowsATick, area.width(), kRowsATick));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), steps_ % 2 ? QColor(40, 70, 120) : QColor(50, 80, 130));
  }

 private:
  int steps_ = 0;
};

class TTicker : public QThread {
 public:
  explicit TTicker(QObject* target) : target_(target) {}
  void Stop() { stop_ = true; }

 protected:
  void run() override {
    while (!stop_) {
      msleep(kTickMs);
      QMetaObject::invokeMethod(target_, "Tick", Qt::BlockingQueuedConnection);
    }
  }

 private:
  QObject* target_;
  std::atomic<bool> stop_{false};
};

class TFloorWindow : public QMainWindow {
  Q_OBJECT

 public:
  TFloorWindow() {
    setCentralWidget(strips_ = new TStrips);
    statusBar()->addWidget(figure_ = new QLabel);
    figure_->setFixedSize(120, 15);
    figure_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

 public slots:
  void Tick() {
    ++ticks_;
    figure_->setText(QString::asprintf("%6d", ticks_ * kRowsATick / 20));
    strips_->Step();
  }

 private:
  TStrips* strips_;
  QLabel* figure_;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TFloorWindow window;
  window.resize(900, 800);
  window.show();
  QTimer windowTimer;
  TTicker ticker(&window);
  if (QApplication::arguments().contains("--window-timer")) {
    windowTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&windowTimer, &QTimer::timeout, &window, &TFloorWindow::Tick);
    windowTimer.start(kTickMs);
  } else {
    ticker.start();
  }
  const int result = QApplication::exec();
  ticker.Stop();
  // A tick the worker is waiting for runs here, so that it can end.
  while (ticker.isRunning() && !ticker.wait(10)) QCoreApplication::processEvents();
  return result;
}

#include "auto_scroll_floor.moc"
