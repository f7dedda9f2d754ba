// A shown TLumView with the 16-dot grid (8 x 16 pixels per cell, no gaps) and a document
// written to a private folder: the setting of the input tests.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>

#include "support/files.h"
#include "view/lum_view.h"

namespace lumora::test {

class ViewInputTest : public ::testing::Test {
 protected:
  static constexpr int kCell = 8, kRow = 16;

  ViewInputTest() {
    setenv("LUMORA_HOME", folder.Path().c_str(), 1);
    view.SetFontType(ftBitmap16);
    view.resize(640, 400);
    view.show();
  }

  void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)); }

  // Loads bytes as the document; code -1 detects it.
  void Load(const std::string& bytes, int code = -1) {
    const std::string path = folder.Write("doc.txt", bytes);
    ASSERT_EQ(view.LoadFromFile(QString::fromStdString(path), code), 1);
    ASSERT_GT(view.PageLines, 0);
  }

  // count lines "line N: 0123456789" joined by CR LF. The loader ends the text with a line end
  // of its own, so the index holds one empty line more.
  static std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i) text += "\r\n";
      text += "line " + std::to_string(i) + ": 0123456789";
    }
    return text;
  }

  // The client point in the middle of the cell of (row, column), both counted from 0.
  static QPoint Cell(int row, int column) { return QPoint(column * kCell + kCell / 2, row * kRow + kRow / 2); }

  QWidget* Client() { return view.viewport(); }

  // A move with any buttons and modifiers (QTest's own move carries neither).
  void Move(QPoint point, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(QEvent::MouseMove, point, Client()->mapToGlobal(point), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(Client(), &event);
  }

  TempFolder folder;
  TLumView view;
};

}  // namespace lumora::test
