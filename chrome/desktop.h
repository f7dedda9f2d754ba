// What the program hands to the desktop: text for the clipboard and the X11 primary selection,
// files for the trash, programs
// to start and addresses to open. Everything goes through Desktop(), the real desktop unless a
// test has put a recording stand-in in its place, so that no test writes the user's clipboard,
// fills the trash or starts a program.
#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

namespace lumora {

class TDesktop {
 public:
  virtual ~TDesktop() = default;
  virtual void SetClipboardText(const QString& text) = 0;
  // The text a middle click pastes elsewhere; nothing where the desktop has no such selection.
  virtual void SetSelectionText(const QString& text) = 0;
  // Moves a file (an absolute path, as its bytes) to the trash; false when it stays where it was.
  virtual bool MoveToTrash(const std::string& path) = 0;
  // Starts a program detached, without a shell, searching PATH for a bare name. The program and
  // the arguments reach it as the bytes QStringToPath gives them, so a file name in a legacy
  // code arrives as it is on disk. False when it could not be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
  // Hands an address to the desktop's default handler; false when none took it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The desktop in use.
TDesktop& Desktop();

// Puts a stand-in in the real desktop's place; nullptr brings the real one back.
void UseDesktop(TDesktop* desktop);

}  // namespace lumora
