// The key handler of the main window. It sees every key of the window before the focused
// control, after the menus: the context menu's shortcuts while a document view has the
// focus, then the main menu's (Qt's own shortcuts, live while the menu bar is shown), then
// the table below, which repeats many of them for a hidden menu or a focus elsewhere.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTabBar>

#include "shell/main_form.h"
#include "view/lum_view.h"

namespace lumora {

// Installed on the application, so that it sees a key before the focused control does.
class TKeyPreview : public QObject {
 public:
  explicit TKeyPreview(TMainForm& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &form_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::ShortcutOverride) {
      // The context menu goes before the main menu: Qt's shortcuts keep off its keys.
      if (!form_.PopupShortcut(key)) return false;
      event->accept();
      return true;
    }
    if (type == QEvent::KeyRelease) {
      form_.FormKeyUp(key);
      return false;
    }
    if (QAction* item = form_.PopupShortcut(key)) {
      form_.RunItem(item);
      return true;
    }
    // A key the handler acts on is taken, so that the focused view does not act on it a
    // second time. The others go on; seen again on their way to the parents, they still
    // find nothing to do.
    return form_.FormKeyDown(key) || form_.FormKeyPress(key);
  }

 private:
  TMainForm& form_;
};

namespace {

// The key and the shift state of an event, Enter as Return and Shift+Tab as Tab.
struct TShortcut {
  int Key;
  Qt::KeyboardModifiers Shift;
  bool Keypad;

  explicit TShortcut(const QKeyEvent& event)
      : Key(event.key()),
        Shift(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)),
        Keypad(event.modifiers() & Qt::KeypadModifier) {
    if (Key == Qt::Key_Enter) Key = Qt::Key_Return;
    if (Key == Qt::Key_Backtab) Key = Qt::Key_Tab;
  }
  bool Is(int key, Qt::KeyboardModifiers shift = Qt::NoModifier) const { return Key == key && Shift == shift; }
  bool IsNum(int key, Qt::KeyboardModifiers shift = Qt::NoModifier) const { return Keypad && Is(key, shift); }
  bool Has(Qt::KeyboardModifier modifier) const { return Shift & modifier; }
  QKeySequence Sequence() const { return QKeySequence(QKeyCombination(Shift, Qt::Key(Key))); }
};

}  // namespace

void TMainForm::InstallKeyPreview() { QApplication::instance()->installEventFilter(new TKeyPreview(*this)); }

void TMainForm::RunItem(QAction* item) {
  for (const auto& [action, command] : commands_)
    if (action == item) return command();
}

QAction* TMainForm::PopupShortcut(const QKeyEvent& event) const {
  const auto* view = qobject_cast<const TLumView*>(QApplication::focusWidget());
  if (!PopupMenuMain || !view || view->PopupMenu != PopupMenuMain) return nullptr;
  const QKeySequence key = TShortcut(event).Sequence();
  // Hidden items keep their shortcuts.
  for (QAction* item : PopupMenuMain->findChildren<QAction*>())
    if (!item->shortcut().isEmpty() && item->shortcut() == key) return item;
  return nullptr;
}

