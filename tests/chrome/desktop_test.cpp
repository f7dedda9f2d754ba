// The real desktop: the trash on a name's own bytes, programs started with their arguments'
// bytes, the clipboard.
#include "chrome/desktop.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/path_text.h"
#include "support/files.h"
#include "support/scoped_env.h"

namespace lumora {
namespace {

// The user's data folder points at a private one while the test runs.
class DesktopTrash : public ::testing::Test {
 protected:
  test::TempFolder data, files;
  test::TScopedEnv dataHome{"XDG_DATA_HOME", data.Path()};
};

std::string TrashInfoPath(const test::TempFolder& data, const std::string& name) {
  std::ifstream info(data.File("Trash/info/" + name + ".trashinfo"));
  std::string header, path;
  std::getline(info, header);
  std::getline(info, path);
  EXPECT_EQ("[Trash Info]", header);
  return path;
}

// Names in CP949 bytes ("문서.txt"), as old archives hold them, go in under their own bytes and
// are recorded percent-encoded; a second file of a name already there gets a number.
TEST_F(DesktopTrash, FilesGoInUnderTheirOwnBytes) {
  const std::string folder = files.Path() + "/";
  const std::string encodedFolder = QByteArray::fromStdString(folder).toPercentEncoding("/").toStdString();
  const std::string legacy = files.Write("\xB9\xAE\xBC\xAD.txt", "gone\r\n");
  ASSERT_TRUE(Desktop().MoveToTrash(legacy));
  EXPECT_FALSE(std::filesystem::exists(legacy));
  EXPECT_EQ("gone\r\n", test::ReadBytes(data.File("Trash/files/\xB9\xAE\xBC\xAD.txt")));
  EXPECT_EQ("Path=" + encodedFolder + "%B9%AE%BC%AD.txt", TrashInfoPath(data, "\xB9\xAE\xBC\xAD.txt"));

  for (const char* text : {"first\r\n", "second\r\n"}) ASSERT_TRUE(Desktop().MoveToTrash(files.Write("a.txt", text)));
  EXPECT_EQ("first\r\n", test::ReadBytes(data.File("Trash/files/a.txt")));
  EXPECT_EQ("second\r\n", test::ReadBytes(data.File("Trash/files/a.2.txt")));
  EXPECT_EQ("Path=" + encodedFolder + "a.txt", TrashInfoPath(data, "a.2.txt"));
}

TEST_F(DesktopTrash, AMissingFileIsRefused) {
  EXPECT_FALSE(Desktop().MoveToTrash(files.File("missing.txt")));
  EXPECT_FALSE(Desktop().MoveToTrash("relative.txt"));
}

// A script writes down its first argument: a name in CP949 bytes arrives as those bytes.
TEST(Desktop, AStartedProgramGetsItsArgumentsAsTheirBytes) {
  test::TempFolder files;
  const std::string received = files.File("received");
  const std::string program =
      files.Write("program", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + received + ".tmp\" && mv \"" + received +
                                 ".tmp\" \"" + received + "\"\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::string name = files.Path() + "/\xB9\xAE\xBC\xAD.txt";
  ASSERT_TRUE(Desktop().StartProgram(PathToQString(program), {PathToQString(name)}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(received); }, 5000));
  EXPECT_EQ(name, test::ReadBytes(received));

  EXPECT_FALSE(Desktop().StartProgram(PathToQString(files.File("missing")), {}));
}

TEST(Desktop, TextGoesOnTheClipboard) {
  Desktop().SetClipboardText(QStringLiteral("한글 text"));
  EXPECT_EQ(QStringLiteral("한글 text"), QGuiApplication::clipboard()->text());
}

}  // namespace
}  // namespace lumora
