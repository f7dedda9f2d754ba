#include "shell/desktop_recent_files.h"

#include <glib.h>

#include <cerrno>
#include <memory>

#include "base/atomic_file.h"
#include "base/own_file.h"
#include "options/xdg_folders.h"

namespace lumora {
namespace {

constexpr char kApplicationName[] = "Lumora";
// %f: the file's local path, which is what the program takes on its command line.
constexpr char kApplicationExec[] = "lumora %f";

template <typename T>
struct TGFree {
  void operator()(T* p) const { g_free(p); }
};
using TGString = std::unique_ptr<char, TGFree<char>>;

struct TBookmarkFree {
  void operator()(GBookmarkFile* p) const { g_bookmark_file_free(p); }
};

}  // namespace

std::string DesktopRecentFilesPath() {
  const std::string data = DataHome();
  return data.empty() ? data : data + "/recently-used.xbel";
}

bool AddDesktopRecentFile(const std::string& path, const std::string& mimeType) {
  TGString uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  if (!uri) return false;
  const std::string list = DesktopRecentFilesPath();
  if (list.empty()) return false;
  std::unique_ptr<GBookmarkFile, TBookmarkFree> bookmarks(g_bookmark_file_new());
  GError* error = nullptr;
  // Read as a file of our own: a FIFO or a device in its place is left alone.
  std::string text;
  if (ReadOwnFile(list, text)) {
    if (!g_bookmark_file_load_from_data(bookmarks.get(), text.data(), text.size(), &error)) {
      g_error_free(error);
      return false;  // the user's list, damaged: not ours to replace
    }
  } else {
    // Only a list that is not there yet may be started afresh; anything else is the user's.
    if (errno != ENOENT) return false;
    TGString folder(g_path_get_dirname(list.c_str()));
    if (g_mkdir_with_parents(folder.get(), 0700) != 0) return false;
  }
  g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), mimeType.c_str());
  // Adding the application also sets the visit and modification times of the entry.
  g_bookmark_file_add_application(bookmarks.get(), uri.get(), kApplicationName, kApplicationExec);
  gsize size = 0;
  TGString data(g_bookmark_file_to_data(bookmarks.get(), &size, nullptr));
  // Every file the user opened anywhere: readable by the user alone, as the desktop keeps it.
  return data && WriteOwnFile(list, data.get(), size, 0600);
}

}  // namespace lumora
