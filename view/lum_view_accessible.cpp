/*
 * Exposes a TLumView to assistive technology through Qt's accessibility framework. Install
 * registers a factory that answers for views, and each query rebuilds the page on show as a TPage:
 * a QString plus parallel arrays giving each UTF-16 unit's document byte, page row and display
 * cell. Selection offsets pass through CharacterAt (byte to character) and setSelection's byteOf
 * (character to byte), so the view's block, held as document byte offsets, is what readers see as
 * the selection. Nothing is cached between queries except the announced values that Notify
 * compares against to send only the events that changed.
 */
#include "view/lum_view_accessible.h"

#include <QAccessible>
#include <QFile>
#include <algorithm>

#include "engine/display_line.h"
#include "engine/han_code.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

QAccessibleInterface* LumViewFactory(const QString& className, QObject* object) {
  // The class name Qt reports must match, so only text views get this interface; any other object
  // gets nullptr.
  if (className == QLatin1String("lumora::TLumView") && object && object->isWidgetType())
    return new TLumViewAccessible(static_cast<TLumView*>(object));
  return nullptr;
}

}  // namespace

TLumViewAccessible::TLumViewAccessible(TLumView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

void TLumViewAccessible::Install() {
  // The function-local static runs the lambda once, so the factory is registered a single time
  // however often Install is called.
  static const bool installed = [] {
    QAccessible::installFactory(LumViewFactory);
    return true;
  }();
  (void)installed;
}

TLumView* TLumViewAccessible::View() const { return static_cast<TLumView*>(widget()); }

void* TLumViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Qt reaches the text interface through interface_cast; without this branch the view's text
  // would not be readable.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The name the window gives the view, else the name of the file it shows.
QString TLumViewAccessible::text(QAccessible::Text which) const {
  // rfind gives npos when the name has no '/', and npos + 1 wraps to 0, so the whole name is used;
  // "dir/a.txt" gives "a.txt".
  if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    const std::string& file = View()->Doc.FileName;
    return QFile::decodeName(QByteArray::fromStdString(file.substr(file.rfind('/') + 1)));
  }
  return QAccessibleWidget::text(which);
}

QAccessible::State TLumViewAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

// Each line as the view draws it with a window font (code, Shift-JIS, Hanja and kana as
// Hangul), converted character by character so that every character keeps its byte.
TLumViewAccessible::TPage TLumViewAccessible::Page() const {
  TPage page;
  const TLumView& view = *View();
  const TLumDocument& doc = view.Doc;
  if (!view.HasLines()) return page;
  TDisplayOptions options = view.DisplayOptions();
  // Converting as with a window font makes the text match what the view draws in that mode.
  options.FontType = ftTrueType;
  // last covers at least one line even when PageLines is 0 or less, and never passes LineCount.
  const int first = std::clamp(view.TopLine(), 0, doc.LineCount - 1);
  const int last = std::min(doc.LineCount, first + std::max(1, view.PageLines));
  const int tabSize = std::max(1, view.TabSize());
  std::vector<unsigned char> copy;
  for (int line = first; line < last; ++line) {
    const int start = doc.LineStart[line];
    const int length = view.GetTextLen(line);
    // The copy ends with a 0 byte after the line's bytes.
    copy.assign(doc.LinePtr(line), doc.LinePtr(line) + length);
    copy.push_back(0);
    int lineCode = 0;
    // A line detected as hcAscii is read one byte per character and one cell per byte.
    const bool singleByte = GetStrHanCode(copy.data(), length, doc.HanCode, options, lineCode) == hcAscii;
    int shown = length;
    while (shown > 0 && (copy[size_t(shown) - 1] == '\n' || copy[size_t(shown) - 1] == '\r')) --shown;
    const int row = line - first;
    int cell = 0;
    for (int i = 0; i < shown;) {
      const unsigned char* at = copy.data() + i;
      // A high byte pairs with the next only in a multibyte line, when both lie inside the shown
      // bytes and the second is nonzero; otherwise one byte.
      const int bytes = !singleByte && at[0] >= 0x80 && i + 1 < shown && at[1] != 0 ? 2 : 1;
      char utf8[8];
      const char* end = at[0] == 0   ? (utf8[0] = ' ', utf8 + 1)
                        : singleByte ? SingleByteLineToUtf8(at, 1, utf8)
                                     : KsLineToUtf8(at, bytes, lineCode == hcShiftJis, utf8);
      QString character = QString::fromUtf8(utf8, end - utf8);
      // An empty conversion becomes U+FFFD so every byte run keeps at least one entry in the
      // arrays.
      if (character.isEmpty()) character = QChar(QChar::ReplacementCharacter);
      // One entry per UTF-16 unit keeps the arrays aligned with Text; a surrogate pair gets two
      // entries with the same byte, row and cell.
      for (int unit = 0; unit < character.size(); ++unit) {
        page.Byte.push_back(start + i);
        page.Row.push_back(row);
        page.Cell.push_back(cell);
      }
      page.Text += character;
      // A tab moves to the next multiple of tabSize: with 4, a tab at cell 5 moves to 8; a
      // two-byte character takes two cells.
      cell = at[0] == '\t' ? (cell / tabSize + 1) * tabSize : cell + (singleByte ? 1 : bytes);
      i += bytes;
    }
    // Rewritten each line, so after the loop it is the byte after the page's last line.
    page.EndByte = start + length;
    // The joining '\n' maps to the first dropped line-end byte, or the line's end when none was
    // dropped, at the cell after the last character.
    if (line + 1 < last) {
      page.Text += QLatin1Char('\n');
      page.Byte.push_back(start + shown);
      page.Row.push_back(row);
      page.Cell.push_back(cell);
    }
  }
  return page;
}

