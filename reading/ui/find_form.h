// TFindForm: the modeless find window. It searches the current view line by line from the
// line beside PrevTopLine, keeps the last 20 words in "FindWord.his" and completes a word
// from them while it is typed.
#pragma once
#include <functional>

#include "chrome/language.h"
#include "chrome/tarn_dialog.h"
#include "reading/find_history.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumora {

class TLumView;

class TFindForm : public TTarnDialog {
  Q_OBJECT

 public:
  explicit TFindForm(QWidget* parent = nullptr);

  // The view searched; none while no document is open.
  std::function<TLumView*()> CurrentView;

  // The search: the word goes to the history, then the view moves to the next match.
  void FindButtonClick();
  const TFindHistory& History() const { return history_; }

  QLabel* LabelFindText;
  QComboBox* EditWord;
  QCheckBox* chkMatchCase;
  QCheckBox* chkWholeWord;
  QGroupBox* grpFindDirect;
  QRadioButton* chkFindDown2;
  QRadioButton* chkFindDown;
  QPushButton* FindButton;
  QPushButton* NoButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  bool EditWordKeyDown(int key, const QString& text);
  void EditWordChange();
  void FillHistory();

  TFindHistory history_;
  TLanguageSwitch language_;
  bool completeOnChange_ = false;
};

}  // namespace lumora
