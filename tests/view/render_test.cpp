// lumora --render: pixel-exact pages with the bitmap fonts (golden images under
// tests/data/view; LUMORA_UPDATE_GOLDEN=1 rewrites them from the current program) and its
// exit statuses.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"

namespace lumora {
namespace {

// The result of one --render run: the process exit status (or -1 when it did not finish in time)
// and all it wrote to standard error, which the tests search for their messages.
struct TRun {
  int ExitCode;
  std::string Errors;
};

// Each test gets a fresh temporary folder that serves as the program home and also receives the
// rendered pages.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program home holds the data files, as beside an installed program, with the
    // 24-dot set placed there by the user.
    for (const char* name : {"Hanja.fnt", "Kanji.tbl"})
      std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/" + name, home.File(name));
    // The 24-dot files live in a subfolder of the source data but are copied flat into the home;
    // copy_file without options throws if the target exists.
    for (const char* name : {"Han.h24", "eng.e24", "ksg.k24", "spc.s24", "Hanja.j24"})
      std::filesystem::copy_file(std::string(LUMORA_SOURCE_DATA) + "/24dot/" + name, home.File(name));
  }

  // The program always gets --render ahead of the given arguments, and LUMORA_HOME points it at
  // the temporary home with the copied data.
  TRun Render(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_HOME", QString::fromStdString(home.Path()));
    environment.insert("LANGUAGE", "en");  // the messages below are the English ones
    process.setProcessEnvironment(environment);
    process.start(LUMORA_BINARY, QStringList{"--render"} + arguments);
    // A run that does not finish within 60000 ms counts as exit code -1 with "timed out", so the
    // checks fail instead of the test hanging.
    if (!process.waitForFinished(60000)) return {-1, "timed out"};
    return {process.exitCode(), process.readAllStandardError().toStdString()};
  }

  // Renders into the temporary folder and compares the pixels with the golden image.
  void ExpectGolden(const std::string& golden, const QStringList& options, const std::string& document) {
    // The page is written into the home under the golden file's name, so a differing page stays
    // there to be looked at.
    const QString out = QString::fromStdString(home.File(golden));
    const TRun run = Render(QStringList{out} + options + QStringList{Data(document)});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const QImage rendered(out);
    ASSERT_FALSE(rendered.isNull());
    const std::string goldenPath = std::string(LUMORA_TEST_DATA) + "/view/" + golden;
    const char* update = std::getenv("LUMORA_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites: the new page overwrites the golden file and no comparison
    // is made, so such a run passes whatever it draws.
    if (update && std::string(update) == "1") {
      std::filesystem::copy_file(out.toStdString(), goldenPath, std::filesystem::copy_options::overwrite_existing);
      return;
    }
    const QImage expected(QString::fromStdString(goldenPath));
    ASSERT_FALSE(expected.isNull()) << goldenPath << " is missing: run with LUMORA_UPDATE_GOLDEN=1";
    // Both images are converted to 32-bit RGB first, so a golden saved in another pixel format
    // still matches when its colours do.
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32))
        << golden << " differs; the new page is " << out.toStdString();
  }

  static QString Data(const std::string& name) {
    return QString::fromStdString(std::string(LUMORA_TEST_DATA) + "/view/" + name);
  }

  test::TempFolder home;
};

TEST_F(RenderTest, PagesMatchTheGoldenImages) {
  ExpectGolden("ks_bitmap16.png", {"--font", "bitmap16", "--size", "300x96"}, "ks.txt");
  ExpectGolden("ks_bitmap24_fast_line1.png", {"--font", "bitmap24", "--fast", "--line", "1", "--size", "420x80"},
               "ks.txt");
  ExpectGolden("ascii_wrap12.png", {"--font", "bitmap16", "--wrap", "12", "--size", "120x120"}, "ascii.txt");
}

// Unlike the golden check, this compares the two loaded images without conversion.
TEST_F(RenderTest, NormalAndFastModeDrawTheSamePage) {
  const QString normal = QString::fromStdString(home.File("normal.png"));
  const QString fast = QString::fromStdString(home.File("fast.png"));
  ASSERT_EQ(Render({normal, "--size", "250x70", Data("ks.txt")}).ExitCode, 0);
  ASSERT_EQ(Render({fast, "--fast", "--size", "250x70", Data("ks.txt")}).ExitCode, 0);
  EXPECT_EQ(QImage(normal), QImage(fast));
}

TEST_F(RenderTest, ExitStatuses) {
  const QString out = QString::fromStdString(home.File("out.png"));
  // The explicit length of 16 keeps the NUL bytes of the literal, which would otherwise end the
  // string at the first zero.
  const std::string binary = home.Write("binary.bin", std::string("\x7F"
                                                                  "ELF\0\0\0\0\0\0\0\0\0\0\0\0",
                                                                  16) +
                                                          std::string(200, '\0'));
  struct TCase {
    QStringList arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {{out, QString::fromStdString(home.File("missing.txt"))}, 1, "Cannot open this file."},
      {{out, QString::fromStdString(binary)}, 2, "Binary"},
      {{out}, 64, "Usage"},
      {{out, "--font", "courier", Data("ks.txt")}, 64, "Usage"},
      {{out, "--size", "0x10", Data("ks.txt")}, 64, "Usage"},
      {{out, "--line", "-1", Data("ks.txt")}, 64, "Usage"},
      {{out, "--line", Data("ks.txt")}, 64, "Usage"},
      {{out, Data("ks.txt"), Data("ascii.txt")}, 64, "Usage"},
      {{out, "--font-set", "NOSUCH", Data("ks.txt")}, 1, "No font set NOSUCH: NOSUCH.han is not in Font.ini"},
      {{out, "--font", "bitmap24", "--font-set", "UNIDEJA", Data("ks.txt")}, 64, "Usage"},
      {{out, "--code", "5", Data("ks.txt")}, 64, "Usage"},
      {{QString::fromStdString(home.File("no/such/folder/out.png")), Data("ks.txt")}, 1, "Cannot write"},
  };
  // A case passes when the exit status matches and its message appears anywhere in standard error,
  // not necessarily as the whole output.
  for (const TCase& c : cases) {
    const TRun run = Render(c.arguments);
    EXPECT_EQ(run.ExitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    EXPECT_NE(run.Errors.find(c.message), std::string::npos) << run.Errors;
  }
}

}  // namespace
}  // namespace lumora
