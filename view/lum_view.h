// TLumView: the text view control. It owns one engine document (Doc) and draws it on the
// character grid, scrolls it, selects in it and tracks addresses under the mouse.
#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display_line.h"
#include "engine/layout.h"
#include "engine/lum_document.h"

class QMenu;

namespace lumora {

class TThreadedTimer;
class TGridCanvas;
class TWindowFontGlyphs;

enum TMouseMode : int {
  mmNone,
  mmUpDownScroll,
  mmUpScroll,
  mmDownScroll,
  mmPrevPage,
  mmNextPage,
  mmBlockMode,
  mmPopupMenu,
  mmLeftRightScroll
};
enum TScrollMode : int { smPixel, smLine, smPage };
enum TPutMode : int { pmNormal, pmFast };
enum TMyBorderStyle : int { bsNone, bsSingle };
enum TScrollStyle : int { ssNone, ssHorizontal, ssVertical, ssBoth };

// A line and a byte offset in it.
struct TTextPos {
  int Line = 0;
  int Offset = 0;
};

class TLumView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Width and height of the off-screen image of fast mode.
  static constexpr int kBackWidth = 2048;
  static constexpr int kBackHeight = 1600;

  explicit TLumView(QWidget* parent = nullptr);
  // A fixed-pitch Korean font when the system has one (16 pixels); the user's choice replaces it.
  static QFont DefaultWindowFont();
  ~TLumView() override;

  // The document: buffer, index, selection pointers (byte offsets), top line.
  TLumDocument Doc;

