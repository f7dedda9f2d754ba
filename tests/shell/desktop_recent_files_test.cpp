// Opened files in the desktop's list of recent files, as every desktop program keeps it:
// read back with GLib's reader, which the desktop's file dialogs use.
#include <glib.h>
#include <sys/stat.h>

#include <QFile>
#include <QXmlStreamReader>

#include "main_form_fixture.h"
#include "shell/desktop_recent_files.h"
#include "support/scoped_env.h"

namespace lumora::test {
namespace {

// A list as another program left it.
constexpr char kOtherProgramsList[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n"
    "  <bookmark href=\"file:///srv/notes/plan.odt\" added=\"2024-01-02T10:00:00.000000Z\" "
    "modified=\"2024-01-02T10:00:00.000000Z\" visited=\"2024-01-02T10:00:00.000000Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"Writer\" exec=\"&apos;writer %u&apos;\" "
    "modified=\"2024-01-02T10:00:00.000000Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

class DesktopRecentFilesTest : public MainFormFixture {
 protected:
  std::string List() const { return data.File("recently-used.xbel"); }

  // The list as GLib reads it; null when it cannot.
  GBookmarkFile* Read() {
    bookmarks_.reset(g_bookmark_file_new());
    if (!g_bookmark_file_load_from_file(bookmarks_.get(), List().c_str(), nullptr)) return nullptr;
    return bookmarks_.get();
  }
  static std::string Uri(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri;
    g_free(uri);
    return text;
  }
  static std::string MimeType(GBookmarkFile* list, const std::string& uri) {
    gchar* type = g_bookmark_file_get_mime_type(list, uri.c_str(), nullptr);
    std::string text = type ? type : "";
    g_free(type);
    return text;
  }
  static unsigned Count(GBookmarkFile* list, const std::string& uri, const char* application) {
    guint count = 0;
    g_bookmark_file_get_application_info(list, uri.c_str(), application, nullptr, &count, nullptr, nullptr);
    return count;
  }

  TempFolder data;
  TScopedEnv dataHome{"XDG_DATA_HOME", data.Path()};

 private:
  struct TFree {
    void operator()(GBookmarkFile* list) const { g_bookmark_file_free(list); }
  };
  std::unique_ptr<GBookmarkFile, TFree> bookmarks_;
};

TEST_F(DesktopRecentFilesTest, AnOpenedDocumentJoinsTheList) {
  const std::string path = files.Write("읽을거리.txt", "\xC7\xD1\xB1\xDB\r\n");
  Start();
  ASSERT_TRUE(form->OpenFile(Q(path), -1, -1));
  GBookmarkFile* list = Read();
  ASSERT_NE(list, nullptr);
  const std::string uri = Uri(path);
  ASSERT_TRUE(g_bookmark_file_has_item(list, uri.c_str()));
  EXPECT_EQ("text/plain", MimeType(list, uri));
  EXPECT_TRUE(g_bookmark_file_has_application(list, uri.c_str(), "Lumora", nullptr));
  EXPECT_EQ(1u, Count(list, uri, "Lumora"));
  EXPECT_NE(nullptr, g_bookmark_file_get_visited_date_time(list, uri.c_str(), nullptr));
  EXPECT_NE(nullptr, g_bookmark_file_get_added_date_time(list, uri.c_str(), nullptr));
  EXPECT_NE(nullptr, g_bookmark_file_get_modified_date_time(list, uri.c_str(), nullptr));
  // The file is a well-formed XML document and names the program's command.
  QFile file(QString::fromStdString(List()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray xml = file.readAll();
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) reader.readNext();
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_TRUE(xml.contains("lumora %f")) << xml.toStdString();
}

TEST_F(DesktopRecentFilesTest, OtherProgramsEntriesStayAndAReopenCounts) {
  data.Write("recently-used.xbel", kOtherProgramsList);
  const std::string path = files.Write("a.txt", "text\r\n");
  ASSERT_TRUE(AddDesktopRecentFile(path, "text/plain"));
  ASSERT_TRUE(AddDesktopRecentFile(path, "text/plain"));
  GBookmarkFile* list = Read();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(2, g_bookmark_file_get_size(list));
  EXPECT_EQ(3u, Count(list, "file:///srv/notes/plan.odt", "Writer"));
  EXPECT_EQ("application/vnd.oasis.opendocument.text", MimeType(list, "file:///srv/notes/plan.odt"));
  EXPECT_EQ(2u, Count(list, Uri(path), "Lumora"));
}

// A name in the legacy code is bytes that are no UTF-8: the address escapes them.
TEST_F(DesktopRecentFilesTest, ANameInTheLegacyCodeIsEscaped) {
  const std::string path = files.Write("\xC7\xD1.txt", "text\r\n");
  ASSERT_TRUE(AddDesktopRecentFile(path, "text/plain"));
  GBookmarkFile* list = Read();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(g_bookmark_file_has_item(list, (Uri(files.Path()) + "/%C7%D1.txt").c_str()));
}

// A list that cannot be read is the user's to mend: it is left exactly as it was.
TEST_F(DesktopRecentFilesTest, AnUnreadableListIsLeftAlone) {
  const std::string broken = "<xbel version=\"1.0\"><bookmark href=";
  data.Write("recently-used.xbel", broken);
  EXPECT_FALSE(AddDesktopRecentFile(files.Write("a.txt", "text\r\n"), "text/plain"));
  EXPECT_EQ(broken, ReadBytes(List()));
}

// With no list and no data folder yet, both are made.
TEST_F(DesktopRecentFilesTest, AMissingDataFolderIsMade) {
  setenv("XDG_DATA_HOME", (data.Path() + "/new/share").c_str(), 1);
  EXPECT_EQ(data.Path() + "/new/share/recently-used.xbel", DesktopRecentFilesPath());
  EXPECT_TRUE(AddDesktopRecentFile(files.Write("a.txt", "text\r\n"), "text/plain"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/new/share/recently-used.xbel"));
}

// The list names every file the user opened anywhere: it stays readable by the user alone.
TEST_F(DesktopRecentFilesTest, TheListIsTheUsersAlone) {
  const std::string path = files.Write("a.txt", "text\r\n");
  ASSERT_TRUE(AddDesktopRecentFile(path, "text/plain"));
  EXPECT_EQ(mode_t(0600), Mode(List()) & 07777);
  data.Write("recently-used.xbel", kOtherProgramsList);
  ASSERT_EQ(0, chmod(List().c_str(), 0600));
  ASSERT_TRUE(AddDesktopRecentFile(path, "text/plain"));
  EXPECT_EQ(mode_t(0600), Mode(List()) & 07777);
  ASSERT_NE(nullptr, Read());
}

// A FIFO in the list's place (nobody writes to it) is left alone at once.
TEST_F(DesktopRecentFilesTest, AListThatIsNoRegularFileIsLeftAlone) {
  ASSERT_EQ(0, mkfifo(List().c_str(), 0600));
  EXPECT_FALSE(AddDesktopRecentFile(files.Write("a.txt", "text\r\n"), "text/plain"));
  EXPECT_TRUE(S_ISFIFO(Mode(List())));
}

}  // namespace
}  // namespace lumora::test