bool TMainForm::FormKeyDown(const QKeyEvent& event) {
  const TShortcut k(event);
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
  const bool enterSpace = Settings.Options.EnterSpace != 0;
  const int nextPageKey = enterSpace ? Qt::Key_Space : Qt::Key_Return;
  const int autoScrollKey = enterSpace ? Qt::Key_Return : Qt::Key_Space;

  if (k.IsNum(Qt::Key_Asterisk)) return ChangeScrollSpeed(-10), true;
  if (k.IsNum(Qt::Key_Slash)) return ChangeScrollSpeed(+10), true;
  if (k.Is(Qt::Key_R, ctrl)) return ReloadDocument(), true;

  if (Settings.Options.ScrollStop && HasDocument() && CurrentView->AutoScroll()) {
    ToggleAutoScroll();
    // The auto-scroll key has stopped it; it must not start it again below.
    if (k.Is(autoScrollKey)) return true;
  }

  if (HasDocument()) {
    TLumView& view = *CurrentView;
    const int lastLine = Settings.Options.LastLine;
    if (k.Is(Qt::Key_Up)) return view.VScrollBarScroll(0, 0), true;
    if (k.Is(Qt::Key_Down)) return view.VScrollBarScroll(1, 0), true;
    if (k.Is(Qt::Key_PageUp)) return view.VScrollBarScroll(2, lastLine), true;
    if (k.Is(Qt::Key_PageDown) || k.Is(nextPageKey)) return view.VScrollBarScroll(3, lastLine), true;
    if (k.Is(Qt::Key_Home, ctrl) || k.Is(Qt::Key_PageUp, ctrl)) return view.VScrollBarScroll(6, 0), true;
    if (k.Is(Qt::Key_End, ctrl) || k.Is(Qt::Key_PageDown, ctrl)) return view.VScrollBarScroll(7, 0), true;
    if (k.Is(Qt::Key_Home)) return view.VScrollBarScroll(-100, 0), true;
    if (k.Is(Qt::Key_End)) return view.VScrollBarScroll(-99, 0), true;
    if (k.Is(Qt::Key_Left)) return view.HScrollBarScroll(0, 0), true;
    if (k.Is(Qt::Key_Right)) return view.HScrollBarScroll(1, 0), true;
    if (k.Is(Qt::Key_Left, alt)) return view.HScrollBarScroll(2, 0), true;
    if (k.Is(Qt::Key_Right, alt)) return view.HScrollBarScroll(3, 0), true;
    if (k.Is(Qt::Key_Left, ctrl)) return MoveViewPosition(-16), true;
    if (k.Is(Qt::Key_Right, ctrl)) return MoveViewPosition(+16), true;
    if (k.Is(Qt::Key_H)) return ToggleViewHtml(), true;
    if ((k.Key == Qt::Key_C && !k.Has(Qt::ControlModifier)) || k.Is(Qt::Key_F4, ctrl)) return CloseDocument(), true;
  }

  if (k.Is(Qt::Key_T)) return ShowTitleList(), true;
  if (k.Is(Qt::Key_T, alt)) return ShowListOptionForm(), true;
  if (k.IsNum(Qt::Key_Plus)) return StepLineSpace(+1), true;
  if (k.IsNum(Qt::Key_Minus)) return StepLineSpace(-1), true;
  if (k.Is(Qt::Key_F9)) return ToggleBitmapFont(), true;
  if (k.IsNum(Qt::Key_Plus, ctrl)) return StepCharSpace(+1), true;
  if (k.IsNum(Qt::Key_Minus, ctrl)) return StepCharSpace(-1), true;
  if (k.Key == Qt::Key_O) return RunOpenDialog(), true;
  if (k.Is(Qt::Key_F, ctrl)) return ShowFindForm(), true;
  if (k.Is(Qt::Key_F3) || k.Is(Qt::Key_L, ctrl)) return FindNext(), true;
  if (k.Is(Qt::Key_F) || k.Is(Qt::Key_F11)) return ToggleFullScreen(), true;
  if (k.Key == Qt::Key_W && !k.Has(Qt::ControlModifier)) return ToggleWordWrap(), true;
  if (k.Is(Qt::Key_E) || k.Is(Qt::Key_F4)) return EditCurrentFile(), true;
  if (k.Key == Qt::Key_S || k.Key == Qt::Key_V) return SaveAsCommand(), true;
  if (k.Is(Qt::Key_D, ctrl | shift)) return DeleteCurrentFile(true), true;
  if (k.Is(Qt::Key_G, alt)) return ShowMoveForm(), true;
  if (k.Is(Qt::Key_H, ctrl)) return ToggleMainMenu(), true;
  if (k.Is(Qt::Key_F12)) return ToggleStatusBar(), true;
  if (k.Is(Qt::Key_Insert, ctrl)) return CopyBlock(), true;
  if (k.Is(Qt::Key_F2)) return ChangeHanCode(), true;
  if (k.Is(Qt::Key_F7)) return ToggleHanja(), true;
  if (k.Is(Qt::Key_F6)) return ToggleJapan(), true;
  if (k.Is(autoScrollKey)) return ToggleAutoScroll(), true;
  if (k.Is(Qt::Key_Escape)) return RunAction(Settings.Options.EscKey), true;
  if (k.Is(Qt::Key_X, alt)) return RunAction(1), true;
  if (k.Is(Qt::Key_Tab, ctrl | shift)) return SelectNeighbourTab(-1), true;
  // Num 5 comes as Clear while Num Lock is off.
  if (k.Is(Qt::Key_Tab, ctrl) || k.IsNum(Qt::Key_5) || k.IsNum(Qt::Key_Clear)) return SelectNeighbourTab(+1), true;
  if (k.Key >= Qt::Key_1 && k.Key <= Qt::Key_8 && k.Shift == none && !k.Keypad) {
    Settings.TabSize = k.Key - Qt::Key_0;
    if (HasDocument()) CurrentView->SetTabSize(Settings.TabSize);
    return true;
  }
  if (k.Is(Qt::Key_M, alt)) return ToggleFastMode(), true;
  if (k.Is(Qt::Key_Z)) return ShowBookMarkForm(), true;
  if (k.Is(Qt::Key_Z, alt)) return AddBookMark(), true;
  return false;
}

// The character keys, as typed.
bool TMainForm::FormKeyPress(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const QString text = event.text();
  if (text == ",") return OpenNeighbourFile(-1), true;
  if (text == ".") return OpenNeighbourFile(+1), true;
  if (text == "`" || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return ShowTitleList(), true;
  return false;
}

void TMainForm::FormKeyUp(const QKeyEvent& event) {
  // A held key repeats as releases and presses; only the real release ends paging.
  if (event.isAutoRepeat()) return;
  if (HasDocument()) CurrentView->PageRepeat = 0;
  FollowTitleList(false);
}

void TMainForm::SelectNeighbourTab(int direction) {
  const int count = TabSetFileName ? TabSetFileName->count() : 0;
  if (count == 0) return;
  TabSetFileNameClick((TabSetFileName->currentIndex() + direction + count) % count);
}

}  // namespace lumora