  // ---- Published properties (a setter ignores an equal or out-of-range value) ----
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int value);
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int value);
  int ScrollMode() const { return scrollMode_; }
  void SetScrollMode(int value);
  int WordWrap() const { return wordWrap_; }
  void SetWordWrap(int value);
  int WordWrapSize() const { return wordWrapSize_; }
  void SetWordWrapSize(int value);
  int FontType() const { return fontType_; }
  void SetFontType(int value);
  int PutMode() const { return putMode_; }
  void SetPutMode(int value);
  int LeftGap() const { return metrics_.LeftGap; }
  void SetLeftGap(int value);
  int TopGap() const { return metrics_.TopGap; }
  void SetTopGap(int value);
  int TabSize() const { return tabSize_; }
  void SetTabSize(int value);
  int CharSpace() const { return metrics_.CharSpace; }
  void SetCharSpace(int value);
  int LineSpace() const { return metrics_.LineSpace; }
  void SetLineSpace(int value);
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);
  int ScrollTime() const { return scrollTime_; }
  void SetScrollTime(int value);
  bool AutoDetect() const { return Doc.AutoDetect; }
  void SetAutoDetect(bool value) { Doc.AutoDetect = value; }
  bool MixMode() const { return Doc.MixMode; }
  void SetMixMode(bool value);
  bool HanjaMode() const { return display_.HanjaMode; }
  void SetHanjaMode(bool value);
  bool JapanMode() const { return display_.JapanMode; }
  void SetJapanMode(bool value);
  bool AutoDetectHwp() const { return Doc.AutoDetectHwp; }
  void SetAutoDetectHwp(bool value) { Doc.AutoDetectHwp = value; }
  int MouseLeft() const { return mouseLeft_; }
  void SetMouseLeft(int value);
  int MouseMiddle() const { return mouseMiddle_; }
  void SetMouseMiddle(int value);
  int MouseRight() const { return mouseRight_; }
  void SetMouseRight(int value);
  bool MouseHorzMove = false;
  bool MouseInvertLR = false;
  bool BlockAutoCopy = false;
  bool BlockAfterPopup = false;
  bool BlockCopyAfterFree = false;
  bool UrlEnable() const { return urlEnable_; }
  void SetUrlEnable(bool value);
  bool ViewHtml() const { return Doc.ViewHtml; }
  void SetViewHtml(bool value);
  // Font (the window font, QWidget::font) and its colour; Color is the background.
  QColor TextColor() const { return textColor_; }
  void SetTextColor(const QColor& color);
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  QMenu* PopupMenu = nullptr;

  // ---- Geometry and state (public members) ----
  int PageLines = 1;
  int PageCols = 1;
  int PrevTopLine = 0;
  int PageRepeat = 0;
  int CharHeight = 1;
  int CharWidth = 1;
  int LineHeight() const { return CharHeight + metrics_.LineSpace; }
  int ColumnPitch() const { return metrics_.ColumnPitch(); }
  int TopLine() const { return Doc.TopLine; }
  int LeftCol() const { return Doc.LeftCol; }
  int LineCount() const { return Doc.LineCount; }
  bool HasLines() const { return Doc.Buffer() && Doc.LineCount > 0; }

  bool Updating = false;
  int MouseAction = 0;
  int MouseButton = -1;
  int LastMouseX = 0, LastMouseY = 0;
  bool SelectionDropped = false;
  int PixelStep = 0;
  bool StopScroll = false;
  int LastWidth = 0;
  TTextPos BlockAnchor, BlockCaret;
  QString UrlText;
  int UrlKind = 0;
  int UrlLine = 0;
  int UrlOffset = -1;

  // ---- Document ----
  int LoadFromFile(const QString& fileName, int code = -1, int maxBytes = -1);
  void Clear();
  void BeginUpdate();
  void EndUpdate();
  void ShowText(int line);
  void Show();  // recompute the page, re-wrap if needed and redraw
  int GetTextLen(int line) const { return Doc.GetTextLen(line); }
  int GetTextLine(char* dest, int line) const { return Doc.GetTextLine(dest, line); }
  int GetCurLinePos(int offset) const { return Doc.GetCurLinePos(offset); }

  // ---- Layout ----
  void SetTextWordWrap();
  int GetWordWrapSize() const;
  void GetFontSize();
  int GetPageSize();
  // The text position under a client point (x < 0: the mouse cursor); returns the edge code.
  int GetCurPos(TTextPos& pos, int& lineLength, int x, int y);
  const TGridMetrics& Metrics() const { return metrics_; }
  TDisplayOptions DisplayOptions() const;

  // ---- Painting ----
  void Paint();                     // repaint the client area now, all of it
  void PaintTo(QPainter& painter);  // what Paint shows, onto any painter
  void TextOutA(TGridCanvas& canvas, int x, int y, int line);
  void DrawBackImage(int line);
  void TextUpDown(int pixels);
  void TextUpScroll();
  void TextDownScroll();
  // The raised frame around an address, shown over the page until the next Paint.
  void DrawBox(int x, int y, int width, int height, const QColor& light, const QColor& dark);
  QImage BackBitmap;  // fast mode's page, one bit per pixel, 1 = ink

  // ---- Scrolling and keys ----
  int VScrollBarScroll(int type, int position);
  int HScrollBarScroll(int type, int position);
  void SetScrollBarPos(int horizontal, int vertical);
  void UpdateScrollBar();
  void SetScrollTimer();
  void ResetScrollTimer();
  void OnScrollTimer();

  // ---- Selection ----
  std::string GetBlockBuffer(int targetCode) { return Doc.GetBlockBuffer(targetCode); }
  // The marked block as the desktop's text, converted from the document's code.
  QString BlockText();
  void CopyToClipboard();
  void ClearSelection();
  int GetBlockPos() {
    Doc.GetBlockPos();
    return 1;
  }
  void DrawBlockStr(TGridCanvas& canvas, int x, int line, int y);
  // Fast mode: the page with the block inverted onto the client area's `area` of the frame;
  // 0 (nothing drawn) without a block.
  int DrawBlockImage(const QRect& area);
  void SetBlockTimer();
  void ResetBlockTimer();
  void OnBlockTimer();

  // ---- Addresses ----
  void UrlTrack(int x, int y);
  int UrlCheck(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held) const;
  int UrlClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held);
  void UrlDeleteCheck();

  // The millisecond clock of double-click detection, shared by all views; tests replace it.
  static std::function<long long()> DoubleClickClock;

 signals:
  void OnChange();
  void OnDblClick();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void OnEnter();
  void OnExit();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ReIndexAndShow();
  void RedrawIfLoaded();
  void OnVerticalAction(int action);
  void OnHorizontalAction(int action);
  // Repeats one-line scrolls while the button of mmUpScroll / mmDownScroll is held.
  void RepeatLineScroll(int type);
  void MoveByDrag(int x, int y);

  // ---- Private state of each part: a part adds its members only to its own section. ----
  // painting (lum_view_paint.cpp, grid_canvas.*, draw_text_run.*)
  struct TUrlBox {
    bool Shown = false;
    int X = 0, Y = 0, Width = 0, Height = 0;
    QColor Light, Dark;
  };
  // What the window shows apart from the scroll position: while all of it stays, a scroll
  // step moves the window's pixels and draws only the rows or columns that came into view.
  struct TShownLook {
    const unsigned char* Buffer = nullptr;
    int LineCount = 0, BlockStart = 0, BlockEnd = 0;
    bool BoxBlock = false;
    int HanCode = 0;
    QSize Client;
    int LineHeight = 0, ColumnPitch = 0, LeftGap = 0, TopGap = 0, PageLines = 0, PutMode = 0;
    bool operator==(const TShownLook& other) const;
  };
  struct TShownPage {
    bool Valid = false;  // the window holds the whole page painted at Y and LeftCol with Look
    long long Y = 0;
    int LeftCol = 0;
    TShownLook Look;
  };
  void SelectFont(TGridCanvas& canvas);
  void TextOutString(TGridCanvas& canvas, int x, int code, const unsigned char* text, int y);
  // Draws `area` of the client area into frame_ and copies it onto the painter.
  void PaintArea(QPainter& painter, const QRect& area);
  void DrawArea(const QRect& area);
  void DrawNormalRows(const QRect& area);
  void CopyPageToFrame(const QImage& page, int pageTop, const QRect& area);
  void FillFrame(const QRect& area);
  void DrawUrlBox(QPainter& painter);
  // The document's pixel row at the top of the text: fast mode counts the pixel steps.
  long long PageY() const;
  TShownLook CurrentLook() const;
  void RememberShown();
  // Forgets what the window shows and asks for a whole repaint.
  void Invalidate();
  // After a scroll step: moves what the window shows when only the position changed, else
  // repaints all of it.
  void PaintScrolled();
  // TopLine has moved by `lines`, less than a page: fast mode's image follows, then the window.
  void MoveText(int lines);
  QImage frame_;  // scratch: the parts of the client area being painted, drawn by hand
  std::shared_ptr<TWindowFontGlyphs> windowGlyphs_;
  std::vector<unsigned char> lineBuffer_;
  TUrlBox urlBox_;
  TShownPage shown_;

  // input: scrolling, keys, mouse, selection, addresses (lum_view_scroll.cpp, lum_view_mouse.cpp)
  // Renders the line below the page into the last row of fast mode's image (pixel scrolling).
  void DrawBelowPage();
  void StartSelection(int x, int y, bool box);
  // The view's own double-click rule at a release; true when OnDblClick fired.
  bool DetectDoubleClick(Qt::MouseButton button);
  void PopupMenuAt(int x, int y);
  // The scroll timer's tick: at short ScrollTime several steps (OnScrollTimer each), shown once.
  void RunScrollSteps();
  int ScrollStepsPerTick() const;
  int ScrollTimerInterval() const;
  bool deferScrollPaint_ = false;  // steps of one tick leave the window to its end
  // Fast mode's image rows that a tick's pixel steps owe: the image moves once for all of them,
  // before anything draws on it or shows it.
  int owedRise_ = 0;
  void RiseOwedRows();
  std::chrono::steady_clock::time_point lastScrollNotice_;  // the last OnChange of a tick
  QPoint mouseCursor_;  // the pointer in viewport coordinates, as the last mouse event saw it

  // core (lum_view.cpp)
  TGridMetrics metrics_;
  TDisplayOptions display_;
  int borderStyle_ = bsSingle;
  int scrollBars_ = ssBoth;
  int scrollMode_ = smPixel;
  int wordWrap_ = wrNone;
  int wordWrapSize_ = 70;
  int fontType_ = ftTrueType;
  int putMode_ = pmNormal;
  int tabSize_ = 4;
  bool autoScroll_ = false;
  int scrollTime_ = 10;
  int mouseLeft_ = mmUpDownScroll;
  int mouseMiddle_ = mmNone;
  int mouseRight_ = mmPopupMenu;
  bool urlEnable_ = true;
  QColor textColor_ = Qt::white;
  QColor color_ = QColor(0x30, 0x48, 0x78);
  bool settingScrollBars_ = false;  // our own setValue calls are no user scrolls
  std::unique_ptr<TThreadedTimer> scrollTimer_;
  std::unique_ptr<TThreadedTimer> blockTimer_;
};

}  // namespace lumora
