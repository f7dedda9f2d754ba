// The go-to-line dialog: the typed number read as atol reads it and kept inside the document.
#include "reading/ui/move_form.h"

#include <QLabel>
#include <QLineEdit>

#include "reading_ui_fixture.h"

namespace lumora {
namespace {

class MoveForm : public test::ReadingUiTest {
 protected:
  MoveForm() {
    std::string text;
    for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\r\n";
    LoadText(text);
  }
  // Runs the dialog, types the text into txtLINE and ends with the key; returns the label.
  QString Run(const QString& typed, Qt::Key key = Qt::Key_Return) {
    QString label;
    WhenModal([&](QWidget& dialog) {
      auto& form = dynamic_cast<TMoveForm&>(dialog);
      label = form.LineInfoLabel->text();
      QTest::keyClicks(form.txtLINE, typed);
      QTest::keyClick(form.txtLINE, key);
    });
    RunMoveForm(view, nullptr, nullptr);
    return label;
  }
};

TEST_F(MoveForm, GoesToTheTypedLineWithinTheDocument) {
  view.ShowText(4);
  EXPECT_EQ(Run("12"), QString("Current 5 line(1..%1)").arg(view.LineCount()));
  EXPECT_EQ(view.TopLine(), 11);
  const struct {
    const char* typed;
    int top;
  } cases[] = {{"0", 0}, {"-5", 0}, {"xyz", 0}, {"  7th", 6}, {"9999", view.LineCount() - view.PageLines}};
  for (const auto& c : cases) {
    view.ShowText(20);
    Run(c.typed);
    EXPECT_EQ(view.TopLine(), c.top) << c.typed;
  }
  EXPECT_EQ(view.PrevTopLine, 0);  // going to a line is no scroll
}

TEST_F(MoveForm, EscLeavesTheViewAlone) {
  view.ShowText(20);
  Run("3", Qt::Key_Escape);
  EXPECT_EQ(view.TopLine(), 20);
}

}  // namespace
}  // namespace lumora
