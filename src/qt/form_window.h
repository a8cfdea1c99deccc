// One generic renderer for every window of the program: builds real widgets
// from a Form's design, one view per control (control_views.h), brings them
// up to date with the Form after every action (without echoing that back as
// user events) and hands the user's actions to the Form. The window itself
// keeps the menus, the focus, its place and the road of keys.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/form.h"

class QEventLoop;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QMouseEvent;

namespace kestrova::qt {

class ControlView;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  Form* form() const { return form_; }
  // Brings every widget up to date with the form's properties.
  void sync();
  // Shows the window at the form's place, in front, with the focus on the
  // form's focused control (at the first opening, its first in tab order);
  // a minimised window is shown again. A modal window belongs to the window
  // of the program that is active as it shows.
  void present(bool modal);
  // Waits in a nested event loop until the form has closed.
  void waitUntilClosed();
  // The form has closed: let go of it, hide, and delete later.
  void detach();

  // Whether the desktop gives the window a task bar button: on X, what the
  // window manager is told; elsewhere, what the window asked for.
  bool hasTaskbarButton() const;
  // Whether the first show is still putting the window where its frame
  // belongs (for tests: until then the window manager may still move it).
  bool placing() const { return placing_.has_value(); }

  // The widget that shows a control, up to date (for tests).
  QWidget* widgetOf(const Control& control) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ControlView;

  void build();
  void placeFrame();
  void settlePlacement();
  void endPlacement();
  void followFrame();
  QWidget* owner() const;
  void skipTaskbar();
  void buildMenus();
  void syncMenus();
  ControlView* viewOf(const Control& control) const;
  // The view whose widget (or a part of it) an event is for.
  ControlView* viewAt(const QObject* object) const;
  bool handleKey(ControlView& view, QKeyEvent* event);
  bool menuKey(MenuItem& menu, QKeyEvent* event);
  std::optional<bool> keyEvent(QObject* watched, QKeyEvent* event);
  // The item whose menu the desktop shows as `object`, if it is one.
  MenuItem* menuShownBy(const QObject* object) const;
  void followClick(QWidget* receiver, QPoint pos);
  void followPressAt(QPoint at);
  void followFocus(const QObject* watched);
  void clickOnRelease(const QObject* watched, const QMouseEvent* event);
  // Gives the focused control's widget the desktop's focus.
  void syncFocus();

  Form* form_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<ControlView>> views_;
  std::vector<std::pair<MenuItem*, QAction*>> actions_;
  // The menus that hold items, and the one the desktop shows.
  std::vector<std::pair<MenuItem*, QMenu*>> menus_;
  MenuItem* shownMenu_ = nullptr;
  QEventLoop* loop_ = nullptr;
  bool syncing_ = false;
  // While the first show places the window: where its frame belongs, since
  // when it is placed and framed, since when its frame has stood there, when
  // it was last put there and how often.
  std::optional<QPoint> placing_;
  QElapsedTimer placedFor_, framedFor_, standing_, lastPut_;
  int puts_ = 0;
  QTimer placeCheck_;
  bool skipTaskbar_ = false;
};

// The program's window that is (or was last) active, other than `except`.
QWidget* lastActiveWindow(const QWidget* except = nullptr);

}  // namespace kestrova::qt
