// Start-up work that the first frame does not need: the program's icon, the tray icon and the
// desktop's entry for the file opened at start wait until the window shows its text.
#include <QTimer>
#include <utility>

#include "shell/main_form.h"

namespace lumora {

void TMainForm::AfterFirstFrame(std::function<void()> work) {
  if (startingUp_ && !firstFramePainted_) {
    firstFrameWork_.push_back(std::move(work));
    return;
  }
  // Work that waits came first and stays first.
  RunFirstFrameWork();
  work();
}

void TMainForm::RunFirstFrameWork() {
  std::vector<std::function<void()>> work;
  work.swap(firstFrameWork_);
  for (const std::function<void()>& step : work) step();
}

// The frame reaches the screen when the painting that this paint is part of has ended: what
// waits for it runs after that.
void TMainForm::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (firstFramePainted_) return;
  firstFramePainted_ = true;
  if (!firstFrameWork_.empty()) QTimer::singleShot(0, this, &TMainForm::RunFirstFrameWork);
}

}  // namespace lumora
