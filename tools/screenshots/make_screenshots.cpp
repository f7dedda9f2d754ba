// Draws the user guide's pictures of the main window offscreen: the window with a Korean
// capture, a menu open in Korean and in English, and full screen. Usage:
//   LUMORA_HOME=<folder with the data files> make_screenshots CAPTURE OUT_FOLDER
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/command_line_path.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"

namespace {

// The window as it shows, with an open menu drawn over it where it pops up.
QImage Picture(QWidget& window, QMenu* menu) {
  QImage image = window.grab().toImage();
  if (menu) {
    QPainter painter(&image);
    painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
  }
  return image;
}

QMenu* OpenMenu(lumora::TMainForm& form, const char* name) {
  for (QAction* action : form.menuBar()->actions()) {
    if (action->objectName() != name || !action->menu()) continue;
    QMenu* menu = action->menu();
    menu->popup(form.mapToGlobal(form.menuBar()->actionGeometry(action).bottomLeft()));
    QTest::qWait(200);
    return menu;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_screenshots CAPTURE OUT_FOLDER\n", stderr);
    return 64;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[2]);
  lumora::TLumExec link("LumoraScreenshots-" + std::to_string(getpid()));
  link.Open();
  lumora::TRawCommandLine commandLine;
  commandLine.HasArguments = true;
  commandLine.Text = argv[1];
  lumora::TMainForm form(link, commandLine);
  form.resize(640, 480);
  form.show();
  QTest::qWait(300);

  Picture(form, nullptr).save(out + "/main-window.png");
  QMenu* menu = OpenMenu(form, "mnuSpecial");
  Picture(form, menu).save(out + "/menu-korean.png");
  if (menu) menu->hide();
  form.SwitchLanguage(1);
  QTest::qWait(100);
  menu = OpenMenu(form, "mnuSpecial");
  Picture(form, menu).save(out + "/menu-english.png");
  if (menu) menu->hide();
  form.SwitchLanguage(0);
  form.ToggleFullScreen();
  QTest::qWait(300);
  Picture(form, nullptr).scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(out + "/full-screen.png");
  form.ToggleFullScreen();
  link.Close();
  return 0;
}
