// TLumView input, part two: mouse actions and the view's own double clicks, mouse selection
// with the clipboard, and the addresses under the pointer.
#include <QFocusEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <chrono>

#include "chrome/desktop.h"
#include "chrome/threaded_timer.h"
#include "engine/han_code.h"
#include "engine/url_detect.h"
#include "view/lum_view.h"
#include "view/lum_view_accessible.h"

namespace lumora {
namespace {

constexpr int kBlockTimerInterval = 10;
constexpr long long kDoubleClickTime = 500;

// Buttons numbered as the mouse actions know them; -1 for the others.
int ButtonIndex(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return -1;
  }
}

bool NoShiftKeys(Qt::KeyboardModifiers modifiers) {
  return !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Double clicks are the views' own: one last release and one armed flag for all of them.
struct TDoubleClickState {
  bool Started = false;
  long long LastRelease = 0;
  bool Armed = false;
};

TDoubleClickState& DoubleClickState() {
  static TDoubleClickState state;
  return state;
}

// Text of the document in KS (or single bytes in an ASCII document) as the desktop's text.
QString DesktopText(const std::string& text, int hanCode) {
  std::string utf8;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  if (hanCode == hcAscii) AppendSingleByteLineAsUtf8(utf8, bytes, int(text.size()));
  else AppendKsLineAsUtf8(utf8, bytes, int(text.size()), false);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

std::function<long long()> TLumView::DoubleClickClock = [] {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
};

// ---- Position ----

int TLumView::GetCurPos(TTextPos& pos, int& lineLength, int x, int y) {
  if (x < 0) {
    x = mouseCursor_.x();
    y = mouseCursor_.y();
  }
  const int givenX = x;
  x -= metrics_.LeftGap;
  y -= metrics_.TopGap;
  pos = TTextPos();
  lineLength = 0;
  if (!HasLines()) return 0;
  const int lineHeight = std::max(1, LineHeight()), pitch = std::max(1, ColumnPitch());
  const long long line = static_cast<long long>(y / lineHeight) + TopLine();
  int width = 0;  // of the line under the pointer, in columns
  if (line < 0) {
    lineLength = GetTextLen(0);
  } else if (line >= LineCount()) {
    pos.Line = LineCount() - 1;
    lineLength = GetTextLen(pos.Line);
    pos.Offset = lineLength;
  } else {
    pos.Line = int(line);
    lineLength = GetTextLen(pos.Line);
    const unsigned char* text = Doc.LinePtr(pos.Line);
    width = GetStrPos(text, lineLength, lineLength, spByteToColumn, tabSize_);
    const long long column = std::max(0LL, static_cast<long long>(x / pitch) + 1 + LeftCol());
    if (column > width) {
      // Right of the text: the start of the next line, or the end of the last one.
      if (pos.Line + 1 < LineCount()) {
        ++pos.Line;
        lineLength = GetTextLen(pos.Line);
        pos.Offset = 0;
      } else {
        pos.Offset = lineLength;
      }
    } else {
      pos.Offset = std::min(GetStrPos(text, lineLength, int(column), spColumnToByte, tabSize_), lineLength);
    }
  }

  const int clientWidth = viewport()->width();
  if (x < 0 && LeftCol() > 0) return 3;
  if (givenX > clientWidth &&
      static_cast<long long>(clientWidth - metrics_.LeftGap) < static_cast<long long>(width - LeftCol()) * pitch)
    return 4;
  if (y < 0 && TopLine() > 0) return 1;
  if (y >= PageLines * lineHeight && TopLine() < LineCount() - PageLines) return 2;
  return 0;
}

// ---- Mouse ----

void TLumView::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (ButtonIndex(button) < 0) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  event->accept();
  const QPoint point = event->position().toPoint();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  mouseCursor_ = point;
  LastMouseX = point.x();
  LastMouseY = point.y();
  ResetBlockTimer();
  if (UrlClick(button, modifiers, event->buttons())) return;
  emit OnMouseDown(button, modifiers, point.x(), point.y());

  if (button != Qt::RightButton && HasLines() && Doc.HasBlock()) {
    Doc.BlockEnd = Doc.BlockStart;
    SelectionDropped = true;
    ShowText(TopLine());
  }
  // The view pops its menu up itself: no context-menu event for it or its parents.
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);

  MouseAction = mmNone;
  Doc.BoxBlock = false;
  if (modifiers & Qt::ControlModifier) return;
  if (modifiers & (Qt::ShiftModifier | Qt::AltModifier)) MouseAction = mmBlockMode;
  else if (button == Qt::LeftButton) MouseAction = mouseLeft_;
  else if (button == Qt::RightButton) MouseAction = mouseRight_;
  else MouseAction = mouseMiddle_;
  MouseButton = ButtonIndex(button);

  switch (MouseAction) {
    case mmUpScroll: RepeatLineScroll(0); break;
    case mmDownScroll: RepeatLineScroll(1); break;
    case mmPrevPage: VScrollBarScroll(2, 0); break;
    case mmNextPage: VScrollBarScroll(3, 0); break;
    case mmBlockMode: StartSelection(point.x(), point.y(), modifiers & Qt::AltModifier); break;
    default: break;  // the others act on move or release
  }
}

void TLumView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks are found at the releases: the second press is a press like any other.
  mousePressEvent(event);
}

