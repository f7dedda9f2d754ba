#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/clamp.h"
#include "chrome/application_main_form.h"
#include "chrome/file_drag.h"
#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "chrome/my_tray_icon.h"
#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "engine/program_home.h"
#include "options/ui/apply_view_settings.h"
#include "render/path_text.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/program_icon.h"
#include "view/lum_view.h"

namespace lumora {

TMainForm::TMainForm(TLumExec& exec, const TRawCommandLine& commandLine, TInstanceListener* listener, QWidget* parent)
    : QMainWindow(parent), exec_(exec), documentArea_(new QStackedWidget) {
  setGeometry(283, 158, 581, 455);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0x30, 0x48, 0x78));
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  QFont font = TLumView::DefaultWindowFont();
  font.setPointSize(12);
  setFont(font);
  CreateControls();
  SetApplicationMainForm(this);
  FormCreate(commandLine, listener);
}

TMainForm::~TMainForm() {
  if (ApplicationMainForm() == this) SetApplicationMainForm(nullptr);
  // The children die after this part of the form: nothing of theirs may reach it any more.
  for (QObject* child : findChildren<QObject*>()) {
    child->disconnect(this);
    child->removeEventFilter(this);
  }
}

// The strip takes the height its font needs (descenders, underscores). Its tabs are drawn in
// the window's colours by name (a style sheet's palette() takes the application's, whose
// text may be dark where the window is dark), so every caption reads against its tab.
void TMainForm::StyleTabStrip() {
  const QString back = palette().color(QPalette::Window).name(), text = palette().color(QPalette::WindowText).name();
  TabSetFileName->setStyleSheet(
      QString("QTabBar::tab { padding: 1px 8px 2px 8px; border: 1px solid palette(mid); background: %1; color: %2; }"
              "QTabBar::tab:selected { background: %2; color: %1; }")
          .arg(back, text));
}

// The document area with the tab strip under it, and the status bar with its six panels.
void TMainForm::CreateControls() {
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(documentArea_, 1);
  TabSetFileName = new QTabBar(client);
  TabSetFileName->setObjectName("TabSetFileName");
  TabSetFileName->setShape(QTabBar::RoundedSouth);
  TabSetFileName->setExpanding(false);
  TabSetFileName->setDrawBase(false);
  QFont tabFont = TLumView::DefaultWindowFont();
  tabFont.setPixelSize(12);
  TabSetFileName->setFont(tabFont);
  StyleTabStrip();
  TabSetFileName->hide();
  // Tabs are chosen by the form's handlers when the button is released.
  TabSetFileName->installEventFilter(this);
  layout->addWidget(TabSetFileName);
  setCentralWidget(client);

  LumView1 = new TLumView(documentArea_);
  LumView1->setObjectName("LumView1");
  LumView1->SetMouseLeft(mmUpDownScroll);
  LumView1->SetMouseRight(mmPopupMenu);
  LumView1->SetTabSize(4);
  LumView1->SetWordWrapSize(70);
  LumView1->SetScrollTime(10);
  documentArea_->addWidget(LumView1);

  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar");
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(20);
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QString("StatusPanel%1").arg(i));
    if (i < 5) {
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      panel->setAlignment((i == 4 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
    }
    // Clicks land on the bar, whose handler maps them by position.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->addWidget(panel, i == 5 ? 1 : 0);
    StatusPanels[i] = panel;
  }
  SizeStatusPanels();
  bar->installEventFilter(this);

  RecentFilesMenu = new QMenu(this);
  RecentFilesMenu->setObjectName("RecentFilesMenu");
  connect(RecentFilesMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentFilesMenu);
  FavoritesMenu = new QMenu(this);
  FavoritesMenu->setObjectName("FavoritesMenu");
  connect(FavoritesMenu, &QMenu::aboutToShow, this, &TMainForm::FillFavoritesMenu);
}

void TMainForm::FormCreate(const TRawCommandLine& commandLine, TInstanceListener* listener) {
  startingUp_ = true;
  AfterFirstFrame([] { QApplication::setWindowIcon(ProgramIcon()); });
  TitleText = QString::fromUtf8(kApplicationTitle);
  setWindowTitle(TitleText);
  // The form's own context menu is empty; the documents' menu stays with the views.
  setContextMenuPolicy(Qt::NoContextMenu);
  CreateCommandControls();
  ReadSettingsFile();
  ApplyCommandSettings();
  PrepareBitmapFonts(Settings);
  CreateFileDrag();
  TLumDocument::JisFileExist = std::filesystem::exists(ExeDirPath("kanji.tbl"));
  if (!Settings.FavoriteFolders.empty()) openDialogFolder_ = PathToQString(Settings.FavoriteFolders.front());
  // Starts may already be waiting: their paths queue behind the file of this start.
  listener_ = listener;
  if (listener_) connect(listener_, &TInstanceListener::HandOver, this, &TMainForm::InstanceMessage);
  if (commandLine.HasArguments) {
    const std::string path = CommandLinePath(commandLine.Text, std::filesystem::current_path().string());
    OpenFile(PathToQString(path), -1, -1);
  } else {
    if (Settings.Options.OpenLastFile && !Settings.RecentFiles.empty())
      OpenFile(PathToQString(Settings.RecentFiles.front().FileName), -1, -1);
    UpdateStatusBar();
    if (Settings.Options.AutoOpenDialog) QTimer::singleShot(300, this, &TMainForm::RunOpenDialog);
  }
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { StoreSettings(); });
  if (Settings.Options.FullScreen && !IsFullScreen()) ToggleFullScreen();
  CreateTray();
  startingUp_ = false;
  // A window that is never painted (mapped where nobody looks) still gets it all.
  QTimer::singleShot(kFirstFrameWaitMs, this, &TMainForm::RunFirstFrameWork);
}