int TLumViewAccessible::CharacterAt(const TPage& page, int byte) {
  // Byte never decreases along the page, so lower_bound applies; a byte past every entry gives the
  // text's size.
  const auto found = std::lower_bound(page.Byte.begin(), page.Byte.end(), byte);
  int index = int(found - page.Byte.begin());
  // A wrapped line's break and the next line's first character share a byte: the character wins.
  if (index + 1 < int(page.Byte.size()) && page.Text[index] == QLatin1Char('\n') && page.Byte[index + 1] == byte)
    ++index;
  return index;
}

void TLumViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // Only index 0 exists; other indexes and no selection leave both offsets at 0.
  if (selectionIndex != 0 || selectionCount() == 0) return;
  const TLumDocument& doc = View()->Doc;
  const TPage page = Page();
  *startOffset = CharacterAt(page, std::min(doc.BlockStart, doc.BlockEnd));
  *endOffset = CharacterAt(page, std::max(doc.BlockStart, doc.BlockEnd));
}

// The block counts where it meets the page.
int TLumViewAccessible::selectionCount() const {
  const TLumView& view = *View();
  const TLumDocument& doc = view.Doc;
  if (!view.HasLines() || !doc.HasBlock()) return 0;
  const TPage page = Page();
  if (page.Byte.empty()) return 0;
  const int start = std::min(doc.BlockStart, doc.BlockEnd), end = std::max(doc.BlockStart, doc.BlockEnd);
  // The block counts when it overlaps the bytes from the page's first character to EndByte: page
  // 100..400 with block 350..500 gives 1, a block wholly above or below gives 0.
  return start < page.EndByte && end > page.Byte.front() ? 1 : 0;
}

void TLumViewAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TLumViewAccessible::removeSelection(int selectionIndex) {
  TLumView& view = *View();
  if (selectionIndex != 0 || !view.Doc.HasBlock()) return;
  // Both ends are set to 0 and the view redraws at its current top line.
  view.Doc.BlockStart = view.Doc.BlockEnd = 0;
  view.ShowText(view.TopLine());
}

// Marks a block of the page, as a mouse drag over it would.
void TLumViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  TLumView& view = *View();
  const TPage page = Page();
  const int count = int(page.Byte.size());
  if (selectionIndex != 0 || count == 0) return;
  // Negative offsets clamp to the first character, offsets at or past count map to EndByte, so
  // selecting to the end covers the last line's line-end bytes.
  const auto byteOf = [&](int offset) { return offset >= count ? page.EndByte : page.Byte[std::max(0, offset)]; };
  // The selection is marked as a stream block, not a box.
  view.Doc.BoxBlock = false;
  view.Doc.BlockStart = byteOf(std::min(startOffset, endOffset));
  view.Doc.BlockEnd = byteOf(std::max(startOffset, endOffset));
  view.ShowText(view.TopLine());
}

// The block's moving end when a block is marked, else the start of the page.
int TLumViewAccessible::cursorPosition() const {
  // A block that misses the page reports the caret at 0.
  if (selectionCount() == 0) return 0;
  return CharacterAt(Page(), View()->Doc.BlockEnd);
}

// A viewer has no caret to move.
void TLumViewAccessible::setCursorPosition(int) {}