void TLumView::RepeatLineScroll(int type) {
  const QPointer<TLumView> self(this);
  const int button = MouseButton;
  // The release that ends the loop is handled inside it.
  while (self && MouseButton == button && isVisible()) {
    QCoreApplication::processEvents();
    if (!self || MouseButton != button) break;
    VScrollBarScroll(type, 0);
  }
}

void TLumView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  mouseCursor_ = point;
  if (!HasLines()) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (event->buttons() == Qt::NoButton && MouseButton < 0 && !blockTimer_ && mouseLeft_ != mmBlockMode &&
      NoShiftKeys(modifiers) && urlEnable_ && MouseAction == mmNone && !autoScroll_) {
    UrlTrack(point.x(), point.y());
    return;
  }
  UrlDeleteCheck();
  MoveByDrag(point.x(), point.y());
  emit OnMouseMove(modifiers, point.x(), point.y());
}

// Drag scrolling: a line for every 4 pixels up or down, 8 columns for every 8 pixels sideways,
// as one step per move event whatever its size.
void TLumView::MoveByDrag(int x, int y) {
  const bool vertical = MouseAction == mmUpDownScroll;
  if (!vertical && MouseAction != mmLeftRightScroll) return;
  const int backward = MouseInvertLR ? 1 : 0, forward = 1 - backward;
  if (vertical) {
    const int dy = (y - LastMouseY) / 4;
    if (dy != 0) {
      VScrollBarScroll(dy > 0 ? forward : backward, 0);
      LastMouseY = y;
    }
  }
  const int dx = (x - LastMouseX) / 8;
  if (dx != 0 && (!vertical || MouseHorzMove)) {
    HScrollBarScroll(dx > 0 ? forward : backward, 0);
    LastMouseX = x;
  }
}

void TLumView::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (ButtonIndex(button) < 0) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  const QPoint point = event->position().toPoint();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  mouseCursor_ = point;
  LastMouseX = LastMouseY = 0;
  MouseButton = -1;
  if (!UrlCheck(button, modifiers, event->buttons()) && MouseAction == mmPopupMenu) PopupMenuAt(point.x(), point.y());
  const bool marked = MouseAction == mmBlockMode && HasLines() && Doc.HasBlock();
  MouseAction = mmNone;
  PageRepeat = 0;
  ResetBlockTimer();

  if (DetectDoubleClick(button)) return;
  // As every X11 program does: what the mouse marks, a middle click pastes elsewhere.
  if (marked) Desktop().SetSelectionText(BlockText());
  if (BlockAutoCopy) CopyToClipboard();
  if (BlockAfterPopup && Doc.HasBlock()) PopupMenuAt(point.x(), point.y());
  TLumViewAccessible::Notify(this);
  emit OnMouseUp(button, modifiers, point.x(), point.y());
}

bool TLumView::DetectDoubleClick(Qt::MouseButton button) {
  TDoubleClickState& state = DoubleClickState();
  const long long now = DoubleClickClock();
  if (!state.Started) {
    state.Started = true;
    state.LastRelease = now;
  }
  // The release that ends a drag is never the first click of a double click.
  if (Doc.HasBlock()) state.LastRelease = now;
  bool fire = false;
  if (button == Qt::LeftButton) {
    if (now - state.LastRelease < kDoubleClickTime && now != state.LastRelease && state.Armed) {
      fire = !SelectionDropped && isSignalConnected(QMetaMethod::fromSignal(&TLumView::OnDblClick));
    }
    state.Armed = true;
  } else {
    state.Armed = false;
  }
  state.LastRelease = now;
  SelectionDropped = false;
  if (fire) emit OnDblClick();
  return fire;
}

void TLumView::PopupMenuAt(int x, int y) {
  if (PopupMenu) PopupMenu->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

void TLumView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  emit OnEnter();
}

void TLumView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  ResetBlockTimer();
  emit OnExit();
}

// ---- Selection ----

void TLumView::StartSelection(int x, int y, bool box) {
  if (!HasLines()) return;
  MouseButton = 1;  // keeps address tracking off until the release
  Doc.BoxBlock = box;
  int length = 0;
  GetCurPos(BlockAnchor, length, x, y);
  BlockCaret = BlockAnchor;
  const int anchor = Doc.LineStart[BlockAnchor.Line] + BlockAnchor.Offset;
  if (putMode_ == pmNormal && Doc.HasBlock()) {
    Doc.BlockStart = Doc.BlockEnd = anchor;
    Paint();
  }
  Doc.BlockStart = Doc.BlockEnd = anchor;
  GetBlockPos();
  SetBlockTimer();
}

