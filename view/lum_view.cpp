// TLumView core: construction, published properties, metrics, page size and redraw rules.
#include "view/lum_view.h"
#include "view/lum_view_accessible.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>

#include "chrome/threaded_timer.h"
#include "chrome/thumb_scroll_bar.h"
#include "render/path_text.h"
#include "render/window_font_glyphs.h"

namespace lumora {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

QFont TLumView::DefaultWindowFont() {
  QFont font(QFontDatabase::hasFamily("NanumGothicCoding") ? "NanumGothicCoding" : "Monospace");
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(16);
  return font;
}

// Starts with a blank monochrome back image, the default window font, and both TThumbScrollBar
// bars always shown, their actions going to this view's handlers.
TLumView::TLumView(QWidget* parent) : QAbstractScrollArea(parent) {
  TLumViewAccessible::Install();
  BackBitmap = QImage(kBackWidth, kBackHeight, QImage::Format_Mono);
  BackBitmap.fill(0);
  setFont(DefaultWindowFont());
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  // The viewport paints every pixel itself, so Qt skips clearing it before a paint; mouse tracking
  // delivers moves with no button held.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  setVerticalScrollBar(new TThumbScrollBar(Qt::Vertical));
  setHorizontalScrollBar(new TThumbScrollBar(Qt::Horizontal));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TLumView::OnVerticalAction);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &TLumView::OnHorizontalAction);
}

TLumView::~TLumView() = default;

// ---- Properties ----