QString TLumViewAccessible::text(int startOffset, int endOffset) const {
  const QString text = Page().Text;
  // A negative or too large end means the end of the text; start is clamped into 0..end.
  if (endOffset < 0 || endOffset > text.size()) endOffset = int(text.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return text.mid(startOffset, endOffset - startOffset);
}

int TLumViewAccessible::characterCount() const { return int(Page().Text.size()); }

QRect TLumViewAccessible::characterRect(int offset) const { return RectOf(Page(), offset); }

QRect TLumViewAccessible::RectOf(const TPage& page, int offset) const {
  if (offset < 0 || offset >= int(page.Byte.size())) return {};
  const TLumView& view = *View();
  const TGridMetrics& metrics = view.Metrics();
  const int pitch = view.ColumnPitch();
  // The width runs to the next character's cell on the same row, else one cell: a tab at cell 5
  // followed by a character at 8 is three pitches wide.
  const int next = offset + 1 < int(page.Byte.size()) && page.Row[offset + 1] == page.Row[offset]
                       ? page.Cell[offset + 1]
                       : page.Cell[offset] + 1;
  // Cells left of LeftCol give negative x; mapToGlobal turns viewport pixels into screen pixels.
  const QPoint topLeft(metrics.LeftGap + (page.Cell[offset] - view.LeftCol()) * pitch,
                       metrics.TopGap + page.Row[offset] * view.LineHeight());
  return QRect(view.viewport()->mapToGlobal(topLeft),
               QSize(std::max(1, next - page.Cell[offset]) * pitch, view.CharHeight));
}

// The page is built once; only the rows whose band holds the point are searched, in order, so
// the first character whose rectangle holds it wins as before.
int TLumViewAccessible::offsetAtPoint(const QPoint& point) const {
  const TPage page = Page();
  if (page.Byte.empty()) return -1;
  const TLumView& view = *View();
  // At least 1 so the divisions below cannot be by zero.
  const int lineHeight = std::max(1, view.LineHeight());
  const int y = view.viewport()->mapFromGlobal(point).y() - view.Metrics().TopGap;
  const auto rowBelow = [lineHeight](int pixels) {  // floor division, also above the page
    return pixels >= 0 ? pixels / lineHeight : -((-pixels + lineHeight - 1) / lineHeight);
  };
  // A row's box spans CharHeight pixels from its top; with LineHeight 18, CharHeight 16 and y 20
  // only row 1 is searched, and y 17 falls in the line gap so no row is.
  const int firstRow = std::max(0, rowBelow(y - view.CharHeight) + 1);
  for (int row = firstRow; row <= rowBelow(y); ++row) {
    // Row never decreases along the page, so equal_range finds a row's characters.
    const auto [from, to] = std::equal_range(page.Row.begin(), page.Row.end(), row);
    for (auto at = from; at != to; ++at) {
      const int offset = int(at - page.Row.begin());
      if (RectOf(page, offset).contains(point)) return offset;
    }
  }
  return -1;
}

// The text is the page on show: every part of it is in view already.
void TLumViewAccessible::scrollToSubstring(int, int) {}

QString TLumViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  (void)offset;
  return {};
}

void TLumViewAccessible::Notify(TLumView* view) {
  // Skips building the page when no assistive technology is listening.
  if (!QAccessible::isActive()) return;
  // The cast yields null when the interface for the view is not this class, and Notify then does
  // nothing.
  auto* self = dynamic_cast<TLumViewAccessible*>(QAccessible::queryAccessibleInterface(view));
  if (!self) return;
  const QString text = self->Page().Text;
  if (text != self->announced_) {
    // The update replaces the whole previously announced text from offset 0.
    QAccessibleTextUpdateEvent update(view, 0, self->announced_, text);
    self->announced_ = text;
    QAccessible::updateAccessibility(&update);
  }
  int start = 0, end = 0;
  self->selection(0, &start, &end);
  // The caret is taken first so the selection event can carry it.
  const int caret = self->cursorPosition();
  if (start != self->announcedStart_ || end != self->announcedEnd_) {
    self->announcedStart_ = start;
    self->announcedEnd_ = end;
    QAccessibleTextSelectionEvent selection(view, start, end);
    selection.setCursorPosition(caret);
    QAccessible::updateAccessibility(&selection);
  }
  if (caret != self->announcedCaret_) {
    self->announcedCaret_ = caret;
    QAccessibleTextCursorEvent cursor(view, caret);
    QAccessible::updateAccessibility(&cursor);
  }
}

}  // namespace lumora
