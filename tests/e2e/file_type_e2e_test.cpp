// The File Type page of the options, driven with the keyboard as a user drives it: associating
// "txt" makes the desktop's own tool name Lumora as the application for plain text.
#include <QFile>
#include <QProcess>

#include "e2e/e2e_support.h"
#include "support/files.h"

namespace lumora::e2e {
namespace {

// The windows of the program that are shown now.
QStringList VisibleWindows(LumoraProcess& lumora) {
  return RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(lumora.Process().processId())})
      .split('\n', Qt::SkipEmptyParts);
}

// A click at a point of a window, in the window's own coordinates.
void ClickInWindow(const QString& window, int x, int y) {
  RunTool("xdotool", {"mousemove", "--sync", "--window", window, QString::number(x), QString::number(y), "click", "1"});
}

QString XdgMimeDefault(const QProcessEnvironment& environment, const QString& type) {
  QProcess query;
  query.setProcessEnvironment(environment);
  query.start("xdg-mime", {"query", "default", type});
  query.waitForFinished(30000);
  return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

TEST(FileTypeEndToEnd, AssociatingTxtMakesLumoraTheDefaultForPlainText) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder data, config, configDirs;
  QProcessEnvironment desktop;
  desktop.insert("XDG_DATA_HOME", QString::fromStdString(data.Path()));
  desktop.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path()));
  desktop.insert("XDG_CONFIG_DIRS", QString::fromStdString(configDirs.Path()));
  desktop.insert("XDG_CURRENT_DESKTOP", "");
  const std::string document = data.Write("note.txt", "Hello\r\n");
  LumoraProcess lumora({QString::fromStdString(document)}, {}, desktop);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  Activate(window);
  const QStringList before = VisibleWindows(lumora);
  PressKeys({"ctrl+m"});
  QString dialog;
  ASSERT_TRUE(WaitFor([&] {
    for (const QString& id : VisibleWindows(lumora))
      if (!before.contains(id)) dialog = id;
    return !dialog.isEmpty();
  }));
  QThread::msleep(500);
  // From the first page back to the last one, "File Type".
  PressKeys({"Tab", "ctrl+shift+Tab"});
  QThread::msleep(500);
  // The "txt" box and the file type group's "Add" button, where the page lays them out.
  ClickInWindow(dialog, 303, 238);
  ClickInWindow(dialog, 438, 370);
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(QString::fromStdString(config.File("mimeapps.list"))); }));

  QProcessEnvironment query = QProcessEnvironment::systemEnvironment();
  for (const QString& name : desktop.keys()) query.insert(name, desktop.value(name));
  EXPECT_EQ("Lumora.File.desktop", XdgMimeDefault(query, "text/plain"));
}

}  // namespace
}  // namespace lumora::e2e
