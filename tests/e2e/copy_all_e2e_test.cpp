// Ctrl+A then Ctrl+C on a KS document of real prose: the clipboard holds exactly the file's
// text, with the file's line ends and nothing the loader added behind it.
#include <QClipboard>
#include <QFile>

#include "e2e/e2e_support.h"
#include "support/files.h"
#include "support/iconv_check.h"

namespace lumora::e2e {
namespace {

QString ProseWithCrLf() {
  QFile file(QStringLiteral(LUMORA_TEST_DATA "/prose/ko-apt.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace("\r\n", "\n").replace("\n", "\r\n");
  return text;
}

class CopyAllEndToEnd : public ::testing::TestWithParam<bool> {};

TEST_P(CopyAllEndToEnd, TheClipboardHoldsExactlyTheFile) {
  LUMORA_REQUIRE_DISPLAY();
  QString text = ProseWithCrLf();
  ASSERT_FALSE(text.isEmpty());
  if (!GetParam()) text.chop(2);  // the last line without its line end
  const std::string ks = lumora_test::TIconv("CP949", "UTF-8").Convert(text.toStdString());
  ASSERT_FALSE(ks.empty());
  lumora::test::TempFolder folder;
  const std::string path = folder.Write("prose-ks.txt", ks);

  LumoraProcess lumora({QString::fromStdString(path)});
  const QString window = lumora.WaitForWindow();
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return WindowName(window).contains("prose-ks.txt"); }));
  Activate(window);
  PressKeys({"ctrl+a", "ctrl+c"});
  QString copied;
  WaitFor([&] { return (copied = QGuiApplication::clipboard()->text()) == text; });
  EXPECT_EQ(text.size(), copied.size());
  EXPECT_TRUE(copied == text) << "ends with: " << copied.right(20).toStdString();
}

INSTANTIATE_TEST_SUITE_P(LastLineEnd, CopyAllEndToEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithFinalLineEnd" : "WithoutFinalLineEnd"; });

}  // namespace
}  // namespace lumora::e2e
