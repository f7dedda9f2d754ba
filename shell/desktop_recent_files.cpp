#include "shell/desktop_recent_files.h"

#include <glib.h>

#include <memory>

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
  if (!g_bookmark_file_load_from_file(bookmarks.get(), list.c_str(), &error)) {
    // Only a list that is not there yet may be started afresh; anything else is the user's.
    const bool missing = g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT);
    g_error_free(error);
    if (!missing) return false;
    TGString folder(g_path_get_dirname(list.c_str()));
    if (g_mkdir_with_parents(folder.get(), 0700) != 0) return false;
  }
  g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), mimeType.c_str());
  // Adding the application also sets the visit and modification times of the entry.
  g_bookmark_file_add_application(bookmarks.get(), uri.get(), kApplicationName, kApplicationExec);
  const bool written = g_bookmark_file_to_file(bookmarks.get(), list.c_str(), &error);
  if (!written) g_error_free(error);
  return written;
}

}  // namespace lumora
