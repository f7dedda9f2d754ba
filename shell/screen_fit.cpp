/*
 * Keeps top-level windows within a screen's available area. FitWindowToArea does the arithmetic on
 * a client rectangle and its frame margins, and KeepWindowOnScreen reads both from a live window
 * and applies the result. Because the frame is known only once shown, KeepOnScreenWhenFramed adds
 * a one-shot filter that fits again at first exposure.
 */
#include "shell/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace lumora {
namespace {

// The start of a span of `length` moved into [low, low + room): the near edge wins when it
// cannot fit.
int FitSpan(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

// Runs the fit at the window's first exposure and removes itself.
class TFirstExposure : public QObject {
 public:
  // Parented to the native window, so the filter dies with it if it is never exposed.
  explicit TFirstExposure(QWidget* window) : QObject(window->windowHandle()), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An expose that leaves the window unexposed (being hidden or obscured) does not count.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      if (window_) KeepWindowOnScreen(window_);
      // Deferred deletion, because this runs inside the event's dispatch.
      deleteLater();
    }
    // False lets the expose still reach the window.
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area, const QSize& minimum) {
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  // Example: a client 1600 wide with 5-pixel side frames in an area 1366 wide at x 0 (minimum 400)
  // gets width max(400, min(1600, 1356)) = 1356, and its left edge FitSpan(95, 1366, 0, 1366) = 0,
  // so the client starts at x 5.
  const int width = std::max(minimum.width(), std::min(client.width(), area.width() - frameWidth));
  const int height = std::max(minimum.height(), std::min(client.height(), area.height() - frameHeight));
  const int left = FitSpan(client.left() - frame.left(), width + frameWidth, area.left(), area.width());
  const int top = FitSpan(client.top() - frame.top(), height + frameHeight, area.top(), area.height());
  return QRect(left + frame.left(), top + frame.top(), width, height);
}

void KeepWindowOnScreen(QWidget* window) {
  // The window manager owns the geometry in these states.
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QRect client = window->geometry();
  const QScreen* screen = QGuiApplication::screenAt(client.center());
  // A window whose centre lies on no screen falls back to its own screen.
  if (!screen) screen = window->screen();
  if (!screen) return;
  const QRect frame = window->frameGeometry();
  // The margins are the difference between frame and client geometry, all zero while the window is
  // unframed.
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  const QRect fitted = FitWindowToArea(client, margins, screen->availableGeometry(), window->minimumSize());
  if (fitted != client) window->setGeometry(fitted);
}

void KeepOnScreenWhenFramed(QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  handle->installEventFilter(new TFirstExposure(window));
}

}  // namespace lumora
