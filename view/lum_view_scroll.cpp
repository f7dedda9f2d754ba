// TLumView input, part one: vertical and horizontal scrolling, the scroll bars, the view's own
// keys and automatic scrolling.
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "base/clamp.h"
#include "chrome/threaded_timer.h"
#include "render/grid_canvas.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

constexpr int kMaxPageRepeat = 300;
// A screen shows a new picture about every 16 ms: auto-scroll steps due faster than that are
// made together in one timer tick and shown once.
constexpr int kFrameMs = 16;
// A figure that changes faster than this cannot be read: while auto-scroll runs, listeners
// hear of its ticks at most this often, and at once when it stops.
constexpr std::chrono::milliseconds kNoticeEvery(66);

// The window scroll codes that QAbstractSlider actions stand for; -1 for none.
int ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return 0;
    case QAbstractSlider::SliderSingleStepAdd: return 1;
    case QAbstractSlider::SliderPageStepSub: return 2;
    case QAbstractSlider::SliderPageStepAdd: return 3;
    case QAbstractSlider::SliderMove: return 5;
    case QAbstractSlider::SliderToMinimum: return 6;
    case QAbstractSlider::SliderToMaximum: return 7;
    default: return -1;
  }
}

}  // namespace

int TLumView::VScrollBarScroll(int type, int position) {
  // Fast mode's image is still risen by the steps of a stopping pixel auto-scroll.
  const bool pixelOffset = PixelStep != 0 && putMode_ == pmFast;
  PixelStep = 0;
  if (!Doc.Buffer()) return 0;
  PrevTopLine = TopLine();
  const long long top = TopLine();
  long long line;
  switch (type) {
    case 0: line = top - 1; break;
    case 1: line = top + 1; break;
    case 2: line = top - (PageLines + PageRepeat - static_cast<long long>(position)); break;
    case 3: line = top + (PageLines + PageRepeat - static_cast<long long>(position)); break;
    case 4:
    case 5:
      // A scaled thumb cannot address the last lines: its last positions mean the end.
      if (Doc.ScrollScale >= 2 && position >= Doc.ScrollMax - PageLines + 1) line = LineCount();
      else line = static_cast<long long>(position) * Doc.ScrollScale;
      break;
    case 6: line = 0; break;
    case 7: line = LineCount(); break;
    case 8: line = top; break;
    case -100: line = top - PageLines / 2; break;
    case -99: line = top + PageLines / 2; break;
    default: return 0;
  }
  const int newTop = int(ClampToRange<long long>(std::min<long long>(line, LineCount() - PageLines), 0, LineCount()));
  if (newTop == top) return 0;
  Doc.TopLine = newTop;
  PrevTopLine = newTop;

  SetScrollBarPos(LeftCol(), type == 4 || type == 5 ? position : newTop / Doc.ScrollScale);
  if (type == 2 || type == 3) PageRepeat = std::min(PageRepeat + 1, kMaxPageRepeat);
  // Less than a page: the rows still in view stay and only those that come in are drawn.
  const int moved = newTop - int(top);
  if (std::abs(moved) < PageLines && !pixelOffset && isEnabled()) {
    if (moved == -1) TextUpScroll();
    else if (moved == 1) TextDownScroll();
    else MoveText(moved);
    // The one-line moves tell through their repaint or their image shift; the others as ShowText.
    if (type != 0 && type != 1) emit OnChange();
  } else {
    ShowText(TopLine());
  }
  return 1;
}

int TLumView::HScrollBarScroll(int type, int position) {
  if (!Doc.Buffer() || type < 0 || type > 8) return 0;
  const long long left = LeftCol();
  long long column = left;
  switch (type) {
    case 0: column = left - 8; break;
    case 1: column = left + 8; break;
    case 2: column = left - 1; break;
    case 3: column = left + 1; break;
    case 4:
    case 5: column = position; break;
    case 6: column = 0; break;
    case 7: column = Doc.WrapCols; break;
    case 8: break;
  }
  const int newLeft =
      int(ClampToRange<long long>(std::min<long long>(column, Doc.WrapCols - PageCols), 0, Doc.WrapCols));
  if (newLeft == left) return 0;
  Doc.LeftCol = newLeft;
  SetScrollBarPos(newLeft, TopLine() / Doc.ScrollScale);
  PaintScrolled();
  return 1;
}

