/*
 * Works as an event filter on the owner: drag enter and move are accepted only when the data
 * carries at least one local file. A drop fills Files and DropPoint, then fires OnDrop. SetEnabled
 * mirrors its flag into the owner's acceptDrops. owner_ is a guarded pointer, so the destructor
 * and SetEnabled do nothing once it reads null.
 */
#include "chrome/file_drag.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "render/path_text.h"

namespace lumora {

TFileDrag::TFileDrag(QWidget* owner) : QObject(owner), owner_(owner) {
  // With no owner, no filter is installed and drops stay disabled.
  if (!owner) return;
  owner->installEventFilter(this);
  SetEnabled(true);
}

TFileDrag::~TFileDrag() {
  if (!owner_) return;
  owner_->removeEventFilter(this);
  owner_->setAcceptDrops(false);
}

void TFileDrag::SetEnabled(bool value) {
  if (!owner_) return;
  enableDrop_ = value;
  owner_->setAcceptDrops(value);
}

QStringList TFileDrag::LocalFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    // An address with a remote host keeps Qt's own local-file form.
    if (!url.host().isEmpty() && url.host() != "localhost") {
      files.append(url.toLocalFile());
      continue;
    }
    // A name that is no UTF-8 stays percent-encoded in the address: its own bytes.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    files.append(PathToQString(bytes.toStdString()));
  }
  return files;
}

bool TFileDrag::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects, and all events while disabled, pass on untouched.
  if (watched != owner_ || !enableDrop_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (LocalFiles(drag->mimeData()).isEmpty()) drag->ignore();
      else drag->acceptProposedAction();
      // Consumed, so the owner's own drag handlers never see these events.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList files = LocalFiles(drop->mimeData());
      if (files.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // Files is replaced only by a drop that carries files; an ignored drop leaves the previous
      // list in place.
      Files = files;
      // The drop position is in the owner's coordinates, rounded to whole pixels.
      DropPoint = drop->position().toPoint();
      if (OnDrop) OnDrop();
      return true;
    }
    default: return false;
  }
}

}  // namespace lumora
