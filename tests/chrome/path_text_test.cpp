// File names held in QStrings give their bytes back unchanged, whatever code they are in.
#include "render/path_text.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <string>

#include "chrome/file_drag.h"

namespace lumora {
namespace {

TEST(PathText, EveryNameComesBackByteForByte) {
  const std::string names[] = {
      "/home/u/plain name.txt",
      "/home/u/\xED\x95\x9C\xEA\xB8\x80.txt",          // 한글 in UTF-8
      "/home/u/\xC7\xD1\xB1\xDB.txt",                  // 한글 in CP949
      "/home/u/\xD0\x65\x8B\x69.txt",                  // 한글 in Johab
      "/home/u/\x83\x6E\x83\x93\x83\x4F\x83\x8B.txt",  // Shift-JIS
      "/x/\xF0\x9F\x98\x80/\xC7\xD1",                  // a character outside the BMP, then CP949
      "\xC0\xAF\xED\xA0\x80\xF5\x80\xE2\x82",          // overlong, surrogate, out of range, cut short
      "\xED\xB2\x80",                                  // the UTF-8 form of an escape character
  };
  for (const std::string& name : names) EXPECT_EQ(name, QStringToPath(PathToQString(name))) << name;
  std::string everyByte;
  for (int b = 1; b < 256; ++b) everyByte += char(b);
  EXPECT_EQ(everyByte, QStringToPath(PathToQString(everyByte)));
}

TEST(PathText, Utf8NamesAreTheirCharacters) {
  const std::string name = "/home/u/\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80.txt";
  EXPECT_EQ(QString::fromUtf8(name.c_str()), PathToQString(name));
  EXPECT_TRUE(IsUtf8(name));
  EXPECT_FALSE(IsUtf8("/home/u/\xC7\xD1\xB1\xDB.txt"));
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));
  // Two CP949 names that Qt's own decoding would make the same stay apart.
  EXPECT_NE(PathToQString("\xC7\xD1.txt"), PathToQString("\xC7\xD2.txt"));
}

TEST(PathText, DroppedFilesKeepTheirBytes) {
  QMimeData data;
  data.setUrls({QUrl::fromEncoded("file:///tmp/%C7%D1%B1%DB.txt"), QUrl::fromEncoded("file:///tmp/%ED%95%9C.txt")});
  const QStringList files = TFileDrag::LocalFiles(&data);
  ASSERT_EQ(2, files.size());
  EXPECT_EQ("/tmp/\xC7\xD1\xB1\xDB.txt", QStringToPath(files[0]));
  EXPECT_EQ(QString::fromUtf8("/tmp/한.txt"), files[1]);
}

}  // namespace
}  // namespace lumora
