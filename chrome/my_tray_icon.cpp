#include "chrome/my_tray_icon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace lumora {

namespace {

// Cuts text after maxBytes bytes as the program's double-byte code counts them: one byte for
// ASCII, two for any other character. A surrogate pair is one character.
QString CutToBytes(const QString& text, int maxBytes) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    bytes += c.unicode() < 0x80 ? 1 : 2;
    if (bytes > maxBytes) return text.left(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
  }
  return text;
}

}  // namespace

TMyTrayIcon::TMyTrayIcon(QObject* owner) : QObject(owner), trayIcon_(new QSystemTrayIcon(this)) {
  connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
      case QSystemTrayIcon::Trigger: DoLeftClick(); break;
      case QSystemTrayIcon::DoubleClick:
        if (OnDblClick) OnDblClick();
        break;
      case QSystemTrayIcon::Context: DoRightClick(); break;
      default: break;
    }
  });
}

TMyTrayIcon::~TMyTrayIcon() { DeleteIcon(); }

bool TMyTrayIcon::TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TMyTrayIcon::IconShown() const { return active_ && TrayAvailable() && trayIcon_->isVisible(); }

void TMyTrayIcon::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  if (value) AddIcon();
  else DeleteIcon();
}

void TMyTrayIcon::SetIcon(const QIcon& value) {
  icon_ = value;
  ModifyIcon();
}

void TMyTrayIcon::SetToolTip(const QString& value) {
  toolTip_ = CutToBytes(value, kMaxToolTipBytes);
  ModifyIcon();
}

void TMyTrayIcon::AddIcon() {
  trayIcon_->setIcon(icon_);
  trayIcon_->setToolTip(toolTip_);
  if (TrayAvailable()) trayIcon_->show();
}

void TMyTrayIcon::ModifyIcon() {
  if (active_) AddIcon();
}

void TMyTrayIcon::DeleteIcon() { trayIcon_->hide(); }

void TMyTrayIcon::DoLeftClick() {
  if (OnClick) OnClick();
}

// Qt menus close themselves on a click elsewhere, so the application need not be brought to
// the foreground first.
void TMyTrayIcon::DoRightClick() {
  const QPoint cursor = QCursor::pos();
  if (PopupMenu) {
    PopupMenu->popup(cursor);
  } else if (OnRightClick) {
    OnRightClick(Qt::RightButton, QGuiApplication::keyboardModifiers(), cursor);
  }
}

}  // namespace lumora
