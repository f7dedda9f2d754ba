// Desktop registration in the user's own folders: desktop entries, "mimeapps.list" defaults
// and the MIME package, read back for the check boxes, removed leaving what is not ours; and
// the filter grid's text.
#include "options/shell_registration.h"
#include "options/open_filter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>

#include "support/files.h"

namespace lumora {
namespace {

using test::ReadBytes;
using test::TempFolder;

// The program path holds a space, so every Exec line built from it must quote it.
constexpr char kProgram[] = "/opt/lu mora/lumora";
// These are indices into TExtensionBoxes. kDoc reads back from text/x-lumora-doc. kTxt and
// kInternet together claim text/plain and text/x-nfo, as the associations test shows.
constexpr int kTxt = 0, kDoc = 1, kSource = 6, kInternet = 7;

// Value-initialisation leaves every box false. Only the listed indices are set.
TExtensionBoxes Boxes(std::initializer_list<int> checked) {
  TExtensionBoxes boxes{};
  for (int box : checked) boxes[size_t(box)] = true;
  return boxes;
}

// XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_DATA_DIRS point at three temporary folders. Entries,
// mimeapps.list and the MIME package therefore land only there, and the system MIME database is
// the small one written below.
class ShellRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    setenv("XDG_DATA_DIRS", system.Path().c_str(), 1);
    // The system's MIME database as far as these tests need it.
    std::filesystem::create_directories(system.File("mime"));
    // The lines use the globs2 form weight:type:pattern, with ":cs" marking *.C as case-sensitive.
    // *.diz appears at two weights. The pcap and spss types each hold a second glob, which the
    // binary-type test relies on.
    system.Write("mime/globs2",
                 "# comment\n50:text/plain:*.txt\n50:application/msword:*.doc\n50:text/x-csrc:*.c\n"
                 "50:text/x-c++src:*.C:cs\n50:text/x-c++src:*.cpp\n50:text/x-pascal:*.pas\n"
                 "50:text/x-basic:*.bas\n50:text/x-nfo:*.nfo\n60:text/plain:*.diz\n40:text/x-old:*.diz\n"
                 "50:application/vnd.tcpdump.pcap:*.cap\n50:application/vnd.tcpdump.pcap:*.pcap\n"
                 "50:application/x-spss-sav:*.sav\n50:application/x-spss-sav:*.zsav\n"
                 "50:application/x-shellscript:*.sh\n");
    // application/x-shellscript reaches text/plain only through a two-step parent chain.
    system.Write("mime/subclasses",
                 "application/x-shellscript application/x-executable-script\n"
                 "application/x-executable-script text/plain\n");
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_DIRS");
  }

  std::string App(const std::string& id) const { return ReadBytes(data.File("applications/" + id)); }
  std::string MimeApps() const { return ReadBytes(config.File("mimeapps.list")); }

  TempFolder data, config, system;
};

// The escaped $ in the editor path is expected as "\\$" in the file: the quoted argument escapes $
// with a backslash, and the string value then doubles that backslash.
TEST_F(ShellRegistrationTest, MenuEntriesAreWrittenReadBackAndRemovedOneByOne) {
  ASSERT_TRUE(RegisterShellMenu(true, true, kProgram, "/usr/bin/my$edit").Ok());
  const std::string view = App("Lumora.View.desktop");
  EXPECT_NE(view.find("[Desktop Entry]\n"), std::string::npos);
  EXPECT_NE(view.find("\nName=루모라로 보기\n"), std::string::npos);
  EXPECT_NE(view.find("\nExec=\"/opt/lu mora/lumora\" %f\n"), std::string::npos) << view;
  EXPECT_NE(view.find("\nMimeType=application/octet-stream;\n"), std::string::npos);
  const std::string edit = App("Lumora.Edit.desktop");
  EXPECT_NE(edit.find("\nName=퀼로로 편집\n"), std::string::npos);
  EXPECT_NE(edit.find("\nExec=\"/usr/bin/my\\\\$edit\" %f\n"), std::string::npos) << edit;

  // ReadShellState reads back both entries. View answers for the viewer's entry and Memo for the
  // editor's.
  TShellState state = ReadShellState();
  EXPECT_TRUE(state.View);
  EXPECT_TRUE(state.Memo);

  // Only the viewer's entry is removed, and the editor's stays. Removing it a second time still
  // reports Ok.
  ASSERT_TRUE(RemoveShellMenu(true, false).Ok());
  state = ReadShellState();
  EXPECT_FALSE(state.View);
  EXPECT_TRUE(state.Memo);
  EXPECT_TRUE(RemoveShellMenu(true, false).Ok());  // nothing there: nothing to report
}

