// The desktop page: the context-menu and file-type registration and the open dialog's filter.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "options/open_filter.h"
#include "options/shell_registration.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "render/ks_qstring.h"

namespace lumora {
namespace {

// Gives the running program's path in the local 8-bit file-name encoding, the form the
// registration functions take.
std::string ProgramPath() { return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(); }

void Report(QWidget* parent, const TShellMessage& message) {
  // Success stays silent; only a failure shows a warning, worded in the interface language.
  if (message.Ok()) return;
  ShowMessageBox(parent, QMessageBox::Warning, Tr(msgError), LangText(message.Korean.c_str(), message.English.c_str()));
}

}  // namespace

void TOptionForm::ReadShellState() {
  // Qualified to reach the free function that this member's own name hides.
  const TShellState state = lumora::ReadShellState();
  chkView->setChecked(state.View);
  chkMemo->setChecked(state.Memo);
  for (int i = 0; i < kExtensionBoxCount; ++i) ExtensionBoxes[size_t(i)]->setChecked(state.Extensions[size_t(i)]);
  // The filter grid is refilled from the settings as part of the same read.
  FillFilterGrid();
}

void TOptionForm::FillFilterGrid() {
  // SplitFilter turns the stored filter into kFilterRows pairs of cells, and each cell is
  // converted from KS text for display.
  const TFilterGrid grid = SplitFilter(target_.Settings().Filter);
  FilterGrid->clearContents();
  for (int row = 0; row < kFilterRows; ++row)
    for (int column = 0; column < 2; ++column)
      FilterGrid->setItem(row, column, new QTableWidgetItem(KsToQString(grid[size_t(row)][size_t(column)])));
}

std::string TOptionForm::StoreFilterGrid() const {
  TFilterGrid grid;
  for (int row = 0; row < kFilterRows; ++row)
    for (int column = 0; column < 2; ++column) {
      const QTableWidgetItem* item = FilterGrid->item(row, column);
      // A cell without an item is stored as an empty string.
      grid[size_t(row)][size_t(column)] = item ? QStringToKs(item->text()) : std::string();
    }
  return JoinFilter(grid);
}

void TOptionForm::RegisterShellMenu(bool add) {
  const bool view = chkView->isChecked();
  const bool memo = chkMemo->isChecked();
  // Adding passes this program's path and the editor path from EditMemo; removing needs only the
  // two check box choices.
  Report(this,
         add ? lumora::RegisterShellMenu(view, memo, ProgramPath(), QFile::encodeName(EditMemo->text()).toStdString())
             : RemoveShellMenu(view, memo));
}

void TOptionForm::RegisterExtensions(bool add) {
  TExtensionBoxes boxes;
  for (int i = 0; i < kExtensionBoxCount; ++i) boxes[size_t(i)] = ExtensionBoxes[size_t(i)]->isChecked();
  const std::string other = QFile::encodeName(OtherExtEdit->text()).toStdString();
  Report(this, add ? lumora::RegisterExtensions(boxes, other, ProgramPath()) : RemoveExtensions(boxes, other));
}

}  // namespace lumora
