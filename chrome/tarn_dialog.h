// TTarnDialog: the frame every dialog of the program wears. The window has no system border;
// inside it lie three TTarnForm panels: TarnForm1, the outer frame (a black outline and a
// light-blue band that sizes the window when the dialog is resizable); PanelCaption, the blue
// caption bar that drags the window, with the program icon, the window title and an "X"
// button that cancels the dialog; and TarnForm2, the light client panel that holds the
// dialog's controls (give it a layout).
#pragma once
#include <QDialog>

class QLabel;
class QToolButton;

namespace lumora {

class TTarnForm;

class TTarnDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TTarnDialog(QWidget* parent = nullptr);

  // The outer band sizes the window.
  bool Resizable() const;
  void SetResizable(bool value);

  TTarnForm* TarnForm1;
  TTarnForm* PanelCaption;
  TTarnForm* TarnForm2;
  QLabel* ImageCaption;
  QLabel* LabelCaption;  // shows the window title
  QToolButton* CloseButton;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace lumora
