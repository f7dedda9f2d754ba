// TTarnPageControl: a page control that draws its own tabs (the active one filled, an icon
// before the caption when the page has one) and fires OnChange when the page changes, whether
// the user picked it or code set ActivePage.
#pragma once
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <functional>

namespace lumora {

class TTarnPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TTarnPageControl(QWidget* parent = nullptr);

  QWidget* ActivePage() const { return currentWidget(); }
  // Another page of this control becomes active and OnChange fires; the active page itself
  // or a widget that is no page of this control changes nothing.
  void SetActivePage(QWidget* page);

  std::function<void()> OnChange;

  // Draws the content of tab index inside rect; the tab's shape is already drawn.
  void LumDrawTab(QPainter& painter, int index, const QRect& rect, bool active);

 private:
  void PageChanged();

  // The page that was active before the current change; none before the first page arrives.
  QPointer<QWidget> activePage_;
};

}  // namespace lumora
