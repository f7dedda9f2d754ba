#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"
#include "engine/view/lum_view.h"
#include "shell/instance_channel.h"
#include "shell/interface_language.h"
#include "shell/lum_exec.h"
#include "shell/message_box.h"

namespace lumora {
namespace {

// Tests that start the real program learn what it opened from the file named by
// LUMORA_TEST_REPORT: one path a line. Without the variable nothing is written.
void ReportOpenedFile(const QString& path) {
  const char* report = std::getenv("LUMORA_TEST_REPORT");
  if (!report || !*report) return;
  QFile file(QFile::decodeName(report));
  if (file.open(QIODevice::Append)) file.write(QFile::encodeName(path) + '\n');
}

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

TMainForm::TMainForm(TLumExec& exec, const TRawCommandLine& commandLine, TInstanceListener* listener,
                     QWidget* parent)
    : QMainWindow(parent), exec_(exec), documentArea_(new QStackedWidget(this)) {
  setGeometry(283, 158, 581, 455);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0x30, 0x48, 0x78));
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  QFont font = TLumView::DefaultWindowFont();
  font.setPixelSize(16);
  setFont(font);
  setCentralWidget(documentArea_);
  FormCreate(commandLine, listener);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(const TRawCommandLine& commandLine, TInstanceListener* listener) {
  TitleText = QString::fromUtf8(kApplicationTitle);
  setWindowTitle(TitleText);
  // The form's own context menu is empty; the documents' menu stays with the views.
  setContextMenuPolicy(Qt::NoContextMenu);
  // The settings (and with them the language and the bitmap fonts) are read here.
  TLumDocument::JisFileExist = std::filesystem::exists(ExeDirPath("kanji.tbl"));
  if (commandLine.HasArguments) {
    const std::string path = CommandLinePath(commandLine.Text, std::filesystem::current_path().string());
    OpenFile(QFile::decodeName(QByteArray::fromStdString(path)), -1, -1);
  }
  // Without a command-line file the last file or the open dialog come here.
  listener_ = listener;
  if (listener_) connect(listener_, &TInstanceListener::Wakeup, this, &TMainForm::InstanceMessage);
}

bool TMainForm::HasDocument() const { return CurrentView != nullptr; }

bool TMainForm::OpenFile(const QString& path, int code, int /*position*/) {
  RestoreAndRaise();
  auto* view = new TLumView(documentArea_);
  documentArea_->addWidget(view);
  view->resize(documentArea_->size());
  const int result = view->LoadFromFile(path, code, -1);
  if (result <= 0) {
    delete view;
    ShowMessageBox(this, QMessageBox::Warning, path,
                   result == 0 ? LangText("파일을 열 수 없습니다.", "Cannot open this file.")
                               : LangText("바이너리 파일입니다.", "This file type is Binary format."));
    return false;
  }
  documentArea_->setCurrentWidget(view);
  delete CurrentView;
  CurrentView = view;
  setWindowTitle(path + " - " + TitleText);
  view->setFocus();
  ReportOpenedFile(path);
  return true;
}

void TMainForm::InstanceMessage() {
  char text[TLumExec::kBlockSize];
  exec_.ReadText(text);
  // The number goes back at once, not after the file is open: an error box about the file
  // must not leave the path in the block for the next start to read.
  exec_.WriteNumber(OwnInstanceNumber());
  const std::string path = text;
  if (path.find('/') != std::string::npos)
    OpenFile(QFile::decodeName(QByteArray::fromStdString(path)), -1, -1);
  else
    RestoreAndRaise();
}

void TMainForm::RestoreAndRaise() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TMainForm::ShowFlashMessage(const QString& text, int milliseconds) {
  auto* panel = new QLabel(text, this);
  panel->setPalette(QApplication::palette());
  panel->setAutoFillBackground(true);
  QFont font = TLumView::DefaultWindowFont();
  font.setPointSize(12);
  panel->setFont(font);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setGeometry(QRect(mapFromGlobal(CenterRect(280, 40)), QSize(280, 40)));
  panel->show();
  QEventLoop wait;
  QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
  wait.exec();
  delete panel;
}

QPoint TMainForm::CenterRect(int width, int height) const {
  const QScreen* screen = isVisible() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, width, height);
  const QRect around = isVisible() ? frameGeometry() : area;
  const int left = around.left() + (around.width() - width) / 2;
  const int top = around.top() + (around.height() - height) / 2;
  return {Clamp(left, area.left(), area.left() + area.width() - width),
          Clamp(top, area.top(), area.top() + area.height() - height)};
}

void TMainForm::CenterOnMainForm(QWidget* form) const { form->move(CenterRect(form->width(), form->height())); }

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TMainForm::FormClose() {
  hide();
  // The recent list takes every open document and the settings are written here.
  if (BitmapFontsLoaded()) FreeBitmapFonts();
  if (listener_) listener_->Close();
  exec_.Close();
}

}  // namespace lumora
