// The reading aids of the main window: find, go to line, bookmarks, title list, list types.
#include "shell/main_form.h"

namespace lumora {

void TMainForm::ShowFindForm() {}
void TMainForm::FindNext() {}
void TMainForm::ShowMoveForm() {}
void TMainForm::ShowBookMarkForm() {}
void TMainForm::AddBookMark() {}
void TMainForm::ShowTitleList() {}
void TMainForm::ShowListOptionForm() {}

}  // namespace lumora
