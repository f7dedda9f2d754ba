// The options dialog on a stand-in main window: a real window with a real document view and
// the live settings, which records what the dialog asks of it and writes "Lumora.ini" into a
// private program home.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "engine/bitmap_font.h"
#include "engine/lum_document.h"
#include "options/ui/apply_view_settings.h"
#include "options/ui/option_form.h"
#include "options/ui/option_target.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora::test {

inline const bool kOptionFormHooksReset =
    ResetAfterEachTest(MessageBoxHook, TOptionForm::FontDialogHook, TOptionForm::ColorDialogHook,
                       TOptionForm::EditorDialogHook, TOptionForm::FolderDialogHook, TOptionForm::ExecHook);

class TTestTarget : public TOptionTarget {
 public:
  TTestTarget() { window.resize(600, 400); }

  QWidget* MainWindow() override { return &window; }
  TSettings& Settings() override { return settings; }
  void CenterOnMainForm(QWidget*) override {}
  TLumView* CurrentView() override { return view; }
  void SwitchLanguage(int index) override { languages.push_back(index); }
  void SetFastViewMode(bool on) override { settings.FastMode = on; }
  void CloseAllDocuments() override {
    ++closeAll;
    delete view;
    view = nullptr;
  }
  void AddFavoriteFolder(const QString& folder) override {
    const std::string name = folder.toStdString();
    auto& list = settings.FavoriteFolders;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&name](const std::string& entry) { return TIniFile::SameName(entry, name); }),
               list.end());
    list.insert(list.begin(), name);
  }
  void ApplyViewSettings() override {
    if (view) lumora::ApplyViewSettings(*view, settings, false);
  }
  void PublishInstance() override { ++published; }
  void UpdateStatusBar() override { ++statusUpdates; }
  void WriteSettings() override {
    TIniFile ini(SettingsFileName());
    lumora::WriteSettings(ini, settings);
  }
  void SetTrayActive(bool active) override { trayActive = active; }
  void ShowTaskBarEntry(bool shown) override { taskBarShown = shown; }
  void ApplyEnterSpaceKeys() override { ++enterSpace; }

  // A document on show, as a view on the window.
  void OpenDocument(const std::string& path) {
    view = new TLumView(&window);
    view->LoadFromFile(QString::fromStdString(path));
  }

  QMainWindow window;
  TSettings settings;
  TLumView* view = nullptr;
  std::vector<int> languages;
  int closeAll = 0, published = 0, statusUpdates = 0, enterSpace = 0;
  std::optional<bool> trayActive, taskBarShown;
};

class OptionFormTest : public ::testing::Test {
 protected:
  OptionFormTest() {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.Path() + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.Path() + "/config").c_str(), 1);
    MessageBoxHook = [this](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons) {
      boxes.push_back(text);
      return QMessageBox::Ok;
    };
    BitmapFont24 = false;
    PrepareBitmapFonts(target.settings);
  }
  ~OptionFormTest() override {
    form.reset();
    EngMenu = 0;
    BitmapFont24 = false;
    TLumDocument::ReadBinary = false;
    unsetenv("LUMORA_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
  }

  // Creates the dialog on the settings as they are now and shows it, active.
  TOptionForm& Open() {
    form = std::make_unique<TOptionForm>(target);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }

  // A check box or radio button takes the click on its mark, which a stretched box does not
  // have in its middle.
  void Click(QAbstractButton* button) {
    const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(6, button->height() / 2) : QPoint());
  }

  // Replaces a field's text as typed keys and leaves the field.
  void Type(QLineEdit* field, const QString& keys) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
  }
  void Leave(QLineEdit* field) {
    form->EditMemo->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
  }

  std::string SettingsText() const { return ReadBytes(home.File("Lumora.ini")); }

  TempFolder home, files;
  TTestTarget target;
  std::unique_ptr<TOptionForm> form;
  std::vector<QString> boxes;
};

}  // namespace lumora::test
