// A main window in a private program home, with every message box and file dialog answered
// by the test.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "engine/lum_document.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora::test {

// The value itself is never read; initializing this inline variable calls ResetAfterEachTest on
// MessageBoxHook and TMainForm::FileDialogHook, and because an inline variable is one object
// however many files include this header, the call is made once per program.
inline const bool kMainFormHooksReset = ResetAfterEachTest(MessageBoxHook, TMainForm::FileDialogHook);

// One record for each message box the form asked for, taken from the hook's arguments; the buttons
// the box offered are not kept.
struct TShownBox {
  QMessageBox::Icon Icon;
  QString Caption, Text;
};

class MainFormFixture : public ::testing::Test {
 protected:
  // The link is built from LinkName() before the body runs, and LUMORA_HOME is pointed at the
  // temporary home folder before any form exists.
  MainFormFixture() : link(LinkName()) {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    link.Open();
    // Every box is recorded first and then answered from the front of the answers queue, falling
    // back to Ok once the queue is empty. For example, answers = {Yes, No} gives Yes to the first
    // box, No to the second and Ok to the third. The offered buttons are ignored, so an answer may
    // be one the box never showed.
    MessageBoxHook = [this](QMessageBox::Icon icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButtons) {
      boxes.push_back({icon, caption, text});
      if (answers.empty()) return QMessageBox::Ok;
      const QMessageBox::StandardButton answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
  // The window is destroyed before the link is closed and LUMORA_HOME is removed. EngMenu and
  // TLumDocument::ReadBinary are globals that tests change, so they are put back here for the next
  // test.
  ~MainFormFixture() override {
    form.reset();
    EngMenu = 0;
    TLumDocument::ReadBinary = false;
    link.Close();
    unsetenv("LUMORA_HOME");
  }
  // The process id keeps runs that happen at the same time from sharing one link name.
  static std::string LinkName() { return "LumoraFormPartTest-" + std::to_string(getpid()); }
  static QString Q(const std::string& path) { return QString::fromStdString(path); }

  // Settings are written to "Lumora.ini" before the window starts.
  void WriteIni(const std::string& text) { home.Write("Lumora.ini", text); }
  // Any earlier form is released when the new one replaces it. Ini text has to be written before
  // this call, and Opened and RecentNames need it to have been made.
  TMainForm& Start() {
    form = std::make_unique<TMainForm>(link);
    return *form;
  }
  // Returns an empty string while the form holds no document.
  std::string Opened() const { return form->HasDocument() ? form->CurrentView->Doc.FileName : std::string(); }
  std::vector<std::string> RecentNames() const {
    std::vector<std::string> names;
    for (const TRecentFile& entry : form->Settings.RecentFiles) names.push_back(entry.FileName);
    return names;
  }
  // A text of numbered lines, CR LF each.
  static std::string Lines(int count, const std::string& word = "line") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += word + " " + std::to_string(i) + "\r\n";
    return text;
  }
  // The file is read again on each call, so the result shows whatever the form has written up to
  // that point, for example after close().
  TIniFile WrittenIni() const { return TIniFile(home.File("Lumora.ini")); }

  // home is the program home holding Lumora.ini, and files holds the documents the tests open and
  // save, so the two are kept apart.
  TempFolder home, files;
  TLumExec link;
  std::vector<TShownBox> boxes;
  std::deque<QMessageBox::StandardButton> answers;
  // Stays null until Start() is called.
  std::unique_ptr<TMainForm> form;
};

}  // namespace lumora::test
