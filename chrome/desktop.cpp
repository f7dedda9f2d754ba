/*
 * Desktop() returns the desktop set by UseDesktop when there is one, else one TRealDesktop made on
 * first use. TRealDesktop passes each request to the Qt clipboard, GLib, MoveToTrash or
 * QDesktopServices.
 */
#include "chrome/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <vector>

#include <glib.h>

#include "chrome/desktop_trash.h"
#include "render/path_text.h"

namespace lumora {
namespace {

class TRealDesktop : public TDesktop {
 public:
  void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

  void SetSelectionText(const QString& text) override {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // On platforms without a primary selection the call does nothing.
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
  }

  bool MoveToTrash(const std::string& path) override { return lumora::MoveToTrash(path); }

  // GLib rather than QProcess: QProcess spells every argument in UTF-8.
  bool StartProgram(const QString& program, const QStringList& arguments) override {
    // words owns the converted bytes and argv points into them, so words must outlive
    // g_spawn_async.
    std::vector<std::string> words{QStringToPath(program)};
    for (const QString& argument : arguments) words.push_back(QStringToPath(argument));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // g_spawn_async needs the argument vector ended by a null pointer.
    argv.push_back(nullptr);
    GError* error = nullptr;
    const bool started =
        g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error);
    // The error detail is discarded; the caller learns only whether the program started.
    if (error) g_error_free(error);
    return started;
  }

  bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Not owned, so whoever calls UseDesktop keeps that object alive while it is installed.
TDesktop* standIn = nullptr;

}  // namespace

TDesktop& Desktop() {
  static TRealDesktop real;
  return standIn ? *standIn : real;
}

void UseDesktop(TDesktop* desktop) { standIn = desktop; }

}  // namespace lumora
