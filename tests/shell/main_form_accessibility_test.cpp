// What assistive technology reads of the main window: a name for every control, in the
// interface language.
#include <QAccessible>
#include <QLabel>
#include <QToolButton>

#include "chrome/language_texts.h"
#include "chrome/up_down.h"
#include "command_form_fixture.h"
#include "support/accessible_names.h"

namespace lumora::test {
namespace {

using MainFormAccessibilityTest = CommandForm;

QString AccessibleText(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(text) : QString();
}

QString AccessibleName(QObject* object) { return AccessibleText(object, QAccessible::Name); }

TEST_F(MainFormAccessibilityTest, EveryControlOfTheWindowHasAName) {
  TMainForm& f = Form();
  const QStringList unnamed = UnnamedControls(&f);
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

TEST_F(MainFormAccessibilityTest, ToolBarNamesFollowTheLanguage) {
  TMainForm& f = Form();
  for (int language : {0, 1, 0}) {
    f.SwitchLanguage(language);
    for (const TNamedText& entry : kToolBarHints) {
      QObject* control = f.findChild<QWidget*>(entry.Name);
      ASSERT_NE(control, nullptr) << entry.Name;
      if (qobject_cast<QLabel*>(control)) continue;  // the spacing numbers: below
      EXPECT_EQ(QString::fromUtf8(TextIn(entry.Text, language)), AccessibleName(control)) << entry.Name;
    }
    auto* lineSpace = f.findChild<TUpDown*>("UpDownLineSpace");
    EXPECT_EQ(language == 0 ? "줄간격 늘리기" : "Increase LineSpace", AccessibleName(lineSpace->UpButton()));
    EXPECT_EQ(QString::fromUtf8(TextIn(kMessages[msgNoDocument], language)), AccessibleName(f.LumView1));
  }
}

// A spacing panel is read as the number it shows, and described by what it sets.
TEST_F(MainFormAccessibilityTest, TheSpacingPanelsAreReadByTheirValues) {
  TMainForm& f = Form();
  Open();
  f.StepLineSpace(+1);
  f.StepLineSpace(+1);
  f.StepCharSpace(+1);
  for (int language : {1, 0}) {
    f.SwitchLanguage(language);
    for (const auto& [panel, hint] : {std::pair{"EditLineSpace", "Change LineSpace"}, {"EditCharSpace", "Change CharSpace"}}) {
      auto* number = f.findChild<QLabel*>(panel);
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(number->text(), AccessibleName(number)) << panel;
      if (language == 1) EXPECT_EQ(hint, AccessibleText(number, QAccessible::Description)) << panel;
      else EXPECT_NE(hint, AccessibleText(number, QAccessible::Description)) << panel;
    }
  }
  EXPECT_EQ(QString::number(f.Settings.Options.LineSpace), AccessibleName(f.findChild<QLabel*>("EditLineSpace")));
}

// The hint of the neighbour buttons names the neighbour file; their names stay what they do.
TEST_F(MainFormAccessibilityTest, TheNeighbourButtonsKeepTheirNames) {
  TMainForm& f = Form();
  QWidget* next = f.findChild<QWidget*>("FileNextButton");
  next->setToolTip("다음 문서: b.txt");
  EXPECT_EQ("다음 문서", AccessibleName(next));
}

}  // namespace
}  // namespace lumora::test
