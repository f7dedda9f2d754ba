// TMoveForm: the go-to-line dialog. The user types a line number counted from 1.
#pragma once
#include <functional>

#include "chrome/tarn_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class TLumView;

class TMoveForm : public TTarnDialog {
  Q_OBJECT

 public:
  explicit TMoveForm(QWidget* parent = nullptr);

  QLineEdit* txtLINE;
  QLabel* LineInfoLabel;
  QPushButton* OkButton;
  QPushButton* NoButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Runs the dialog for the view (mnuLineMoveClick): on OK the typed line becomes the top line.
// Nothing happens without lines. `place` sets the dialog's position before it is shown.
void RunMoveForm(TLumView& view, QWidget* parent, const std::function<void(QWidget&)>& place);

}  // namespace lumora
