// What assistive technology (screen readers, magnifiers) learns of a text view: the text of
// the page on show, as the view draws it, with the marked block as the selection and its
// moving end as the caret.
#pragma once
#include <QAccessibleWidget>
#include <QString>
#include <vector>

namespace lumora {

class TLumView;

class TLumViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TLumViewAccessible(TLumView* view);

  // Makes every text view answer through this interface; repeated calls do nothing.
  static void Install();
  // Tells assistive technology, when any listens, that the page or the block of the view changed.
  static void Notify(TLumView* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text which) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface: offsets count characters of the page's text, lines joined by "\n".
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  // The page as text, and for each of its characters the document byte it starts at, its
  // row on the page and its first display cell.
  struct TPage {
    QString Text;
    std::vector<int> Byte, Row, Cell;
    int EndByte = 0;  // the byte after the page
  };
  TLumView* View() const;
  TPage Page() const;
  // Where a character of the page is drawn, in screen pixels; empty outside the page.
  QRect RectOf(const TPage& page, int offset) const;
  // The character at or after a document byte, clamped to the page.
  static int CharacterAt(const TPage& page, int byte);

  QString announced_;  // the page text assistive technology was last told of
  int announcedCaret_ = -1;
  int announcedStart_ = -1, announcedEnd_ = -1;
};

}  // namespace lumora