// An entry for every file whose command is the desktop's opener would be chosen by that opener
// again: `xdg-open` on an unknown file would start itself without end.
TEST_F(ShellRegistrationTest, AnEditorThatHandsTheFileBackIsRefused) {
  // Each of these editors is refused with an English message, whether empty, a bare opener name or
  // a full opener path.
  for (const char* editor : {"", "xdg-open", "/usr/bin/xdg-open", "/usr/bin/gio", "/usr/bin/kde-open5"}) {
    const TShellMessage message = RegisterShellMenu(true, true, kProgram, editor);
    EXPECT_FALSE(message.Ok()) << editor;
    EXPECT_FALSE(message.English.empty());
  }
  // The viewer's entry was asked for too, but no applications folder exists: the refusal comes
  // before anything is written.
  EXPECT_FALSE(std::filesystem::exists(data.File("applications")));
  ASSERT_TRUE(RegisterShellMenu(true, false, kProgram, "").Ok());  // the viewer's entry needs no editor
  EXPECT_FALSE(std::filesystem::exists(data.File("applications/Lumora.Edit.desktop")));
}

// Without characters that need quoting, the Exec argument is written bare. Dots and digits in a
// path do not force quotes.
TEST_F(ShellRegistrationTest, AProgramPathWithoutReservedCharactersStandsBare) {
  ASSERT_TRUE(RegisterShellMenu(true, true, "/usr/bin/lumora", "/opt/5.0/ed").Ok());
  EXPECT_NE(App("Lumora.View.desktop").find("\nExec=/usr/bin/lumora %f\n"), std::string::npos);
  EXPECT_NE(App("Lumora.Edit.desktop").find("\nExec=/opt/5.0/ed %f\n"), std::string::npos);
}

// "cap" and "sav" are also binary formats (packet captures, statistics files) whose types hold
// other globs: those types are never claimed; the extension gets a text type of our own.
TEST_F(ShellRegistrationTest, ExtensionsOfBinaryTypesGetTypesOfTheirOwn) {
  // Box 2 evidently covers cap, and the Other extension is sav. Neither pcap nor spss types may be
  // claimed, so each extension is bound to its own text/x-lumora-<ext> type. The package names
  // *.cap but not the zsav glob of the system's type.
  ASSERT_TRUE(RegisterExtensions(Boxes({2, kOtherExtensionBox}), "sav", kProgram).Ok());
  const std::string apps = MimeApps();
  EXPECT_EQ(apps.find("pcap"), std::string::npos) << apps;
  EXPECT_EQ(apps.find("spss"), std::string::npos) << apps;
  EXPECT_NE(apps.find("\ntext/x-lumora-cap=Lumora.File.desktop;\n"), std::string::npos) << apps;
  EXPECT_NE(apps.find("\ntext/x-lumora-sav=Lumora.File.desktop;\n"), std::string::npos) << apps;
  const std::string package = ReadBytes(data.File("mime/packages/lumora.xml"));
  EXPECT_NE(package.find("<glob pattern=\"*.cap\"/>"), std::string::npos) << package;
  EXPECT_EQ(package.find("zsav"), std::string::npos) << package;
  // Only box 2 reads back; the Other box is not reported by ReadShellState.
  EXPECT_EQ(ReadShellState().Extensions, Boxes({2}));
  // Removal takes the same boxes and Other text and takes out every lumora- type.
  ASSERT_TRUE(RemoveExtensions(Boxes({2, kOtherExtensionBox}), "sav").Ok());
  EXPECT_EQ(MimeApps().find("lumora-"), std::string::npos);

  // A type that is text through its parents is the extension's own.
  ASSERT_TRUE(RegisterExtensions(Boxes({kOtherExtensionBox}), "sh", kProgram).Ok());
  EXPECT_NE(MimeApps().find("\napplication/x-shellscript=Lumora.File.desktop;\n"), std::string::npos);
}

