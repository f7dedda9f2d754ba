// Documents of the main window: tabs, recent files, favourites, neighbours, open dialog.
#include "shell/main_form.h"

namespace lumora {

bool TMainForm::CloseDocument() { return false; }
void TMainForm::CloseAllDocuments() {}
void TMainForm::ReloadDocument() {}
void TMainForm::OpenNeighbourFile(int) {}
void TMainForm::DeleteCurrentFile() {}
void TMainForm::RunOpenDialog() {}
void TMainForm::ShowRecentFilesMenu() {}
void TMainForm::ShowFavoritesMenu() {}
void TMainForm::AddFavoriteFolder() {}
void TMainForm::ApplyViewSettings() {}

}  // namespace lumora
