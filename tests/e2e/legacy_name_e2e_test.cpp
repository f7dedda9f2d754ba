// Files whose names are in CP949 bytes, as old archives hold them, are opened through the
// real open dialog with the user's keys; the text on screen is the same text opened from the
// command line under an ordinary name, pixel for pixel above the status bar.
#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

// The first lines of a prose file in KS.
std::string KsProse(const char* name, int lines) {
  lumora_test::TIconv toKs("CP949", "UTF-8");
  std::ifstream in(std::string(LUMORA_TEST_DATA) + "/prose/" + name);
  std::string text;
  std::string line;
  for (int i = 0; i < lines && std::getline(in, line); ++i) text += toKs.Convert(line) + "\r\n";
  return text;
}

// The window above its status bar (and the tab strip that comes with it), once settled.
QImage TextArea(const QString& window) {
  const QImage image = SettledGrab(window);
  return image.copy(0, 0, image.width(), image.height() - StatusBarImage(image).height());
}

TEST(LegacyNameEndToEnd, TheOpenDialogListsAndOpensAFileNamedInCp949) {
  LUMORA_REQUIRE_DISPLAY();
  lumora::test::TempFolder folder;
  std::filesystem::create_directory(folder.File("docs"));
  // "문서.txt" and "자료.txt": of one length, so that UTF-8 would spell them alike.
  folder.Write("docs/\xB9\xAE\xBC\xAD.txt", KsProse("ko-apt.txt", 30));
  const std::string text = KsProse("ko-coreutils.txt", 30);
  folder.Write("docs/\xC0\xDA\xB7\xE1.txt", text);
  const std::string oracle = folder.Write("oracle.txt", text);

  QImage expected;
  {
    LumoraProcess lumora({QString::fromStdString(oracle)});
    const QString window = lumora.WaitForWindow();
    ASSERT_FALSE(window.isEmpty());
    expected = TextArea(window);
  }

  // The open dialog starts in the program's working folder.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.File("docs"));
  LumoraProcess lumora(QStringList{});
  std::filesystem::current_path(before);
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  Activate(window);
  PressKeys({"ctrl+o"});
  QString dialog;
  ASSERT_TRUE(WaitFor([&] {
    dialog = RunTool("xdotool", {"getactivewindow"});
    return !dialog.isEmpty() && dialog != window;
  }));
  QThread::msleep(500);  // the folder is listed
  // From the name field back to the file list, to its last file (자료.txt after 문서.txt), open.
  PressKeys({"shift+Tab"});
  PressKeys({"End"});
  PressKeys({"Return"});
  EXPECT_TRUE(WaitFor([&] { return WindowName(window).contains(QString::fromUtf8("자료.txt")); }))
      << WindowName(window).toStdString();
  const QImage shown = TextArea(window);
  ASSERT_EQ(expected.size(), shown.size());
  EXPECT_TRUE(shown == expected);
}

}  // namespace
}  // namespace lumora::e2e
