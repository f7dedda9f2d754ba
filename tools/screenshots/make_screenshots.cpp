// Draws the user guide's pictures of the main window offscreen: the window with a Korean
// capture, a menu open in Korean and in English, full screen, and the fonts (the window font
// in fast mode, the 24-dot set, a box-drawing table) on "sample-fonts.txt" beside CAPTURE.
// Usage:
//   LUMORA_HOME=<folder with the data files> make_screenshots CAPTURE OUT_FOLDER
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/program_home.h"
#include "shell/command_line_path.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "view/lum_view.h"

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

// The fonts sample in the window font in fast mode, in the 16-dot set at the default line
// spacing (a table of line characters) and in the 24-dot set.
void FontPictures(lumora::TMainForm& form, const QString& sample, const QString& out) {
  if (!form.OpenFile(sample, -1, 0) || !form.CurrentView) return;
  lumora::TLumView& view = *form.CurrentView;
  view.SetFontType(lumora::ftTrueType);
  view.SetPutMode(lumora::pmFast);
  QTest::qWait(200);
  Picture(form, nullptr).save(out + "/font-window-fast.png");
  view.SetPutMode(lumora::pmNormal);
  view.SetFontType(lumora::ftBitmap16);
  QTest::qWait(200);
  Picture(form, nullptr).save(out + "/box-table.png");
  lumora::BitmapFont24 = true;
  const auto file24 = [](const char* name) { return lumora::ExeDirPath(std::string("24dot/") + name); };
  lumora::LoadBitmapFonts(file24("Han.h24"), file24("eng.e24"), file24("ksg.k24"), file24("spc.s24"));
  lumora::SetHanjaFont(file24("Hanja.j24"));
  view.SetFontType(lumora::ftBitmap24);
  QTest::qWait(200);
  Picture(form, nullptr).save(out + "/font-24dot.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_screenshots CAPTURE OUT_FOLDER\n", stderr);
    return 64;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The pictures show a Korean user's window, whatever the locale they are made under.
  setenv("LANGUAGE", "ko", 1);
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
  QTest::qWait(300);
  FontPictures(form, QFileInfo(QString::fromLocal8Bit(argv[1])).dir().filePath("sample-fonts.txt"), out);
  link.Close();
  return 0;
}
