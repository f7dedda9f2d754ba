// The setting of the reading-window tests: a private program home, an empty set of list
// types, message boxes answered by the test, and a shown view for documents.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "chrome/interface_language.h"
#include "chrome/message_box.h"
#include "reading/list_types.h"
#include "reading/reading_test_support.h"
#include "support/files.h"
#include "support/hook_reset.h"
#include "view/lum_view.h"

namespace lumora::test {

inline const bool kReadingFormHooksReset = ResetAfterEachTest(MessageBoxHook);

inline const std::string kReadingData = std::string(LUMORA_TEST_DATA) + "/reading/";

class ReadingUiTest : public ::testing::Test {
 protected:
  ReadingUiTest() {
    setenv("LUMORA_HOME", home.Path().c_str(), 1);
    // The tables are loaded once per run; every test starts from empty ones.
    LoadListTypes();
    for (int table = 0; table < kListTableCount; ++table) ListTypeTable(table) = TListTable();
    MessageBoxHook = [this](QMessageBox::Icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButtons) {
      boxes.push_back(caption + ": " + text);
      return QMessageBox::Ok;
    };
    view.SetFontType(ftBitmap16);
    view.resize(640, 10 * 16 + 4);
    view.show();
  }
  ~ReadingUiTest() override {
    EngMenu = 0;
    unsetenv("LUMORA_HOME");
  }

  void Load(const std::string& path) {
    ASSERT_EQ(view.LoadFromFile(QString::fromStdString(path)), 1);
    ASSERT_GT(view.PageLines, 0);
  }
  void LoadText(const std::string& bytes) { Load(files.Write("doc.txt", bytes)); }

  // Runs `act` on the modal dialog that the next call opens, once it is on show. A dialog
  // that never comes leaves nothing behind after the test.
  void WhenModal(std::function<void(QWidget&)> act) {
    auto* poll = new QTimer(&pollOwner);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    });
    poll->start(10);
  }

  TempFolder home, files;
  QObject pollOwner;
  TLumView view;
  std::vector<QString> boxes;
};

}  // namespace lumora::test
