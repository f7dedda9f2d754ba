// Names that assistive technology reads for the dialog's controls that show no caption of
// their own: the arrow buttons, the preview, the favourites list and the file-type grid.
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

#include "chrome/up_down.h"
#include "options/ui/option_form.h"
#include "options/ui/wrap_up_down.h"
#include "view/lum_view.h"

namespace lumora {

void TOptionForm::NameControls() {
  const auto name = [this](QWidget* control, const TTextPair& text) { language_.Add(control, "accessibleName", text); };
  name(UpDownMaxFile->UpButton(), {"최근 문서 수 늘리기", "Increase History"});
  name(UpDownMaxFile->DownButton(), {"최근 문서 수 줄이기", "Decrease History"});
  name(UpDownMaxFolder->UpButton(), {"즐겨찾기 수 늘리기", "Increase Favorites"});
  name(UpDownMaxFolder->DownButton(), {"즐겨찾기 수 줄이기", "Decrease Favorites"});
  name(LumView, {"글꼴 미리 보기", "Font preview"});
  name(FavorListBox, {"즐겨찾기 폴더", "Favorite folders"});
  name(FavorMove->UpButton, {"위로 옮기기", "Move up"});
  name(FavorMove->DownButton, {"아래로 옮기기", "Move down"});
  name(FilterGrid, {"파일 형식", "File types"});
}

}  // namespace lumora
