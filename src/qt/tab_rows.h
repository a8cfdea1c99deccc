// Tabs that do not fit in one row, wrapped into rows as the old desktop's
// multi-row tab strips wrapped them.
#pragma once

#include <QTabBar>
#include <QWidget>
#include <vector>

namespace kestrova::qt {

// Draws the tabs of a tab bar in rows and lets the user choose one. The bar
// (kept hidden) still holds the tabs and the chosen one, so choosing a tab
// here is choosing it on the bar. Each row is filled from the left and
// stretched to the full width; the row that holds the chosen tab stands
// lowest, next to the page.
class TabRows : public QWidget {
 public:
  TabRows(QTabBar* bar, QWidget* parent);

  // Whether the bar's tabs need more than one row in the given width.
  static bool needed(const QTabBar* bar, int width);

  int rowHeight() const;
  int rowsHeight() const;
  // Where tab `index` (from 0) is drawn, in this widget.
  QRect tabRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int tabWidth(int index) const;
  // The tabs of each row, first row first.
  std::vector<std::vector<int>> rows() const;
  std::vector<QRect> rects() const;

  QTabBar* bar_;
};

}  // namespace kestrova::qt
