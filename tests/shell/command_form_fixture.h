// A main window with its menus, tool bar and key handler, shown offscreen in a private
// program home, with the boxes, started programs and desktop openings caught.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "shell/instance_channel.h"
#include "shell/lum_exec.h"
#include "shell/main_form.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora::test {

inline const bool kCommandFormHooksReset = ResetAfterEachTest(MessageBoxHook);

class CommandForm : public ::testing::Test {
 protected:
  CommandForm() : link(LinkName()) {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    link.Open();
    MessageBoxHook = [this](QMessageBox::Icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButtons) {
      boxes.push_back(caption + "|" + text);
      return QMessageBox::No;
    };
  }
  ~CommandForm() override {
    // The view loses the focus while the window still lives, not while it is destroyed.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    form.reset();
    EngMenu = 0;
    link.Close();
    unsetenv("LUMORA_HOME");
  }
  static std::string LinkName() { return "LumoraCommandTest-" + std::to_string(getpid()); }

  // The window as the program shows it, active, with the settings of "Lumora.ini" if written.
  TMainForm& Form() {
    form = std::make_unique<TMainForm>(link);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  // Opens a document of `lines` numbered lines and gives its view the focus.
  TLumView& Open(const std::string& name = "doc.txt", int lines = 300) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + "\r\n";
    EXPECT_TRUE(form->OpenFile(QString::fromStdString(files.Write(name, text)), -1, -1));
    form->CurrentView->setFocus();
    return *form->CurrentView;
  }

  // A key as the user presses it: to the focused control, or the window without one.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : form.get(), Qt::Key(key), modifiers);
  }

  bool Checked(const char* name) const { return form->MenuItem(name)->isChecked(); }

  TempFolder home, files;
  TLumExec link;
  std::unique_ptr<TMainForm> form;
  std::vector<QString> boxes;
  TFakeDesktop& desktop = UseFakeDesktop();
  std::vector<TStartedProgram>& started = desktop.Started;
  std::vector<QUrl>& opened = desktop.Opened;
};

}  // namespace lumora::test
