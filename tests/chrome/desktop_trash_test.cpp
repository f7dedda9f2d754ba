// The trash of a file system other than the home's: only a folder the user alone owns takes
// the user's files, never one a stranger made or a symlink points at.
#include "chrome/desktop_trash.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/files.h"
#include "support/scoped_env.h"

namespace lumora {
namespace {

const std::string kUid = std::to_string(getuid());
constexpr uid_t kStranger = 4242;

// Only root can give a folder away; other users meet the same refusal through the mode.
bool CanChown() { return geteuid() == 0; }

void MakeFolder(const std::string& path, mode_t mode, uid_t owner = getuid()) {
  ASSERT_EQ(0, mkdir(path.c_str(), mode));
  ASSERT_EQ(0, chmod(path.c_str(), mode));
  if (owner != getuid()) {
    ASSERT_EQ(0, chown(path.c_str(), owner, owner));
  }
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(TopTrashFolder, TakesOnlyAFolderOfTheUsersOwn) {
  struct TCase {
    const char* what;
    std::function<void(const std::string& top)> setUp;
    const char* expected;  // below the top folder; "" when refused
    bool needsChown = false;
  } cases[] = {
      {"nothing there yet", [](const std::string&) {}, ".Trash-"},
      {"a shared sticky .Trash", [](const std::string& top) { MakeFolder(top + "/.Trash", 01777); }, ".Trash/"},
      {"a .Trash without the sticky bit", [](const std::string& top) { MakeFolder(top + "/.Trash", 0777); }, ".Trash-"},
      {".Trash a symlink to a sticky folder",
       [](const std::string& top) {
         MakeFolder(top + "/elsewhere", 01777);
         ASSERT_EQ(0, symlink("elsewhere", (top + "/.Trash").c_str()));
       },
       ".Trash-"},
      {".Trash/<uid> a symlink",
       [](const std::string& top) {
         MakeFolder(top + "/.Trash", 01777);
         MakeFolder(top + "/elsewhere", 0700);
         ASSERT_EQ(0, symlink("../elsewhere", (top + "/.Trash/" + kUid).c_str()));
       },
       ".Trash-"},
      {".Trash/<uid> a stranger's",
       [](const std::string& top) {
         MakeFolder(top + "/.Trash", 01777);
         MakeFolder(top + "/.Trash/" + kUid, 0777, kStranger);
       },
       ".Trash-", true},
      {".Trash-<uid> open to all", [](const std::string& top) { MakeFolder(top + "/.Trash-" + kUid, 0777); }, ""},
      {".Trash-<uid> a stranger's, mode 0700",
       [](const std::string& top) { MakeFolder(top + "/.Trash-" + kUid, 0700, kStranger); }, "", true},
      {".Trash-<uid> a symlink to a folder of the user's",
       [](const std::string& top) {
         MakeFolder(top + "/elsewhere", 0700);
         ASSERT_EQ(0, symlink("elsewhere", (top + "/.Trash-" + kUid).c_str()));
       },
       ""},
      {".Trash-<uid> a file", [](const std::string& top) { std::ofstream(top + "/.Trash-" + kUid) << "x"; }, ""},
      {"both unusable",
       [](const std::string& top) {
         MakeFolder(top + "/.Trash", 0777);
         MakeFolder(top + "/.Trash-" + kUid, 0755);
       },
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsChown && !CanChown()) continue;
    test::TempFolder top;
    c.setUp(top.Path());
    const std::string expected = *c.expected ? top.Path() + "/" + c.expected + kUid : "";
    EXPECT_EQ(expected, TopTrashFolder(top.Path()));
    if (!expected.empty()) {
      EXPECT_EQ(0700u, ModeOf(expected)) << "a folder it makes is the user's alone";
    }
    EXPECT_FALSE(std::filesystem::exists(top.File("elsewhere/" + kUid))) << "nothing made behind a symlink";
  }
}

// Runs scenario in a child process with a tmpfs of its own mounted on a fresh folder, in a
// private mount namespace (as root, or in a user namespace of one's own), so that the file
// deleted there really lies on another file system than the home trash. What scenario returns
// comes back; nothing when the system allows no such mount.
std::optional<std::string> OnOwnFileSystem(const test::TempFolder& mountPoint,
                                           const std::function<std::string(const std::string& top)>& scenario) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const auto write = [](const std::string& path, const std::string& text) { std::ofstream(path) << text; };
    bool inside = uid == 0 && unshare(CLONE_NEWNS) == 0;
    if (!inside && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
      write("/proc/self/setgroups", "deny");
      write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
      write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
      inside = true;
    }
    if (!inside || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "mode=1777") != 0)
      _exit(2);
    const std::string result = scenario(mountPoint.Path());
    _exit(::write(channel[1], result.data(), result.size()) == ssize_t(result.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, size_t(got));
  close(channel[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
    return std::nullopt;
  EXPECT_EQ(0, WEXITSTATUS(status));
  return result;
}

// A folder of the given mode whatever the umask; in the child, where no assertion reports.
void Folder(const std::string& path, mode_t mode) {
  mkdir(path.c_str(), mode);
  chmod(path.c_str(), mode);
}

// Deletes "doc/a.txt" on a volume prepared by setUp and says where the file went: the trash
// folder below the top that holds it with the path its info records, "kept" when it stayed,
// "lost" when it is nowhere.
std::string DeleteOnVolume(const std::string& top, const std::function<void(const std::string&)>& setUp) {
  setUp(top);
  Folder(top + "/doc", 0755);
  const std::string file = top + "/doc/a.txt";
  std::ofstream(file) << "the user's words\r\n";
  const bool moved = MoveToTrash(file);
  if (std::filesystem::exists(file)) return moved ? "moved yet kept" : "kept";
  for (const std::string& trash : {".Trash-" + kUid, ".Trash/" + kUid, "stranger/" + kUid}) {
    if (!std::filesystem::exists(top + "/" + trash + "/files/a.txt")) continue;
    std::ifstream info(top + "/" + trash + "/info/a.txt.trashinfo");
    std::string header, path;
    std::getline(info, header);
    std::getline(info, path);
    return trash + " " + path + (ModeOf(top + "/" + trash) == 0700 ? " private" : " open");
  }
  return "lost";
}

class TrashOnAnotherVolume : public ::testing::Test {
 protected:
  test::TempFolder data, volume;
  test::TScopedEnv dataHome{"XDG_DATA_HOME", data.Path()};
};

TEST_F(TrashOnAnotherVolume, GoesOnlyToAFolderOfTheUsersOwn) {
  struct TCase {
    const char* what;
    std::function<void(const std::string& top)> setUp;
    std::string expected;
    bool needsChown = false;
  } cases[] = {
      {"a fresh volume", [](const std::string&) {}, ".Trash-" + kUid + " Path=doc/a.txt private"},
      {"a shared sticky .Trash", [](const std::string& top) { Folder(top + "/.Trash", 01777); },
       ".Trash/" + kUid + " Path=doc/a.txt private"},
      {".Trash a stranger's symlink",
       [](const std::string& top) {
         Folder(top + "/stranger", 01777);
         symlink("stranger", (top + "/.Trash").c_str());
       },
       ".Trash-" + kUid + " Path=doc/a.txt private"},
      {".Trash-<uid> made by a stranger for all",
       [](const std::string& top) {
         const std::string trash = top + "/.Trash-" + kUid;
         Folder(trash, 0777);
         if (CanChown()) chown(trash.c_str(), kStranger, kStranger);
       },
       "kept"},
      {"a home trash on the volume whose folders are a stranger's",
       [](const std::string& top) {
         setenv("XDG_DATA_HOME", (top + "/home").c_str(), 1);
         Folder(top + "/home", 0755);
         Folder(top + "/home/Trash", 0777);
         for (const char* part : {"/home/Trash/files", "/home/Trash/info"}) {
           Folder(top + part, 0777);
           chown((top + part).c_str(), kStranger, kStranger);
         }
       },
       ".Trash-" + kUid + " Path=doc/a.txt private", true},
      {".Trash-<uid> a symlink to a stranger's folder",
       [](const std::string& top) {
         Folder(top + "/stranger", 0777);
         symlink("stranger", (top + "/.Trash-" + kUid).c_str());
       },
       "kept"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsChown && !CanChown()) continue;
    const auto where = OnOwnFileSystem(volume, [&](const std::string& top) { return DeleteOnVolume(top, c.setUp); });
    if (!where) GTEST_SKIP() << "this system allows no private tmpfs mount (no root, no user namespaces)";
    EXPECT_EQ(c.expected, *where);
  }
}

}  // namespace
}  // namespace lumora