// The hand-written file has a leading comment, an Icon key, an old Exec and a second group.
// Registration must replace only Exec in place.
TEST_F(ShellRegistrationTest, ReRegisteringKeepsKeysAddedByHand) {
  std::filesystem::create_directories(data.File("applications"));
  data.Write("applications/Lumora.View.desktop",
             "# mine\n[Desktop Entry]\nIcon=my-icon\nExec=old\n\n[Desktop Action x]\nName=X\n");
  ASSERT_TRUE(RegisterShellMenu(true, false, kProgram, "").Ok());
  const std::string view = App("Lumora.View.desktop");
  // rfind with position 0 is a starts-with test. The comment, the group header and Icon stay
  // first, in their order.
  EXPECT_EQ(view.rfind("# mine\n[Desktop Entry]\nIcon=my-icon\nExec=\"/opt/lu mora/lumora\" %f\n", 0), 0u) << view;
  EXPECT_NE(view.find("\n[Desktop Action x]\nName=X\n"), std::string::npos);
}

TEST_F(ShellRegistrationTest, OutsideTextThatWouldBreakAnEntryIsRefused) {
  // The refused editors contain a double quote, newline, carriage return, single quote, backtick,
  // stray high bytes or a percent sign. Each is refused with both a Korean and an English message.
  for (const char* editor :
       {"/usr/bin/e\"d", "/usr/bin/ed\nExec=rm", "/usr/bin/ed\r", "it's", "/bin/`x`", "\xFF\xFE", "/opt/50%/ed"}) {
    const TShellMessage message = RegisterShellMenu(true, true, kProgram, editor);
    EXPECT_FALSE(message.Ok()) << editor;
    EXPECT_FALSE(message.Korean.empty());
    EXPECT_FALSE(message.English.empty());
  }
  // The same checks apply to the program path, both for the menu entry and for the file class.
  EXPECT_FALSE(RegisterShellMenu(true, false, "/odd\"/lumora", "").Ok());
  EXPECT_FALSE(RegisterExtensions(Boxes({kTxt}), "", "/opt/50%/lumora").Ok());
  // An Other extension holding a path separator, glob character, newline or quote is refused both
  // when registering and when removing.
  for (const char* other : {"a/b", "a\\b", "*", "tx?", "[ab]", "x\ny", "\"q"}) {
    const TShellMessage message = RegisterExtensions(Boxes({kTxt, kOtherExtensionBox}), other, kProgram);
    EXPECT_FALSE(message.Ok()) << other;
    EXPECT_FALSE(message.English.empty());
    EXPECT_FALSE(RemoveExtensions(Boxes({kOtherExtensionBox}), other).Ok());
  }
  // Refused before anything was written.
  EXPECT_FALSE(std::filesystem::exists(data.File("applications")));
  EXPECT_FALSE(std::filesystem::exists(config.File("mimeapps.list")));
}

