/*
 * Records each desktop request and answers it with Succeeds; UseFakeDesktop installs one fake per
 * test, and a reset after each test removes it.
 */
#include "support/fake_desktop.h"

#include <cstdio>
#include <memory>

#include "support/hook_reset.h"

namespace lumora::test {

bool TFakeDesktop::MoveToTrash(const std::string& path) {
  Trashed.push_back(path);
  // The path is recorded even on failure; when Succeeds is false the rename is skipped. Otherwise
  // the third trashed file becomes TrashFolder/3.
  return Succeeds && std::rename(path.c_str(), TrashFolder.File(std::to_string(Trashed.size())).c_str()) == 0;
}

bool TFakeDesktop::StartProgram(const QString& program, const QStringList& arguments) {
  Started.push_back({program, arguments});
  if (OnStart) OnStart(Started.back());
  return Succeeds;
}

bool TFakeDesktop::OpenUrl(const QUrl& url) {
  Opened.push_back(url);
  return Succeeds;
}

TFakeDesktop& UseFakeDesktop() {
  static std::unique_ptr<TFakeDesktop> fake;
  // Registered once; after each test it restores the real desktop and drops the fake, so the next
  // test's call builds a fresh one.
  static const bool kReset = AddResetAfterEachTest([] {
    UseDesktop(nullptr);
    fake.reset();
  });
  (void)kReset;
  if (!fake) {
    fake = std::make_unique<TFakeDesktop>();
    UseDesktop(fake.get());
  }
  return *fake;
}

}  // namespace lumora::test
