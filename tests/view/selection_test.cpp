#include "support/fake_desktop.h"
#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

class SelectionTest : public ViewInputTest {
 protected:
  // Drags with a modifier from one cell to another and waits for the selection timer to reach it.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(Client(), Qt::LeftButton, modifiers, from);
    ASSERT_EQ(view.MouseAction, mmBlockMode);
    Move(to, Qt::LeftButton, modifiers);
    TTextPos target;
    int length = 0;
    view.GetCurPos(target, length, to.x(), to.y());
    const int end = view.Doc.LineStart[target.Line] + target.Offset;
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Doc.BlockEnd == end; }, 5000));
    QTest::mouseRelease(Client(), Qt::LeftButton, modifiers, to);
  }

  QString Clipboard() const { return desktop.Clipboard; }
  TFakeDesktop& desktop = UseFakeDesktop();
};

TEST_F(SelectionTest, StreamDragIsCopiedWithTheDocumentsLineEnds) {
  Load(Lines(20));
  view.BlockAutoCopy = true;
  Drag(Cell(3, 5), Cell(5, 2), Qt::ShiftModifier);
  EXPECT_EQ(Clipboard(), QString("3: 0123456789\r\nline 4: 0123456789\r\nli"));
  EXPECT_EQ(view.MouseAction, mmNone);
  // The selection stays after the copy unless BlockCopyAfterFree drops it.
  EXPECT_TRUE(view.Doc.HasBlock());
  view.BlockCopyAfterFree = true;
  view.CopyToClipboard();
  EXPECT_FALSE(view.Doc.HasBlock());
}

// Marking alone fills the primary selection, converted as Copy converts; the clipboard waits
// for Copy, and a click that marks nothing leaves the selection as it was.
TEST_F(SelectionTest, MarkedBlockGoesToThePrimarySelection) {
  Load("\xd0\x65\x8b\x69 abc\r\nline two\r\n", 1);
  ASSERT_EQ(view.Doc.HanCode, 1);
  Drag(Cell(0, 0), Cell(1, 4), Qt::ShiftModifier);
  EXPECT_EQ(desktop.Selection, QString::fromUtf8("한글 abc\r\nline"));
  EXPECT_TRUE(Clipboard().isEmpty());
  QTest::mouseClick(Client(), Qt::LeftButton, Qt::ShiftModifier, Cell(1, 2));
  EXPECT_EQ(desktop.Selection, QString::fromUtf8("한글 abc\r\nline"));
}

TEST_F(SelectionTest, ColumnDragCopiesTheSameBytesOfEveryLine) {
  Load(Lines(20));
  view.BlockAutoCopy = true;
  // Backwards, from (4, 10) to (2, 4): the pointers are ordered for the copy.
  Drag(Cell(4, 10), Cell(2, 4), Qt::AltModifier);
  EXPECT_TRUE(view.Doc.BoxBlock);
  EXPECT_EQ(Clipboard(), QString(" 2: 01\r\n 3: 01\r\n 4: 01"));
}

TEST_F(SelectionTest, JohabDocumentIsCopiedAsKoreanText) {
  Load("\xd0\x65\x8b\x69 abc\r\n\xd0\x65\r\n", 1);
  ASSERT_EQ(view.Doc.HanCode, 1);
  view.Doc.BlockStart = 0;
  view.Doc.BlockEnd = 8;
  view.CopyToClipboard();
  EXPECT_EQ(Clipboard(), QString::fromUtf8("한글 abc"));
}

TEST_F(SelectionTest, CopyOfNothingLeavesTheClipboardAlone) {
  desktop.Clipboard = "kept";
  view.CopyToClipboard();
  Load(Lines(5));
  view.CopyToClipboard();
  EXPECT_EQ(Clipboard(), QString("kept"));
}

TEST_F(SelectionTest, HeldBelowTheTextTheBlockGrowsWithThePage) {
  Load(Lines(200));
  QTest::mousePress(Client(), Qt::LeftButton, Qt::ShiftModifier, Cell(1, 0));
  Move(QPoint(100, Client()->height() + 30), Qt::LeftButton, Qt::ShiftModifier);
  int previousEnd = view.Doc.BlockEnd;
  for (int tick = 1; tick <= 3; ++tick) {
    view.OnBlockTimer();
    EXPECT_EQ(view.TopLine(), tick);
    EXPECT_GT(view.Doc.BlockEnd, previousEnd);
    previousEnd = view.Doc.BlockEnd;
  }
  // Past every other edge: the block follows, nothing breaks.
  for (const QPoint point : {QPoint(-50, -50), QPoint(5000, 5000), QPoint(-50, 5000), QPoint(5000, -50)}) {
    Move(point, Qt::LeftButton, Qt::ShiftModifier);
    for (int tick = 0; tick < 5; ++tick) view.OnBlockTimer();
    EXPECT_GE(view.Doc.BlockEnd, 0);
    EXPECT_LE(view.Doc.BlockEnd, view.Doc.TextLength);
  }
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5000, -50));
  // A tick after the release only ends the timer.
  const int end = view.Doc.BlockEnd;
  view.OnBlockTimer();
  EXPECT_EQ(view.Doc.BlockEnd, end);
}

TEST_F(SelectionTest, ClearSelectionDeletesTheBytesAndMarksTheDocument) {
  Load(Lines(20));
  const int length = view.Doc.TextLength, lines = view.LineCount();
  view.Doc.BlockStart = 30;
  view.Doc.BlockEnd = 20;
  view.ClearSelection();
  EXPECT_EQ(view.Doc.TextLength, length - 10);
  EXPECT_TRUE(view.Doc.Modified);
  EXPECT_FALSE(view.Doc.HasBlock());
  EXPECT_EQ(view.LineCount(), lines);
}

TEST_F(SelectionTest, LosingTheFocusStopsTheSelection) {
  Load(Lines(20));
  QTest::mousePress(Client(), Qt::LeftButton, Qt::ShiftModifier, Cell(1, 1));
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&view, &out);
  const int end = view.Doc.BlockEnd;
  Move(Cell(6, 6), Qt::LeftButton, Qt::ShiftModifier);
  QTest::qWait(60);
  EXPECT_EQ(view.Doc.BlockEnd, end);
  QTest::mouseRelease(Client(), Qt::LeftButton, Qt::ShiftModifier, Cell(6, 6));
}

}  // namespace
}  // namespace lumora::test