TEST_F(ShellRegistrationTest, NoBoxCheckedStillWritesTheFileClass) {
  ASSERT_TRUE(RegisterExtensions(Boxes({}), "", kProgram).Ok());
  const std::string entry = App("Lumora.File.desktop");
  EXPECT_NE(entry.find("\nName=Lumora TextFile\n"), std::string::npos);
  EXPECT_NE(entry.find("\nExec=\"/opt/lu mora/lumora\" %f\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(config.File("mimeapps.list")));
  EXPECT_EQ(ReadShellState().Extensions, Boxes({}));
}

// The foreign file has a comment, a gedit default and an Added Associations group that must
// survive byte for byte.
TEST_F(ShellRegistrationTest, AssociationsKeepForeignEntriesAndRemoveOnlyOurs) {
  const std::string foreign =
      "# edited by hand\n[Default Applications]\ntext/plain=gedit.desktop;\nimage/png=eog.desktop;\n\n"
      "[Added Associations]\ntext/plain=gedit.desktop;\n";
  config.Write("mimeapps.list", foreign);
  ASSERT_TRUE(RegisterExtensions(Boxes({kTxt, kInternet}), "", kProgram).Ok());
  // Our id goes in front of gedit in the existing text/plain line. The new text/x-nfo line is
  // appended at the end of the Default Applications group, before its blank line. Added
  // Associations is left alone.
  EXPECT_EQ(MimeApps(),
            "# edited by hand\n[Default Applications]\ntext/plain=Lumora.File.desktop;gedit.desktop;\n"
            "image/png=eog.desktop;\ntext/x-nfo=Lumora.File.desktop;\n\n"
            "[Added Associations]\ntext/plain=gedit.desktop;\n");
  EXPECT_NE(App("Lumora.File.desktop").find("\nMimeType=text/plain;text/x-nfo;\n"), std::string::npos);
  EXPECT_EQ(ReadShellState().Extensions, Boxes({kTxt, kInternet}));

  // Removal restores the foreign file exactly and drops MimeType from the class entry, but keeps
  // the entry.
  ASSERT_TRUE(RemoveExtensions(Boxes({kTxt, kInternet}), "").Ok());
  EXPECT_EQ(MimeApps(), foreign);
  EXPECT_EQ(App("Lumora.File.desktop").find("MimeType"), std::string::npos);
  EXPECT_EQ(ReadShellState().Extensions, Boxes({}));
  EXPECT_TRUE(std::filesystem::exists(data.File("applications/Lumora.File.desktop")));  // the class stays
}

// Every line already names our entry, but without Lumora.File.desktop nothing reads back. Once it
// exists, kDoc does; the source box needs more than .c and .cpp.
TEST_F(ShellRegistrationTest, ReadingBackNeedsTheClassAndEveryExtensionOfABox) {
  config.Write("mimeapps.list",
               "[Default Applications]\ntext/x-csrc=Lumora.File.desktop;\n"
               "text/x-c++src=Lumora.File.desktop;\ntext/x-lumora-doc=Lumora.File.desktop;\n");
  EXPECT_EQ(ReadShellState().Extensions, Boxes({}));  // no class
  ASSERT_TRUE(RegisterExtensions(Boxes({}), "", kProgram).Ok());
  EXPECT_EQ(ReadShellState().Extensions, Boxes({kDoc}));  // .c and .cpp only: not the source box
  ASSERT_TRUE(RegisterExtensions(Boxes({kSource}), "", kProgram).Ok());
  EXPECT_EQ(ReadShellState().Extensions, Boxes({kDoc, kSource}));
}

// Here the text/plain default lists gedit first. Removal leaves the file byte for byte.
TEST_F(ShellRegistrationTest, RemovingAnotherProgramsAssociationChangesNothing) {
  const std::string before = "[Default Applications]\ntext/plain=gedit.desktop;Lumora.File.desktop;\n";
  config.Write("mimeapps.list", before);
  ASSERT_TRUE(RemoveExtensions(Boxes({kTxt}), "").Ok());
  EXPECT_EQ(MimeApps(), before);
}

// The extension is lowercased in both the type name and the glob.
TEST_F(ShellRegistrationTest, OtherExtensionWithoutATypeGetsOneInTheMimePackage) {
  ASSERT_TRUE(RegisterExtensions(Boxes({kOtherExtensionBox}), "GAL2", kProgram).Ok());
  const std::string package = ReadBytes(data.File("mime/packages/lumora.xml"));
  EXPECT_NE(package.find("<mime-type type=\"text/x-lumora-gal2\">"), std::string::npos) << package;
  EXPECT_NE(package.find("<glob pattern=\"*.gal2\"/>"), std::string::npos);
  EXPECT_NE(MimeApps().find("\ntext/x-lumora-gal2=Lumora.File.desktop;\n"), std::string::npos);
  // A second one joins the first; an extension with odd bytes still makes a valid type name.
  ASSERT_TRUE(RegisterExtensions(Boxes({kOtherExtensionBox}), "a b&c", kProgram).Ok());
  const std::string both = ReadBytes(data.File("mime/packages/lumora.xml"));
  EXPECT_NE(both.find("*.gal2"), std::string::npos);
  // Bytes that cannot stand in a type name become an underscore and their hex code, so a space
  // becomes _20 and "&" becomes _26. The glob keeps the bytes but XML-escapes "&".
  EXPECT_NE(both.find("<mime-type type=\"text/x-lumora-a_20b_26c\">"), std::string::npos) << both;
  EXPECT_NE(both.find("<glob pattern=\"*.a b&amp;c\"/>"), std::string::npos);
  // The user's compiled globs2 is only expected when update-mime-database is installed.
  if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
    const std::string globs = ReadBytes(data.File("mime/globs2"));
    EXPECT_NE(globs.find(":text/x-lumora-gal2:*.gal2"), std::string::npos) << globs;
  }
  ASSERT_TRUE(RemoveExtensions(Boxes({kOtherExtensionBox}), "gal2").Ok());
  EXPECT_EQ(MimeApps().find("gal2"), std::string::npos);
  // An empty "Other" stands for nothing.
  const std::string apps = MimeApps();
  // With only the Other box checked and empty text, mimeapps.list stays exactly as it was.
  ASSERT_TRUE(RegisterExtensions(Boxes({kOtherExtensionBox}), "", kProgram).Ok());
  EXPECT_EQ(MimeApps(), apps);
}

// XDG_CONFIG_HOME points at an ordinary file, so mimeapps.list cannot be written. The message must
// name that path. Neither the class entry nor the blocking file may change.
TEST_F(ShellRegistrationTest, UnwritableConfigurationFolderWritesNothing) {
  const std::string blocked = config.Write("not-a-folder", "x");
  setenv("XDG_CONFIG_HOME", blocked.c_str(), 1);
  const TShellMessage message = RegisterExtensions(Boxes({kTxt}), "", kProgram);
  EXPECT_FALSE(message.Ok());
  EXPECT_NE(message.English.find(blocked), std::string::npos) << message.English;
  EXPECT_FALSE(std::filesystem::exists(data.File("applications/Lumora.File.desktop")));
  EXPECT_EQ(ReadBytes(blocked), "x");
}

// The environment of xdg-utils on a desktop it does not know: the generic, file-based way.
QProcessEnvironment GenericDesktop(const std::string& configDirs) {
  // Removing the variables xdg-utils uses to recognise a desktop makes it fall back to reading
  // mimeapps.list. XDG_CONFIG_DIRS is set to an empty folder so system-wide lists do not decide
  // the answer.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                           "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX", "BROWSER"})
    environment.remove(name);
  environment.insert("XDG_CONFIG_DIRS", QString::fromStdString(configDirs));
  return environment;
}

// A stand-in for the program: an executable that notes each file it is started with.
std::string FakeProgram(const TempFolder& folder, const std::string& name = "fake-lumora") {
  // The script appends its arguments as one line to "<its own path>.log". $0 is the script's path.
  const std::string path = folder.Write(name, "#!/bin/sh\necho \"$@\" >>\"$0.log\"\n");
  // owner_all replaces the mode with read, write and execute for the owner, so the script can be
  // started.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

TEST_F(ShellRegistrationTest, TheDesktopsOwnToolAgrees) {
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  // The test skips without xdg-mime. Otherwise it asks the desktop's own tool for the text/plain
  // default before and after removal.
  if (xdgMime.isEmpty()) GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
  TempFolder configDirs, bin;
  ASSERT_TRUE(RegisterExtensions(Boxes({kTxt}), "", FakeProgram(bin)).Ok());
  QProcess query;
  query.setProcessEnvironment(GenericDesktop(configDirs.Path()));
  query.start(xdgMime, {"query", "default", "text/plain"});
  // The test waits up to 30 seconds for xdg-mime to answer.
  ASSERT_TRUE(query.waitForFinished(30000));
  EXPECT_EQ(query.readAllStandardOutput().trimmed().toStdString(), "Lumora.File.desktop");

  ASSERT_TRUE(RemoveExtensions(Boxes({kTxt}), "").Ok());
  query.start(xdgMime, {"query", "default", "text/plain"});
  ASSERT_TRUE(query.waitForFinished(30000));
  EXPECT_NE(query.readAllStandardOutput().trimmed().toStdString(), "Lumora.File.desktop");
}

// The viewer's entry for every file under a desktop opener: an unknown binary file goes to the
// viewer once, and the opener ends.
TEST_F(ShellRegistrationTest, OpeningAnUnknownFileEndsInTheViewer) {
  const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
  if (xdgOpen.isEmpty()) GTEST_SKIP() << "xdg-open (xdg-utils) is not installed";
  TempFolder configDirs, bin;
  const std::string program = FakeProgram(bin);
  // Asking for the editor's entry with an empty editor or xdg-open is refused. Only the viewer's
  // entry is written, and its MimeType of application/octet-stream is what an unknown binary
  // resolves to.
  EXPECT_FALSE(RegisterShellMenu(true, true, program, "").Ok());
  EXPECT_FALSE(RegisterShellMenu(true, true, program, "xdg-open").Ok());
  ASSERT_TRUE(RegisterShellMenu(true, false, program, "").Ok());
  // The explicit length keeps the embedded zero bytes in the file.
  const std::string binary = bin.Write("unknown.bin", std::string("\x00\x01\x02\xFF\xFE\x00\x07", 7));
  QProcessEnvironment environment = GenericDesktop(configDirs.Path());
  environment.insert("DISPLAY", ":99");  // xdg-open asks the desktop's types only with a display
  QProcess open;
  open.setProcessEnvironment(environment);
  // timeout stops xdg-open after 20 seconds and exits with 124. Together with one log line, this
  // shows the opener ended after starting the program once.
  open.start("timeout", {"20", xdgOpen, QString::fromStdString(binary)});
  ASSERT_TRUE(open.waitForFinished(30000));
  EXPECT_NE(124, open.exitCode()) << "xdg-open did not end";
  EXPECT_EQ(binary + "\n", ReadBytes(program + ".log"));
}

// The desktop's own reader of entries (GLib, through `gio launch`) starts the registered program
// from a folder whose name holds characters the entry must quote or escape, with the file; a
// path it cannot start from is refused.
TEST_F(ShellRegistrationTest, TheDesktopStartsTheProgramFromAnOddFolder) {
  const QString gio = QStandardPaths::findExecutable("gio");
  const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
  if (gio.isEmpty() || validate.isEmpty()) GTEST_SKIP() << "gio (GLib) or desktop-file-validate is not installed";
  TempFolder bin;
  const std::string document = bin.Write("a b.txt", "text\n");
  // The folder names hold a space, $, a backslash, shell operators, one or two percent signs, a
  // tilde and #. Each pass rewrites the same Lumora.File.desktop for a program in a new folder.
  for (const char* folder : {"lu mora", "cost$5", "back\\slash", "a;b&c(d)", "50%", "50%%x", "~tilde #1"}) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directories(bin.File(folder));
    const std::string program = FakeProgram(bin, std::string(folder) + "/fake lumora");
    const TShellMessage message = RegisterExtensions(Boxes({kTxt}), "", program);
    // GLib looks for a program named with "%%" under that name: such a path is refused, said so.
    if (std::string(folder).find('%') != std::string::npos) {
      EXPECT_FALSE(message.Ok());
      EXPECT_NE(message.English.find("%"), std::string::npos) << message.English;
      continue;
    }
    ASSERT_TRUE(message.Ok());
    const std::string entry = data.File("applications/Lumora.File.desktop");
    QProcess check;
    // desktop-file-validate must accept every entry written, with its quoting and escapes.
    check.start(validate, {QString::fromStdString(entry)});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(0, check.exitCode()) << check.readAllStandardOutput().toStdString() << ReadBytes(entry);
    QProcess launch;
    // gio launch reads the entry the way the desktop does and starts the program with the document
    // path.
    launch.start(gio, {"launch", QString::fromStdString(entry), QString::fromStdString(document)});
    ASSERT_TRUE(launch.waitForFinished(30000));
    EXPECT_EQ(0, launch.exitCode()) << launch.readAllStandardError().toStdString() << ReadBytes(entry);
    // The program runs apart from gio: its note arrives when it has run (the file may exist a
    // moment before its line does).
    for (int wait = 0; wait < 300 && ReadBytes(program + ".log").empty(); ++wait) QTest::qWait(50);
    EXPECT_EQ(document + "\n", ReadBytes(program + ".log")) << ReadBytes(entry);
  }
}

TEST(FilterGridTest, SplitAndJoin) {
  // Empty fields between "||" do not shift the pairs: "All" still pairs with "*.*". A trailing
  // name without a filter gets an empty filter, and the next row is empty.
  TFilterGrid grid = SplitFilter("Text Files|*.TXT||All|*.*|Last");
  EXPECT_EQ(grid[0], (TFilterRow{"Text Files", "*.TXT"}));
  EXPECT_EQ(grid[1], (TFilterRow{"All", "*.*"}));
  EXPECT_EQ(grid[2], (TFilterRow{"Last", ""}));
  EXPECT_EQ(grid[3], (TFilterRow{"", ""}));
  // JoinFilter lowercases both columns and ends each row with "|". An empty input joins to an
  // empty string.
  EXPECT_EQ(JoinFilter(SplitFilter("Text Files|*.TXT|All|*.*")), "text files|*.txt|all|*.*|");
  EXPECT_EQ(JoinFilter(grid), "text files|*.txt|all|*.*|last||");
  EXPECT_EQ(JoinFilter(SplitFilter("")), "");

  // KS text: a double-byte character whose trail byte is a capital letter stays whole.
  EXPECT_EQ(JoinFilter(SplitFilter("\x81\x41X\xB9\xAE|*.A")), "\x81\x41x\xB9\xAE|*.a|");

  std::string many;
  // There are 25 pairs. The join stops after row 18 with no closing bar, so pairs beyond it do not
  // reach the text.
  for (int i = 0; i < 25; ++i) many += "D" + std::to_string(i) + "|*.x" + std::to_string(i) + "|";
  grid = SplitFilter(many);
  EXPECT_EQ(grid[18], (TFilterRow{"D18", "*.x18"}));
  const std::string joined = JoinFilter(grid);
  EXPECT_EQ(joined.substr(joined.size() - 10), "|d18|*.x18");  // all rows full: no closing "|"

  // After an 8191-character name, the row keeps the name whole but no filter.
  EXPECT_EQ(SplitFilter(std::string(8191, 'a') + "|*.b")[0], (TFilterRow{std::string(8191, 'a'), ""}));
}

}  // namespace
}  // namespace lumora