void TLumView::SetScrollBarPos(int horizontal, int vertical) {
  const bool outer = settingScrollBars_;
  settingScrollBars_ = true;
  horizontalScrollBar()->setValue(horizontal);
  verticalScrollBar()->setValue(vertical);
  settingScrollBars_ = outer;
}

void TLumView::UpdateScrollBar() {
  const bool outer = settingScrollBars_;
  settingScrollBars_ = true;
  // The bar's range holds thumb positions: a window scroll range of 0..max with a page of p
  // lets the thumb go up to max - p + 1.
  auto setUp = [](QScrollBar* bar, int max, int page, int position) {
    const int last = std::max(0, max - std::max(page, 1) + 1);
    bar->setRange(0, last);
    bar->setPageStep(std::max(page, 1));
    bar->setSingleStep(1);
    bar->setValue(std::clamp(position, 0, last));
    bar->setEnabled(page > 0 && max >= page);
  };
  QScrollBar* vertical = verticalScrollBar();
  if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) {
    const int top = std::max(0, std::min(TopLine(), LineCount() - PageLines + 1));
    setUp(vertical, Doc.Buffer() ? Doc.ScrollMax : 0, PageLines, top / Doc.ScrollScale);
  } else if (scrollBars_ == ssNone) {
    vertical->setRange(0, 0);
  }

  QScrollBar* horizontal = horizontalScrollBar();
  if (scrollBars_ == ssNone) {
    horizontal->setRange(0, 0);
  } else if (wordWrap_ == wrWindow) {
    // Nothing scrolls sideways: the bar goes away.
    horizontal->setRange(0, 0);
    horizontal->setPageStep(0);
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    const Qt::ScrollBarPolicy policy = scrollBars_ == ssVertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
    const int wrapCols = Doc.Buffer() ? Doc.WrapCols : 0;
    setUp(horizontal, wrapCols, wrapCols == 0 ? 0 : PageCols, std::min(LeftCol(), wrapCols - PageCols + 1));
  }
  settingScrollBars_ = outer;
}

// The slider has already moved its own way when the action arrives; the scroll puts it where
// the view really is.
void TLumView::OnVerticalAction(int action) {
  const int type = ScrollCodeOf(action);
  if (type < 0 || settingScrollBars_) return;
  QScrollBar* bar = verticalScrollBar();
  const int position = type == 5 ? bar->sliderPosition() : 0;
  VScrollBarScroll(type, position);
  bar->setSliderPosition(type == 5 ? position : TopLine() / Doc.ScrollScale);
}

void TLumView::OnHorizontalAction(int action) {
  const int type = ScrollCodeOf(action);
  if (type < 0 || settingScrollBars_) return;
  QScrollBar* bar = horizontalScrollBar();
  HScrollBarScroll(type, type == 5 ? bar->sliderPosition() : 0);
  bar->setSliderPosition(LeftCol());
}

void TLumView::scrollContentsBy(int, int) {
  // The view draws its page itself from TopLine and LeftCol.
}

bool TLumView::focusNextPrevChild(bool) {
  // Tab is no focus move here: keys go to the view.
  return false;
}

void TLumView::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool alt = event->modifiers() & Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_Up: VScrollBarScroll(0, 0); break;
    case Qt::Key_Down: VScrollBarScroll(1, 0); break;
    case Qt::Key_PageUp: VScrollBarScroll(ctrl ? 6 : 2, 0); break;
    case Qt::Key_PageDown: VScrollBarScroll(ctrl ? 7 : 3, 0); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: VScrollBarScroll(3, 0); break;
    case Qt::Key_Home: VScrollBarScroll(ctrl ? 6 : -100, 0); break;
    case Qt::Key_End: VScrollBarScroll(ctrl ? 7 : -99, 0); break;
    case Qt::Key_Left: HScrollBarScroll(alt ? 2 : 0, 0); break;
    case Qt::Key_Right: HScrollBarScroll(alt ? 3 : 1, 0); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Kept here, as the view takes Tab (focusNextPrevChild): no focus move by a parent.
      break;
    default:
      // Not the scroll area's own key scrolling: other keys go on to the parent.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TLumView::keyReleaseEvent(QKeyEvent* event) {
  QWidget::keyReleaseEvent(event);
  // A held key repeats as release and press pairs here; only the real release ends paging.
  if (!event->isAutoRepeat()) PageRepeat = 0;
}