bool TMainForm::HasDocument() const { return CurrentView != nullptr && TabSetFileName->count() > 0; }

void TMainForm::InstanceMessage(const QByteArray& path) {
  handOvers_.push_back(path);
  QTimer::singleShot(0, this, &TMainForm::TakeHandOvers);
}

// Inside another event loop (a message box, a dialog, a menu; also one shown while the
// window starts, before the main loop runs) an open would act on the document that loop is
// about: the paths wait until it has ended.
void TMainForm::TakeHandOvers() {
  if (takingHandOvers_ || handOvers_.empty()) return;
  if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget()) {
    QTimer::singleShot(50, this, &TMainForm::TakeHandOvers);
    return;
  }
  // One at a time, back to the event loop in between, so that later starts are answered
  // while the files before theirs load.
  takingHandOvers_ = true;
  const QByteArray path = handOvers_.front();
  handOvers_.pop_front();
  if (path.contains('/')) OpenFile(PathToQString(path.toStdString()), -1, -1);
  else RestoreAndRaise();
  takingHandOvers_ = false;
  if (!handOvers_.empty()) QTimer::singleShot(0, this, &TMainForm::TakeHandOvers);
}

void TMainForm::PublishInstance() {
  if (!exec_.Owner() && exec_.Open() != 0) return;
  exec_.WriteNumber(OwnInstanceNumber());
  if (listener_ && !listener_->IsListening() && !listener_->Listen(exec_.Listen())) exec_.Close();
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
  // The panel grows for a text longer than its usual width.
  const int width = std::max(280, QFontMetrics(font).horizontalAdvance(text) + 24);
  panel->setGeometry(QRect(mapFromGlobal(CenterRect(width, 40)), QSize(width, 40)));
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
  return {ClampToRange(left, area.left(), area.left() + area.width() - width),
          ClampToRange(top, area.top(), area.top() + area.height() - height)};
}

void TMainForm::CenterOnMainForm(QWidget* form) const { form->move(CenterRect(form->width(), form->height())); }

void TMainForm::ExitCommand() {
  exitRequested_ = true;
  close();
}

void TMainForm::ExitWithQuery() {
  if (QuerySaveAllChanges()) ExitCommand();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A tray-mode window closed before its first frame goes to the tray all the same.
  RunFirstFrameWork();
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// A tray-mode window goes to the tray on its close box; only the Exit command ends it. Where
// the desktop has no tray the icon is not shown and the window closes like any other, once
// the changed documents are asked about (Exit has asked already, the end of a session does not).
bool TMainForm::CloseQuery() {
  if (!exitRequested_ && Settings.Options.Tray && TrayIcon && TrayIcon->IconShown()) {
    MinimizeApplication();
    return false;
  }
  if (!exitRequested_ && !QuerySaveAllChanges()) return false;
  const Qt::WindowStates state = windowState();
  Settings.Options.WindowState = state & (Qt::WindowMaximized | Qt::WindowFullScreen) ? 2 : 0;
  return true;
}

void TMainForm::FormClose() {
  hide();
  StoreSettings();
  if (TrayIcon) TrayIcon->SetActive(false);
  if (BitmapFontsLoaded()) FreeBitmapFonts();
  if (listener_) listener_->Close();
  exec_.Close();
}

void TMainForm::StoreSettings() {
  if (HasDocument()) {
    for (int i = 0; i < TabSetFileName->count(); ++i) {
      const TLumView* view = TabView(i);
      AddRecentFile(PathToQString(view->Doc.FileName), view);
    }
    AddRecentFile(PathToQString(CurrentView->Doc.FileName), CurrentView);
  }
  WriteSettingsFile();
}

void TMainForm::EndSession() {
  // Nobody may be there to answer a box: from here on boxes go to standard error.
  MessageBoxHook = AnswerOnStandardError;
  // Exit does not ask about changes; unasked, they are not written over the file.
  for (int i = 0; i < TabSetFileName->count(); ++i)
    if (TabView(i)->Doc.Modified)
      std::fprintf(stderr, "lumora: %s: the changes were not saved; the file is as it was\n",
                   TabView(i)->Doc.FileName.c_str());
  ExitCommand();
  // A message box or dialog may be up: its loop ends too.
  QCoreApplication::exit(0);
}

void TMainForm::CreateFileDrag() {
  delete fileDrag_;
  fileDrag_ = new TFileDrag(this);
  fileDrag_->OnDrop = [this] {
    const QStringList files = fileDrag_->Files;
    for (const QString& file : files) OpenFile(file, -1, -1);
  };
}

// The tab strip, the status bar and the documents' wheel come here first.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == TabSetFileName) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) return true;
    if (type != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    if (mouse->button() == Qt::LeftButton) {
      const int index = TabSetFileName->tabAt(point);
      if (index >= 0) TabSetFileNameClick(index);
    } else if (mouse->button() == Qt::RightButton && !(mouse->modifiers() & Qt::ShiftModifier)) {
      TabSetFileNameMouseUp(point);
    }
    return true;
  }
  if (watched == statusBar() && type == QEvent::MouseButtonRelease) {
    StatusBarMouseUp(static_cast<QMouseEvent*>(event));
    return true;
  }
  if (watched == statusBar() && type == QEvent::FontChange) SizeStatusPanels();
  if (type == QEvent::Wheel && CurrentView && watched == CurrentView->viewport())
    return LumViewMouseWheel(static_cast<QWheelEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::TriggerAction(const char* name) {
  if (auto* action = findChild<QAction*>(QString::fromLatin1(name))) action->trigger();
}

void TMainForm::SetActionChecked(const char* name, bool checked) {
  if (auto* action = findChild<QAction*>(QString::fromLatin1(name))) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

}  // namespace lumora
