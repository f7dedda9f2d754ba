// Every control of the options dialog, on every page, has a name for assistive technology.
#include "chrome/tarn_page_control.h"
#include "option_form_fixture.h"
#include "support/accessible_names.h"

namespace lumora::test {
namespace {

TEST_F(OptionFormTest, EveryControlOfEveryPageHasAName) {
  for (int language : {0, 1}) {
    EngMenu = language;
    TOptionForm& f = Open();
    for (int page = 0; page < f.PageControl->count(); ++page) {
      f.PageControl->SetActivePage(f.PageControl->widget(page));
      const QStringList unnamed = UnnamedControls(&f);
      EXPECT_TRUE(unnamed.isEmpty()) << "language " << language << ", page " << page << ": "
                                     << unnamed.join(", ").toStdString();
    }
    form.reset();
  }
}

}  // namespace
}  // namespace lumora::test