void TLumView::SetBorderStyle(int value) {
  // Each setter here ignores a value equal to the current one or outside its range (InRange
  // includes both ends), so a repeated assignment never redraws or re-indexes.
  if (value == borderStyle_ || !InRange(value, bsNone, bsSingle)) return;
  borderStyle_ = value;
  setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TLumView::SetScrollBars(int value) {
  if (value == scrollBars_ || !InRange(value, ssNone, ssBoth)) return;
  scrollBars_ = value;
  const bool vertical = value == ssVertical || value == ssBoth;
  const bool horizontal = value == ssHorizontal || value == ssBoth;
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  UpdateScrollBar();
}

void TLumView::SetScrollMode(int value) {
  if (value == scrollMode_ || !InRange(value, smPixel, smPage)) return;
  scrollMode_ = value;
  // A partial pixel step left from the old mode is dropped.
  PixelStep = 0;
}

void TLumView::SetWordWrap(int value) {
  if (value == wordWrap_ || !InRange(value, wrNone, wrUser)) return;
  wordWrap_ = value;
  ReIndexAndShow();
}

void TLumView::SetWordWrapSize(int value) {
  if (value == wordWrapSize_ || value < 0) return;
  wordWrapSize_ = value;
  // The width is stored in any mode but used only under wrUser, so only then is the text
  // re-indexed.
  if (wordWrap_ == wrUser) ReIndexAndShow();
}

void TLumView::SetFontType(int value) {
  if (value == fontType_ || !InRange(value, ftTrueType, ftBitmap24)) return;
  fontType_ = value;
  // GetFontSize runs first because GetPageSize counts in the cell metrics it writes. Under
  // wrWindow the wrap width follows PageCols, so the text is re-indexed; otherwise it is only
  // redrawn.
  GetFontSize();
  GetPageSize();
  if (wordWrap_ == wrWindow) ReIndexAndShow();
  else RedrawIfLoaded();
}

void TLumView::SetPutMode(int value) {
  if (value == putMode_ || !InRange(value, pmNormal, pmFast)) return;
  putMode_ = value;
  RedrawIfLoaded();
}

void TLumView::SetLeftGap(int value) {
  if (value == metrics_.LeftGap || !InRange(value, 0, 400)) return;
  metrics_.LeftGap = value;
  Invalidate();
}

void TLumView::SetTopGap(int value) {
  if (value == metrics_.TopGap || !InRange(value, 0, 200)) return;
  metrics_.TopGap = value;
  Invalidate();
}

void TLumView::SetTabSize(int value) {
  if (value == tabSize_ || !InRange(value, 1, 8)) return;
  tabSize_ = value;
  ReIndexAndShow();
}

void TLumView::SetCharSpace(int value) {
  if (value == metrics_.CharSpace || !InRange(value, -3, 10)) return;
  metrics_.CharSpace = value;
  ReIndexAndShow();
}

void TLumView::SetLineSpace(int value) {
  if (value == metrics_.LineSpace || !InRange(value, 0, 50)) return;
  metrics_.LineSpace = value;
  // The page size is recounted with the new spacing; the text is redrawn, not re-indexed.
  GetFontSize();
  GetPageSize();
  RedrawIfLoaded();
}

void TLumView::SetAutoScroll(bool value) {
  if (value == autoScroll_) return;
  autoScroll_ = value;
  // Turning it off in pixel mode only raises StopScroll; in the other modes the timer is reset
  // here.
  if (value) SetScrollTimer();
  else if (scrollMode_ == smPixel) StopScroll = true;
  else ResetScrollTimer();
}

void TLumView::SetScrollTime(int value) {
  if (value == scrollTime_ || value < 0) return;
  scrollTime_ = value;
  // A running timer is given the new interval.
  if (scrollTimer_) scrollTimer_->SetInterval(ScrollTimerInterval());
}

void TLumView::SetMixMode(bool value) {
  if (value == Doc.MixMode) return;
  Doc.MixMode = value;
  RedrawIfLoaded();
}

void TLumView::SetHanjaMode(bool value) {
  if (value == display_.HanjaMode) return;
  display_.HanjaMode = value;
  RedrawIfLoaded();
}

void TLumView::SetJapanMode(bool value) {
  if (value == display_.JapanMode) return;
  display_.JapanMode = value;
  RedrawIfLoaded();
}

void TLumView::SetMouseLeft(int value) {
  if (InRange(value, mmNone, mmLeftRightScroll)) mouseLeft_ = value;
}

void TLumView::SetMouseMiddle(int value) {
  if (InRange(value, mmNone, mmLeftRightScroll)) mouseMiddle_ = value;
}

void TLumView::SetMouseRight(int value) {
  if (InRange(value, mmNone, mmLeftRightScroll)) mouseRight_ = value;
}

void TLumView::SetUrlEnable(bool value) {
  if (value == urlEnable_) return;
  urlEnable_ = value;
  if (!value) UrlDeleteCheck();
}

void TLumView::SetViewHtml(bool value) {
  if (value == Doc.ViewHtml) return;
  Doc.ViewHtml = value;
  // With no lines loaded, only the flag changes.
  if (!HasLines()) return;
  if (value) {
    Doc.StripHtmlText();
  } else {
    // Back to the markup: read the file again in the code the document has now.
    Doc.LoadFromFile(Doc.FileName, Doc.HanCode, -1);
  }
  // Either way the lines are indexed again, and the same top line is shown, clamped by ShowText.
  SetTextWordWrap();
  ShowText(TopLine());
}

void TLumView::SetTextColor(const QColor& color) {
  if (color == textColor_) return;
  textColor_ = color;
  Invalidate();
}

void TLumView::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

// A copy of display_ with the current font type and the document class's JIS flag filled in at the
// time of the call.
TDisplayOptions TLumView::DisplayOptions() const {
  TDisplayOptions options = display_;
  options.FontType = fontType_;
  options.JisFileExist = TLumDocument::JisFileExist;
  return options;
}

// ---- Document ----

int TLumView::LoadFromFile(const QString& fileName, int code, int maxBytes) {
  // Layout values are set on the document before loading, so it indexes the lines with the view's
  // current font, page and wrap width; under wrWindow it starts at column 0.
  GetFontSize();
  GetPageSize();
  Doc.WrapCols = GetWordWrapSize();
  Doc.TabSize = tabSize_;
  if (wordWrap_ == wrWindow) Doc.LeftCol = 0;
  const int result = Doc.LoadFromFile(QStringToPath(fileName), code, maxBytes);
  // Only a nonzero result refreshes URLs, scroll bar and screen; a zero result leaves the view as
  // it was.
  if (result != 0) {
    UrlDeleteCheck();
    UpdateScrollBar();
    Invalidate();
  }
  return result;
}

void TLumView::Clear() {
  Doc.Clear();
  SelectionDropped = false;
  GetFontSize();
  GetPageSize();
  BackBitmap.fill(0);
  UpdateScrollBar();
  Invalidate();
}

// Updating is one flag, not a count: a single EndUpdate ends every BeginUpdate, then shows the
// text once and sets the scroll bar.
void TLumView::BeginUpdate() { Updating = true; }

void TLumView::EndUpdate() {
  Updating = false;
  ShowText(TopLine());
  UpdateScrollBar();
}

void TLumView::ShowText(int line) {
  if (!isEnabled() || Updating) return;
  // The top line is clamped so that a full page stays filled: with 100 lines and 30 per page, 90
  // becomes 70 and -5 becomes 0; with 10 lines on a 30-line page the upper bound is -20, so it is
  // 0.
  Doc.TopLine = std::max(0, std::min(line, Doc.LineCount - PageLines));
  // Jumps (find, bookmarks, titles) move the thumb with the text; a dragged thumb stays put.
  if (!verticalScrollBar()->isSliderDown()) SetScrollBarPos(LeftCol(), TopLine() / std::max(1, Doc.ScrollScale));
  if (putMode_ == pmFast) DrawBackImage(Doc.TopLine);
  Paint();
  emit OnChange();
}

void TLumView::Show() {
  // A resize event with equal old and new sizes runs resizeEvent's layout without a real resize;
  // when the width matches LastWidth nothing is re-wrapped, only the scroll bar and text are
  // refreshed.
  QResizeEvent event(viewport()->size(), viewport()->size());
  resizeEvent(&event);
}

void TLumView::ReIndexAndShow() {
  if (!Doc.Buffer()) return;
  SetTextWordWrap();
  ShowText(TopLine());
}

void TLumView::RedrawIfLoaded() {
  if (Doc.Buffer()) ShowText(TopLine());
}

// ---- Layout ----

void TLumView::SetTextWordWrap() {
  GetFontSize();
  GetPageSize();
  // The metrics are refreshed even when nothing is loaded or the view is disabled; a zero column
  // pitch leaves the text unwrapped.
  if (!isEnabled() || !Doc.Buffer() || metrics_.ColumnPitch() == 0) return;
  if (wordWrap_ == wrWindow) Doc.LeftCol = 0;
  Doc.SetTextWordWrap(GetWordWrapSize(), tabSize_);
  UpdateScrollBar();
}

int TLumView::GetWordWrapSize() const { return lumora::GetWordWrapSize(wordWrap_, metrics_, PageCols, wordWrapSize_); }

void TLumView::GetFontSize() {
  switch (fontType_) {
    case ftBitmap16:
      CharHeight = 16;
      CharWidth = 8;
      break;
    case ftBitmap24:
      CharHeight = 24;
      CharWidth = 12;
      break;
    default: {
      const QFontMetrics metrics = GridFontMetrics(font());
      CharHeight = std::max(1, metrics.height());
      // One grid column is half the advance of a Hangul syllable, which takes two: an advance of
      // 16 gives CharWidth 8. Both sizes are at least 1.
      CharWidth = std::max(1, metrics.horizontalAdvance(QString::fromUtf8("가")) / 2);
    }
  }
  metrics_.CharHeight = CharHeight;
  metrics_.CharWidth = CharWidth;
}

int TLumView::GetPageSize() {
  PageLines = metrics_.PageLines(viewport()->height());
  PageCols = metrics_.PageCols(viewport()->width());
  return PageCols;
}

// ---- Window events ----

void TLumView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  GetPageSize();
  const int width = viewport()->width();
  if (Doc.Buffer() && isEnabled()) {
    // Under wrWindow only a change of width re-wraps; a change of height only resets the scroll
    // bar before the redraw.
    if (wordWrap_ == wrWindow && width != LastWidth) SetTextWordWrap();
    else UpdateScrollBar();
    ShowText(TopLine());
  }
  // The width is recorded even when nothing is loaded, so the next resize compares with it.
  SelectionDropped = false;
  LastWidth = width;
}

void TLumView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Only font changes matter, and only for TrueType, because the bitmap cell sizes do not depend
  // on the widget font.
  if (event->type() != QEvent::FontChange || fontType_ != ftTrueType) return;
  // SetTextWordWrap recounts font and page size itself before re-wrapping; for the other wrap
  // modes they are recounted below.
  if (wordWrap_ == wrWindow) SetTextWordWrap();
  UpdateScrollBar();
  GetFontSize();
  GetPageSize();
  RedrawIfLoaded();
}

}  // namespace lumora