// ---- Automatic scrolling ----

void TLumView::SetScrollTimer() {
  scrollTimer_.reset();
  PixelStep = 0;
  // A stop asked for a run that has ended belongs to that run.
  StopScroll = false;
  if (!HasLines()) return;
  scrollTimer_ = std::make_unique<TThreadedTimer>();
  scrollTimer_->SetInterval(ScrollTimerInterval());
  scrollTimer_->SetOnTimer([this] { RunScrollSteps(); });
}

int TLumView::ScrollStepsPerTick() const { return scrollTime_ > 0 ? std::max(1, kFrameMs / scrollTime_) : 1; }

int TLumView::ScrollTimerInterval() const { return scrollTime_ * ScrollStepsPerTick(); }

void TLumView::RunScrollSteps() {
  {
    // Those who listen hear of the steps once, as the window shows them once.
    const QSignalBlocker quiet(this);
    deferScrollPaint_ = true;
    for (int step = ScrollStepsPerTick(); step > 0 && scrollTimer_; --step) OnScrollTimer();
    RiseOwedRows();
    deferScrollPaint_ = false;
  }
  // Told first, the listeners' own updates (the status figure) go out in the window's one
  // repaint of this tick rather than in a second one.
  const auto now = std::chrono::steady_clock::now();
  if (!scrollTimer_ || now - lastScrollNotice_ >= kNoticeEvery) {
    lastScrollNotice_ = now;
    emit OnChange();
  }
  PaintScrolled();
}

void TLumView::ResetScrollTimer() {
  scrollTimer_.reset();
  emit OnChange();
}

void TLumView::RiseOwedRows() {
  if (owedRise_ == 0) return;
  const int rows = owedRise_;
  owedRise_ = 0;
  TextUpDown(-rows);
}

void TLumView::OnScrollTimer() {
  if (!Doc.Buffer()) {
    ResetScrollTimer();
    return;
  }
  if (TopLine() >= LineCount() - PageLines) StopScroll = true;
  if (StopScroll) {
    RiseOwedRows();
    autoScroll_ = false;
    ResetScrollTimer();
    StopScroll = false;
    PixelStep = 0;
    ShowText(TopLine());
    return;
  }
  if (scrollMode_ != smPixel) {
    if (!VScrollBarScroll(scrollMode_ == smLine ? 1 : 3, 0)) ResetScrollTimer();
    StopScroll = false;
    PageRepeat = 0;
    return;
  }
  ++PixelStep;
  if (PixelStep > LineHeight()) {
    // The line height shrank during this line: finish the line with a whole redraw.
    RiseOwedRows();
    PixelStep = 0;
    Doc.TopLine += 1;
    SetScrollBarPos(LeftCol(), TopLine() / Doc.ScrollScale);
    ShowText(TopLine());
    return;
  }
  if (putMode_ == pmFast) {
    if (PixelStep == 1) {
      RiseOwedRows();
      DrawBelowPage();
    }
    if (deferScrollPaint_) ++owedRise_;
    else TextUpDown(-1);
  }
  // Normal mode's page moves a whole line at the first step after TopLine moved.
  PaintScrolled();
  if (PixelStep == LineHeight()) {
    Doc.TopLine += 1;
    SetScrollBarPos(LeftCol(), TopLine() / Doc.ScrollScale);
    PixelStep = 0;
    emit OnChange();
  }
}

void TLumView::DrawBelowPage() {
  TMonoCanvas canvas(BackBitmap);
  SelectFont(canvas);
  TextOutA(canvas, 0, (PageLines + 1) * LineHeight(), TopLine() + PageLines + 1);
}

}  // namespace lumora
