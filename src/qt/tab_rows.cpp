/*
 * Lays out and paints a tab bar's tabs in wrapped rows, and turns clicks and arrow keys into a new
 * current index on that bar. No layout is stored: rows() wraps the captions to the present width,
 * rects() places those rows, and painting and hit testing both start from its result, so they
 * agree. A choice goes to the bar, whose currentChanged signal then brings the repaint that moves
 * the chosen row down.
 */
#include "qt/tab_rows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <algorithm>

namespace kestrova::qt {
namespace {

// A tab's width: its caption and the style's room beside it, as a one-row
// bar sizes its tabs.
int naturalWidth(const QWidget* w, const QString& caption) {
  return w->fontMetrics().horizontalAdvance(caption) + w->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, w);
}

}  // namespace

TabRows::TabRows(QTabBar* bar, QWidget* parent) : QWidget(parent), bar_(bar) {
  setObjectName("tabRows");
  setFocusPolicy(Qt::StrongFocus);
  // The rows turn whenever the current tab changes, whoever changed it, so the whole widget is
  // repainted.
  connect(bar_, &QTabBar::currentChanged, this, [this] { update(); });
}

bool TabRows::needed(const QTabBar* bar, int width) {
  int total = 0;
  for (int i = 0; i < bar->count(); ++i) total += naturalWidth(bar, bar->tabText(i));
  return total > width;
}

int TabRows::rowHeight() const { return fontMetrics().height() + 7; }

// Depends on the present width through rows(), so the width must be set first; the 2 matches the
// offset above the top row in rects().
int TabRows::rowsHeight() const { return static_cast<int>(rows().size()) * rowHeight() + 2; }

int TabRows::tabWidth(int index) const { return naturalWidth(this, bar_->tabText(index)); }

std::vector<std::vector<int>> TabRows::rows() const {
  std::vector<std::vector<int>> out;
  int used = 0;
  for (int i = 0; i < bar_->count(); ++i) {
    const int w = tabWidth(i);
    // Widths 60, 50 and 40 in a width of 100 give the rows {0} and {1, 2}. A tab wider than the
    // widget gets a row to itself.
    if (out.empty() || used + w > width()) {
      out.emplace_back();
      used = 0;
    }
    out.back().push_back(i);
    used += w;
  }
  return out;
}

std::vector<QRect> TabRows::rects() const {
  std::vector<QRect> out(static_cast<std::size_t>(bar_->count()));
  const auto all = rows();
  const int n = static_cast<int>(all.size());
  // Stays 0 when the bar has no current tab, which leaves the first row lowest.
  int chosenRow = 0;
  for (int r = 0; r < n; ++r) {
    const auto& row = all[static_cast<std::size_t>(r)];
    if (std::find(row.begin(), row.end(), bar_->currentIndex()) != row.end()) chosenRow = r;
  }
  for (int r = 0; r < n; ++r) {
    const auto& row = all[static_cast<std::size_t>(r)];
    // Rows stand from the bottom up, turned so the chosen tab's row is lowest.
    const int fromBottom = (r - chosenRow + n) % n;
    // With three rows and chosenRow 1, rows 1, 2 and 0 stand from the bottom up.
    const int top = 2 + (n - 1 - fromBottom) * rowHeight();
    int natural = 0;
    for (int i : row) natural += tabWidth(i);
    const int extra = std::max(0, width() - natural);
    int left = 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
      const int i = row[k];
      // The difference of two running totals, so rounding loses no pixel: an extra of 10 over
      // three tabs gives 3, 3 and 4, and the row ends exactly at the right edge.
      const int share = extra * static_cast<int>(k + 1) / static_cast<int>(row.size()) -
                        extra * static_cast<int>(k) / static_cast<int>(row.size());
      const int w = tabWidth(i) + share;
      out[static_cast<std::size_t>(i)] = QRect(left, top, w, rowHeight());
      left += w;
    }
  }
  return out;
}

QRect TabRows::tabRect(int index) const {
  const auto r = rects();
  return index >= 0 && index < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(index)] : QRect();
}

void TabRows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const auto r = rects();
  const int current = bar_->currentIndex();
  // The chosen tab last, so it stands over its neighbours.
  std::vector<int> order;
  for (int i = 0; i < bar_->count(); ++i) {
    if (i != current) order.push_back(i);
  }
  if (current >= 0) order.push_back(current);
  for (int i : order) {
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = QTabBar::RoundedNorth;
    opt.text = bar_->tabText(i);
    opt.rect = r[static_cast<std::size_t>(i)];
    // initFrom copies the state of the whole widget, which would mark every tab as focused or
    // hovered.
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (i == current) {
      opt.state |= QStyle::State_Selected;
      if (hasFocus()) opt.state |= QStyle::State_HasFocus;
    } else {
      // Tabs not chosen stand a little lower, as on a one-row strip.
      opt.rect.adjust(0, 2, 0, 0);
    }
    opt.position = QStyleOptionTab::Middle;
    opt.selectedPosition = QStyleOptionTab::NotAdjacent;
    style()->drawControl(QStyle::CE_TabBarTab, &opt, &p, this);
  }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto r = rects();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].contains(event->position().toPoint())) {
      bar_->setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
}

void TabRows::keyPressEvent(QKeyEvent* event) {
  const int current = bar_->currentIndex();
  // Steps go by tab index, not by place on screen, and stop at both ends; a key not used here goes
  // on to the base class.
  if (event->key() == Qt::Key_Left && current > 0) {
    bar_->setCurrentIndex(current - 1);
  } else if (event->key() == Qt::Key_Right && current + 1 < bar_->count()) {
    bar_->setCurrentIndex(current + 1);
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace kestrova::qt
