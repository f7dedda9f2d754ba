// TPrintForm: the print options dialog. It keeps a private copy of the document re-wrapped to
// one printed column, shows the lines per page and the page count while the choices change,
// remembers its choices in "print.set" and prints through Qt's printer (a PDF file when the
// system has no printer).
#pragma once
#include <QFont>
#include <functional>
#include <memory>

#include "chrome/language.h"
#include "chrome/tarn_dialog.h"
#include "print/print_layout.h"
#include "print/print_settings.h"

class QBoxLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace lumora {

class TColorSwatch;
class TLumView;
class TRadioGroup;
class TPrintForm;

// Tests answer the dialog and the dialogs it opens; a hook that is set replaces the window.
struct TPrintFormHook {
  std::function<void(TPrintForm&)> Show;                 // the modal showing
  std::function<bool(QPrinter&)> PrinterSetup;           // true: OK
  std::function<QColor(const QColor&)> ChooseColor;      // an invalid colour: Cancel
  std::function<QString(const QString&)> ChoosePdfFile;  // empty: Cancel
};
extern TPrintFormHook PrintFormHook;

class TPrintForm : public TTarnDialog {
 public:
  // view is the document on show; font is the window font its lines are measured and drawn in.
  TPrintForm(const TLumView& view, const QFont& font, QWidget* parent = nullptr);
  ~TPrintForm() override;

  // Shows the dialog modally (or hands it to PrintFormHook.Show).
  int Execute();

  void ComputeLayout();
  void ShowPrintInfo();
  void UpdatePaperPicture();

  const TPrintLayout& Layout() const { return layout_; }
  int Pages() const { return pages_; }
  QPrinter& Printer() { return *printer_; }
  TLumView& PrintView() { return *printView_; }
  // The output goes to this PDF file (as when it is chosen in the printer set-up).
  void PrintToFile(const QString& fileName);

  // The choices as "print.set" keeps them.
  TPrintSettings Settings() const;
  void ApplySettings(const TPrintSettings& settings);

  void PrnButtonClick();
  void PrnSetButtonClick();
  void FontColorClick();

  // Paper picture.
  QFrame* PrnPanel;
  QLabel* PrnPaperLabel;
  QFrame* Shape1;
  QFrame* Shape2;
  QFrame* Shape3;
  QFrame* Panel1;
  QLabel* ColorLabel;
  TColorSwatch* FontColor;
  QGroupBox* grpMargin;
  QLabel* LeftLabel;
  QLineEdit* LeftEdit;
  QLabel* TopLabel;
  QLineEdit* TopEdit;
  TRadioGroup* grpFontSize;
  TRadioGroup* SplitSetup;
  QCheckBox* chkPrintLine;
  QGroupBox* grpRange;
  QCheckBox* chkRange;
  QLabel* RangeLabel;
  QLineEdit* StartPageEdit;
  QLineEdit* EndPageEdit;
  QLabel* CopyLabel;
  QLineEdit* CopyPageEdit;
  QGroupBox* grpHead;
  QCheckBox* chkHead;
  QLineEdit* HeadEdit;
  QCheckBox* chkTail;
  QLineEdit* TailEdit;
  QRadioButton* chkTailStr;
  QRadioButton* chkPageNumber;
  QPushButton* PrnSetButton;
  QPushButton* PrnButton;
  QPushButton* NoButton;
  QLabel* InfoPanel;

 protected:
  // Every way of closing writes "print.set".
  void done(int result) override;

 private:
  void BuildControls();
  void BuildPaperPanel(QBoxLayout* top);
  void BuildLayoutGroups(QBoxLayout* top);
  void BuildHeadAndTail(QBoxLayout* client);
  void BuildButtons(QBoxLayout* client);
  void NameControlsInBothLanguages();
  void ConnectEvents();
  void MakePrintView(const TLumView& view);
  void UsePdfWhenNoPrinter();
  // The pages to print, 1-based; first > last when there are none.
  void PageRange(int& first, int& last) const;
  QString DefaultPdfName() const;

  QFont font_;
  int fontType_;
  int charSpace_;
  int lineSpace_;
  std::string documentName_;  // the document's path, as the file system has it
  std::unique_ptr<TLumView> printView_;
  std::unique_ptr<QPrinter> printer_;
  bool fileChosen_ = false;  // a PDF file name was chosen by the user
  TPrintLayout layout_;
  int pages_ = 0;
  TLanguageSwitch languages_;
};

}  // namespace lumora
