/*
 * Checks address detection in the view: moving the pointer over an address sets UrlKind and
 * UrlText and draws a frame, a left click opens the address and a right click copies it. The fake
 * desktop records what is opened and what goes to the clipboard. Moves go through the fixture's
 * Move so that buttons and modifiers reach the view.
 */
#include "support/fake_desktop.h"
#include "view/view_input_fixture.h"

namespace lumora::test {
namespace {

class UrlTest : public ViewInputTest {
 protected:
  // opened aliases the fake desktop's list, so clearing it for each case resets what the desktop
  // recorded.
  TFakeDesktop& desktop = UseFakeDesktop();
  std::vector<QUrl>& opened = desktop.Opened;
};

TEST_F(UrlTest, AddressUnderThePointerIsFramedAndOpenedByALeftClick) {
  Load(
      "see http://www.example.com/path here\r\n"
      "mail to someone@example.com. now\r\n"
      "host example.com and www.example.org\r\n"
      "\tlumora.org\r\n" +
      Lines(5));
  struct Case {
    QPoint point;
    int kind;
    const char* text;
    const char* opens;
  } cases[] = {
      {Cell(0, 10), 1, "http://www.example.com/path", "http://www.example.com/path"},
      {Cell(1, 12), 2, "someone@example.com", "mailto:someone@example.com"},
      {Cell(2, 8), 3, "example.com", "http://example.com"},
      {Cell(2, 25), 1, "www.example.org", "www.example.org"},
      {Cell(3, 6), 3, "lumora.org", "http://lumora.org"},  // after a TAB
  };
  for (const Case& c : cases) {
    opened.clear();
    // Row 4 holds no address, so every case starts with no frame.
    Move(Cell(4, 0));  // off every address
    ASSERT_EQ(view.UrlKind, 0);
    Move(c.point);
    EXPECT_EQ(view.UrlKind, c.kind) << c.text;
    EXPECT_EQ(view.UrlText, QString(c.text));
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, c.point);
    ASSERT_EQ(opened.size(), 1u) << c.text;
    EXPECT_EQ(opened[0], QUrl::fromUserInput(c.opens));
    // Opening the address clears both the frame and its text.
    EXPECT_EQ(view.UrlKind, 0);
    EXPECT_TRUE(view.UrlText.isEmpty());
  }
}

TEST_F(UrlTest, TheFrameIsRaised) {
  Load("see http://www.example.com/path here\r\n" + Lines(5));
  Move(Cell(0, 10));
  ASSERT_EQ(view.UrlKind, 1);
  const QImage shown = Client()->grab().toImage();
  // The address starts after the four characters "see " and is 27 characters wide, so its frame
  // spans pixels 32 to 247 on the first 16-pixel row. Light top and left edges with dark right and
  // bottom edges make the frame look raised.
  const int left = 4 * kCell, right = left + 27 * kCell - 1, bottom = kRow - 1;
  const QRgb light = view.palette().light().color().rgb(), dark = view.palette().dark().color().rgb();
  EXPECT_EQ(shown.pixel(left, 0), light);
  EXPECT_EQ(shown.pixel(left, bottom - 1), light);
  EXPECT_EQ(shown.pixel(right - 1, 0), light);
  EXPECT_EQ(shown.pixel(right, 0), dark);
  EXPECT_EQ(shown.pixel(left, bottom), dark);
  EXPECT_EQ(shown.pixel(right, bottom), dark);
  // Moving off the address takes the frame away.
  Move(Cell(0, 1));
  EXPECT_EQ(view.UrlKind, 0);
  EXPECT_NE(Client()->grab().toImage().pixel(left, 0), light);
}

TEST_F(UrlTest, RightClickCopiesAndKeepsTheFrame) {
  Load("see http://www.example.com/path here\r\n" + Lines(5));
  Move(Cell(0, 10));
  // The right click copies UrlText but opens nothing and keeps the frame.
  QTest::mouseClick(Client(), Qt::RightButton, Qt::NoModifier, Cell(0, 10));
  EXPECT_EQ(desktop.Clipboard, QString("http://www.example.com/path"));
  EXPECT_EQ(view.UrlKind, 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(UrlTest, NoFrameWhileAKeyIsHeldOrWhenSwitchedOff) {
  Load("see http://www.example.com/path here\r\n" + Lines(5));
  // A move with Shift held draws no frame.
  Move(Cell(0, 10), Qt::NoButton, Qt::ShiftModifier);
  EXPECT_EQ(view.UrlKind, 0);
  Move(Cell(0, 10));
  EXPECT_EQ(view.UrlKind, 1);
  Move(Cell(0, 11), Qt::NoButton, Qt::ControlModifier);  // any other move removes it
  EXPECT_EQ(view.UrlKind, 0);
  // Column 12 still lies in the address, so a frame is showing when addresses are switched off,
  // and switching them off removes it at once.
  Move(Cell(0, 12));
  view.SetUrlEnable(false);
  EXPECT_EQ(view.UrlKind, 0);
  Move(Cell(0, 10));
  EXPECT_EQ(view.UrlKind, 0);
  // A left click now is an ordinary press.
  QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, Cell(0, 10));
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace lumora::test
