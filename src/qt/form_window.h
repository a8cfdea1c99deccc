// One generic renderer for every window of the program: builds real widgets
// from a Form's design, pushes the Form's properties to them after every
// action (without echoing them back as user events) and hands the user's
// actions to the Form.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/form.h"

class QEventLoop;
class QMenuBar;

namespace kestrova::qt {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  Form* form() const { return form_; }
  // Brings every widget up to date with the form's properties.
  void sync();
  // Shows the window at the form's place, in front, with the focus on the
  // form's focused control (at the first opening, its first in tab order).
  void present(bool modal);
  // Waits in a nested event loop until the form has closed.
  void waitUntilClosed();
  // The form has closed: let go of it, hide, and delete later.
  void detach();

  // Whether the desktop gives the window a task bar button: on X, what the
  // window manager is told; elsewhere, what the window asked for.
  bool hasTaskbarButton() const;

  // The widget that shows a control (for tests).
  QWidget* widgetOf(const Control& control) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    Control* control;
    QWidget* widget;
    QWidget* content;  // the page area of a tabbed dialog
    std::vector<QWidget*> pages;
  };
  void build();
  void placeFrame();
  void settlePlacement();
  void skipTaskbar();
  void buildMenus();
  QWidget* create(Item& item, QWidget* parent);
  void syncItem(Item& item);
  void syncMenus();
  QWidget* parentFor(const Control& c) const;
  QPoint offsetFor(const Control& c) const;
  Item* itemOf(QObject* widget);
  bool handleKey(Item& item, class QKeyEvent* event);
  // The caret and selection of a field's widget, handed to the field before
  // a key reaches it.
  void takeSelection(Item& item);
  // And back: after a key the field took, the widget shows the field's caret
  // and selection (also when the key left its text as it was).
  void giveSelection(Item& item);
  // Gives the focused control's widget the desktop's focus.
  void syncFocus();

  Form* form_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<Item> items_;
  std::vector<std::pair<MenuItem*, QAction*>> actions_;
  QEventLoop* loop_ = nullptr;
  bool syncing_ = false;
  // While the first show places the window: where its frame belongs, and
  // where it stood when it was last put there.
  std::optional<QPoint> placing_;
  std::optional<QPoint> stale_;
  bool skipTaskbar_ = false;
};

}  // namespace kestrova::qt