void TLumView::SetBlockTimer() {
  if (blockTimer_) return;
  blockTimer_ = std::make_unique<TThreadedTimer>();
  blockTimer_->SetInterval(kBlockTimerInterval);
  blockTimer_->SetOnTimer([this] { OnBlockTimer(); });
}

void TLumView::ResetBlockTimer() { blockTimer_.reset(); }

void TLumView::OnBlockTimer() {
  if (MouseAction != mmBlockMode || !HasLines()) {
    ResetBlockTimer();
    return;
  }
  int length = 0;
  const int edge = GetCurPos(BlockCaret, length, -1, -1);
  const int oldEnd = Doc.BlockEnd;
  Doc.BlockEnd = Doc.LineStart[BlockCaret.Line] + BlockCaret.Offset;
  GetBlockPos();
  // Outside the text the block keeps growing with the page.
  switch (edge) {
    case 0:
      if (Doc.BlockEnd != oldEnd) Paint();
      break;
    case 1: VScrollBarScroll(0, 0); break;
    case 2: VScrollBarScroll(1, 0); break;
    case 3: HScrollBarScroll(0, 0); break;
    case 4: HScrollBarScroll(1, 0); break;
  }
}

QString TLumView::BlockText() { return DesktopText(Doc.GetBlockBuffer(hcKS), Doc.HanCode); }

void TLumView::CopyToClipboard() {
  if (!HasLines() || !Doc.HasBlock()) return;
  Desktop().SetClipboardText(BlockText());
  if (BlockCopyAfterFree) {
    Doc.BlockStart = Doc.BlockEnd = 0;
    ShowText(TopLine());
  }
}

void TLumView::ClearSelection() {
  if (!HasLines()) return;
  Doc.ClearSelection();
  UpdateScrollBar();
  ShowText(TopLine());
}

// ---- Addresses ----

void TLumView::UrlTrack(int x, int y) {
  const int pitch = std::max(1, ColumnPitch()), lineHeight = std::max(1, LineHeight());
  const int column = (x - metrics_.LeftGap) / pitch, row = (y - metrics_.TopGap) / lineHeight;
  const long long line = static_cast<long long>(TopLine()) + row;
  if (!HasLines() || column < 0 || line < 0 || line >= LineCount()) {
    UrlDeleteCheck();
    return;
  }
  const unsigned char* text = Doc.LinePtr(int(line));
  int length = GetTextLen(int(line));
  // Columns walked byte by byte: a TAB to the next tab stop, every other byte one column.
  const auto nextColumn = [this, text](int columns, int i) {
    return text[i] == '\t' ? columns + tabSize_ - columns % tabSize_ : columns + 1;
  };
  // The byte under the pointer: the one whose columns first pass LeftCol + column.
  const long long target = static_cast<long long>(LeftCol()) + column;
  int position = -1;
  for (int i = 0, columns = 0; i < length; ++i) {
    columns = nextColumn(columns, i);
    if (columns > target) {
      position = i;
      break;
    }
  }
  if (position < 0) {
    UrlDeleteCheck();
    return;
  }
  int kind = ukNone;
  const std::string address = GetUrlString(position, text, length, kind);
  if (address.empty()) {
    UrlDeleteCheck();
    return;
  }
  const int offset = Doc.LineStart[size_t(line)] + position;
  if (offset >= Doc.TextLength - length) return;  // an address at the very end of the text
  UrlLine = int(line);
  if (offset == UrlOffset) return;  // already framed
  std::string ks = address;
  Doc.GetBlockStr(ks, hcKS);
  UrlText = DesktopText(ks, Doc.HanCode);
  UrlKind = kind;
  UrlOffset = offset;
  int wordColumn = 0;
  for (int i = 0; i < position; ++i) wordColumn = nextColumn(wordColumn, i);
  const int boxX = metrics_.LeftGap + (wordColumn - LeftCol()) * pitch;
  DrawBox(boxX, metrics_.TopGap + row * lineHeight, length * pitch, CharHeight, palette().light().color(),
          palette().dark().color());
}

int TLumView::UrlCheck(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held) const {
  if ((NoShiftKeys(modifiers) && held == Qt::NoButton) || UrlKind == ukNone) return 0;
  if (button == Qt::LeftButton) return 1;
  if (button == Qt::RightButton) return 2;
  return 0;
}

int TLumView::UrlClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held) {
  const int action = UrlCheck(button, modifiers, held);
  if (action == 0 || UrlText.isEmpty()) return 0;
  if (action == 2) {
    Desktop().SetClipboardText(UrlText);
    return 1;
  }
  QString target = UrlText;
  if (UrlKind == ukMail) target.prepend("mailto:");
  else if (UrlKind == ukHost) target.prepend("http://");
  Paint();  // erases the frame
  UrlKind = ukNone;
  Desktop().OpenUrl(QUrl::fromUserInput(target));
  UrlText.clear();
  return 1;
}

void TLumView::UrlDeleteCheck() {
  if (UrlKind != ukNone) Paint();
  UrlKind = ukNone;
  UrlText.clear();
  UrlOffset = -1;
}

}  // namespace lumora
