// TMyTrayIcon: the program's icon in the desktop's notification area. A left click fires
// OnClick, a double click OnDblClick, a right click pops up PopupMenu at the mouse or, without
// one, fires OnRightClick. Where the desktop has no notification area (as under Xvfb or the
// offscreen platform) the icon cannot be shown: Active stays as set, IconShown() is false,
// and the main window then keeps acting as a normal window.
#pragma once
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QMenu;
class QSystemTrayIcon;

namespace lumora {

class TMyTrayIcon : public QObject {
  Q_OBJECT

 public:
  // The tip holds at most this many bytes of the program's double-byte code.
  static constexpr int kMaxToolTipBytes = 62;

  explicit TMyTrayIcon(QObject* owner = nullptr);
  ~TMyTrayIcon() override;

  bool Active() const { return active_; }
  void SetActive(bool value);
  QIcon Icon() const { return icon_; }
  void SetIcon(const QIcon& value);
  // A longer tip is cut after its first 62 bytes, never inside a character.
  QString ToolTip() const { return toolTip_; }
  void SetToolTip(const QString& value);
  QPointer<QMenu> PopupMenu;

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& globalPos)> OnRightClick;

  // Whether the desktop has a notification area now.
  static bool TrayAvailable();
  // Active and on a notification area: only then may the main window hide into the tray.
  bool IconShown() const;

  void DoLeftClick();
  void DoRightClick();

 private:
  void AddIcon();
  void ModifyIcon();
  void DeleteIcon();

  bool active_ = false;
  QIcon icon_;
  QString toolTip_;
  QSystemTrayIcon* trayIcon_;
};

}  // namespace lumora
