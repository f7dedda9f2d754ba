// TFileDrag: lets files be dropped on its owner widget. A drop of file addresses fills Files
// with their local paths in the order the drag carried them, records the drop point in the
// owner's coordinates and fires OnDrop.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMimeData;

namespace lumora {

class TFileDrag : public QObject {
  Q_OBJECT

 public:
  explicit TFileDrag(QWidget* owner);
  ~TFileDrag() override;

  bool EnableDrop() const { return enableDrop_; }
  void SetEnabled(bool value);

  QStringList Files;
  int FileCount() const { return static_cast<int>(Files.size()); }
  QPoint DropPoint;
  std::function<void()> OnDrop;

  // The local files a drag carries, in its order; addresses of anything else are left out.
  static QStringList LocalFiles(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
  bool enableDrop_ = false;
};

}  // namespace lumora
