// A desktop that records what the program hands it instead of doing it. UseFakeDesktop() puts
// a fresh one in place for the running test; the test main brings the real desktop back after
// each test.
#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "chrome/desktop.h"
#include "support/files.h"

namespace lumora::test {

struct TStartedProgram {
  QString Program;
  QStringList Arguments;
};

class TFakeDesktop : public TDesktop {
 public:
  void SetClipboardText(const QString& text) override { Clipboard = text; }
  void SetSelectionText(const QString& text) override { Selection = text; }
  // A file given to the trash is moved into TrashFolder, so it is gone from where it was.
  bool MoveToTrash(const std::string& path) override;
  bool StartProgram(const QString& program, const QStringList& arguments) override;
  bool OpenUrl(const QUrl& url) override;

  // The answer to every request; false: nothing is moved, started or opened.
  bool Succeeds = true;
  // Called at each start, before it is answered: the world as the started program finds it.
  std::function<void(const TStartedProgram& started)> OnStart;

  QString Clipboard;                 // the text last put on the clipboard
  QString Selection;                 // the text last put on the primary selection
  std::vector<std::string> Trashed;  // the paths given to the trash, in order
  std::vector<TStartedProgram> Started;
  std::vector<QUrl> Opened;
  TempFolder TrashFolder;
};

// A fake desktop in place of the real one until the end of the running test: a fresh one at
// the first call of a test, the same one at every further call.
TFakeDesktop& UseFakeDesktop();

}  // namespace lumora::test
