// Every control of the reading windows has a name for assistive technology, in either language.
#include "reading/ui/book_mark_form.h"
#include "reading/ui/find_form.h"
#include "reading/ui/list_option_form.h"
#include "reading/ui/move_form.h"
#include "reading/ui/title_list_form.h"
#include "reading_ui_fixture.h"
#include "support/accessible_names.h"

namespace lumora::test {
namespace {

// Shows a fresh window of the given type and returns what UnnamedControls reports for it; the
// window is destroyed on return.
template <typename TForm>
QStringList UnnamedIn() {
  TForm form;
  form.show();
  return UnnamedControls(&form);
}

TEST_F(ReadingUiTest, EveryControlOfTheReadingWindowsHasAName) {
  for (int language : {0, 1}) {
    // EngMenu picks the interface language for the windows built next; the fixture's destructor
    // sets it back to 0.
    EngMenu = language;
    const std::pair<const char*, QStringList> windows[] = {
        {"bookmarks", UnnamedIn<TBookMarkForm>()},    {"find", UnnamedIn<TFindForm>()},
        {"list types", UnnamedIn<TListOptionForm>()}, {"go to line", UnnamedIn<TMoveForm>()},
        {"title list", UnnamedIn<TTitleListForm>()},
    };
    for (const auto& [window, unnamed] : windows)
      EXPECT_TRUE(unnamed.isEmpty()) << window << ", language " << language << ": " << unnamed.join(", ").toStdString();
  }
}

}  // namespace
}  // namespace lumora::test
