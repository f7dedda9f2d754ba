// The main window and "Lumora.ini": what reading the settings does to the window, the bounds
// kept while the window moves, and writing the file.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTabBar>
#include <filesystem>

#include "chrome/interface_language.h"
#include "chrome/language_texts.h"
#include "chrome/message_box.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {
namespace {

// 0x00BBGGRR, as the file keeps colours.
QColor ColourValue(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

}  // namespace

void TMainForm::ReadSettingsFile() {
  ini_ = std::make_unique<TIniFile>(SettingsFileName());
  // Keys the file lacks take the window's own values.
  Settings.Options.Width = width();
  Settings.Options.Height = height();
  Settings.FontName = font().family().toStdString();
  Settings.FontSize = font().pointSize();
  std::error_code error;
  // An error from exists counts as a missing file, so a path that cannot be checked is treated as
  // a first start; it is checked before ReadSettings so the answer is about the file as it was
  // found.
  const bool firstStart = !std::filesystem::exists(SettingsFileName(), error);
  lumora::ReadSettings(*ini_, Settings);
  // A first start speaks the user's language; afterwards the stored choice rules.
  if (firstStart) Settings.Options.EngMenu = UserLocaleLanguage();
  ApplyWindowSettings();
}

// The family is always set, but a FontSize of zero or less keeps the current point size, and any
// nonzero FontStyle makes the font bold.
void TMainForm::ApplyWindowSettings() {
  const TViewerOptions& o = Settings.Options;
  QFont windowFont = font();
  windowFont.setFamily(QString::fromStdString(Settings.FontName));
  if (Settings.FontSize > 0) windowFont.setPointSize(Settings.FontSize);
  windowFont.setBold(o.FontStyle != 0);
  setFont(windowFont);
  ApplyWindowColours();
  // The bounds are taken whatever SavePosition and SaveSize say: they only decide the writing.
  move(o.Left, o.Top);
  // A width or height of zero or less keeps the current size; for example, Width 800 with Height 0
  // leaves the window as it is.
  if (o.Width > 0 && o.Height > 0) resize(o.Width, o.Height);
  SetActionChecked("mnuTopWindow", Settings.TopWindow);
  // Only WindowState 2 changes the state, by adding maximized to it; any other value leaves the
  // state as it is.
  if (o.WindowState == 2) setWindowState(windowState() | Qt::WindowMaximized);
  if (Settings.TopWindow) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  ApplyInterfaceToggles();
  SetActionChecked("mnuWordWrap", o.WordWrap != 0);
  SetActionChecked("mnuLangEng", o.EngMenu != 0);
  SetActionChecked("mnuFastViewMode", Settings.FastMode);
  SetActionChecked("mnuChangeHanja", Settings.HanjaToHangul);
  SetActionChecked("mnuChangeJapan", Settings.JapanToHangul);
  if (o.EnterSpace) ApplyEnterSpaceKeys();
}

void TMainForm::ApplyWindowColours() {
  const TViewerOptions& o = Settings.Options;
  const QPalette system = QApplication::palette();
  // For example, a MemoColor of 0x0000FF gives red 255, green 0 and blue 0.
  const QColor back = o.UserColor ? ColourValue(o.MemoColor) : system.color(QPalette::Base);
  const QColor text = o.UserColor ? ColourValue(o.FontColor) : system.color(QPalette::Text);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, back);
  colours.setColor(QPalette::WindowText, text);
  setPalette(colours);
  StyleTabStrip();
  LumView1->SetColor(back);
  LumView1->SetTextColor(text);
  // The same pair goes to every tab's view as well as LumView1, so all open documents share the
  // colours.
  for (int i = 0; i < TabSetFileName->count(); ++i) {
    TabView(i)->SetColor(back);
    TabView(i)->SetTextColor(text);
  }
}

bool TMainForm::WriteSettingsFile() {
  // A maximized or full-screen window keeps the bounds last recorded in the normal state, so those
  // are what get written.
  if (windowState() == Qt::WindowNoState && !IsFullScreen()) RecordWindowBounds();
  // This creates the file object when ReadSettingsFile has not run.
  if (!ini_) ini_ = std::make_unique<TIniFile>(SettingsFileName());
  if (lumora::WriteSettings(*ini_, Settings)) return true;
  ShowMessageBox(this, QMessageBox::Warning, Tr(msgError),
                 QFile::decodeName(QByteArray::fromStdString(SettingsWriteError(ini_->FileName()))));
  return false;
}

void TMainForm::RecordWindowBounds() {
  // While fullScreenSwitch_ is set, or the window is maximized, minimized or full screen, the
  // stored bounds stay as they were.
  if (fullScreenSwitch_ || windowState() != Qt::WindowNoState) return;
  Settings.Options.Left = x();
  Settings.Options.Top = y();
  Settings.Options.Width = width();
  Settings.Options.Height = height();
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Events that arrive while the window is hidden, whether before the first show or while it is in
  // the tray, leave the stored bounds alone.
  if (isVisible()) RecordWindowBounds();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible()) RecordWindowBounds();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only a change into the minimized state counts; HideTaskBarEntry then hides the window only
  // when it goes to the tray.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) HideTaskBarEntry();
}

}  // namespace lumora
