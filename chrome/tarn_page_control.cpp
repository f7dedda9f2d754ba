#include "chrome/tarn_page_control.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace lumora {

namespace {

// Paints each tab's shape with the style and leaves its content to the page control.
class TTarnTabBar : public QTabBar {
 public:
  explicit TTarnTabBar(TTarnPageControl* control) : QTabBar(control), control_(control) {}

 protected:
  // Room for what LumDrawTab puts in a tab: the offset, the icon with its gap and the caption.
  QSize tabSizeHint(int index) const override {
    QSize hint = QTabBar::tabSizeHint(index);
    const int icon = tabIcon(index).isNull() ? 0 : iconSize().width() + 3;
    hint.setWidth(std::max(hint.width(), 4 + icon + fontMetrics().horizontalAdvance(tabText(index)) + 8));
    return hint;
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      painter.save();
      painter.setFont(font());
      painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      painter.setBrush(palette().button());
      control_->LumDrawTab(painter, i, tabRect(i), i == currentIndex());
      painter.restore();
    }
  }

 private:
  TTarnPageControl* control_;
};

}  // namespace

TTarnPageControl::TTarnPageControl(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TTarnTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, &TTarnPageControl::PageChanged);
}

void TTarnPageControl::SetActivePage(QWidget* page) {
  if (indexOf(page) < 0) return;
  setCurrentWidget(page);
}

// Adding the first page or removing the active one is no change of page for OnChange.
void TTarnPageControl::PageChanged() {
  QWidget* page = currentWidget();
  const bool changed = activePage_ && indexOf(activePage_) >= 0 && page != activePage_;
  activePage_ = page;
  if (changed && OnChange) OnChange();
}

void TTarnPageControl::LumDrawTab(QPainter& painter, int index, const QRect& rect, bool active) {
  const bool bottom = tabPosition() == QTabWidget::South;
  int x = rect.left();
  int y = rect.top() + 1;
  if (active) {
    painter.fillRect(rect, painter.brush());
    x += 4;
    if (bottom) y = rect.top() + 4;
  } else {
    x += 1;
  }
  if (!bottom) y += 3;
  const QIcon icon = tabIcon(index);
  if (!icon.isNull()) {
    const QSize size = iconSize();
    icon.paint(&painter, QRect(QPoint(x, y - 2), size));
    x += size.width() + 3;
  }
  painter.drawText(QRect(x, y, rect.right() - x + 1, rect.bottom() - y + 1), Qt::AlignLeft | Qt::AlignTop,
                   tabText(index));
}

}  // namespace lumora
