#include "chrome/file_drag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace lumora {
namespace {

QMimeData* Urls(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// Drags data onto widget as the window system does: it enters, then it is dropped at a point.
// Returns whether the drag was welcome on entering and whether the drop was taken.
std::pair<bool, bool> DragAndDrop(QWidget& widget, const QMimeData* data, QPoint at = QPoint(10, 10)) {
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  enter.setAccepted(false);
  QApplication::sendEvent(&widget, &enter);
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  drop.setAccepted(false);
  QApplication::sendEvent(&widget, &drop);
  return {enter.isAccepted(), drop.isAccepted()};
}

const std::pair<bool, bool> kTaken{true, true};
const std::pair<bool, bool> kRefused{false, false};

TEST(FileDragTest, DropGivesTheLocalFilesInTheirOrderAndThePoint) {
  QWidget window;
  TFileDrag drag(&window);
  EXPECT_TRUE(drag.EnableDrop());
  EXPECT_TRUE(window.acceptDrops());
  int drops = 0;
  drag.OnDrop = [&] { ++drops; };
  std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile("/tmp/가 나.txt"), QUrl("https://example.com/a.txt"),
                                        QUrl::fromLocalFile("/tmp/b.lumo"), QUrl::fromLocalFile("/tmp/C.TXT")}));
  EXPECT_EQ(DragAndDrop(window, data.get(), QPoint(33, 44)), kTaken);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(drag.Files, QStringList({"/tmp/가 나.txt", "/tmp/b.lumo", "/tmp/C.TXT"}));
  EXPECT_EQ(drag.FileCount(), 3);
  EXPECT_EQ(drag.DropPoint, QPoint(33, 44));
  // A drop on a child that takes no drops reaches the window, the point in its coordinates.
  QWidget child(&window);
  child.move(20, 30);
  EXPECT_EQ(DragAndDrop(child, data.get(), QPoint(5, 5)), kTaken);
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(drag.DropPoint, QPoint(25, 35));
}

TEST(FileDragTest, DragsWithoutLocalFilesAreRefused) {
  QWidget window;
  TFileDrag drag(&window);
  int drops = 0;
  drag.OnDrop = [&] { ++drops; };
  std::unique_ptr<QMimeData> web(Urls({QUrl("https://example.com/a.txt")}));
  auto text = std::make_unique<QMimeData>();
  text->setText(QStringLiteral("/tmp/a.txt"));
  for (const QMimeData* data : {static_cast<const QMimeData*>(web.get()), static_cast<const QMimeData*>(text.get())}) {
    EXPECT_EQ(DragAndDrop(window, data), kRefused);
  }
  EXPECT_EQ(drops, 0);
  EXPECT_TRUE(drag.Files.isEmpty());
}

TEST(FileDragTest, DisabledOrRemovedTargetTakesNoDrops) {
  QWidget window;
  std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile("/tmp/a.txt")}));
  int drops = 0;
  {
    TFileDrag drag(&window);
    drag.OnDrop = [&] { ++drops; };
    drag.SetEnabled(false);
    EXPECT_FALSE(window.acceptDrops());
    EXPECT_EQ(DragAndDrop(window, data.get()), kRefused);
    drag.SetEnabled(true);
    EXPECT_EQ(DragAndDrop(window, data.get()), kTaken);
  }
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(window.acceptDrops());
  EXPECT_EQ(DragAndDrop(window, data.get()), kRefused);

  TFileDrag orphan(nullptr);
  EXPECT_FALSE(orphan.EnableDrop());
  // A target owned by its window dies with it.
  auto* owned = new QWidget;
  new TFileDrag(owned);
  delete owned;
}

}  // namespace
}  // namespace lumora
