// The widgets of a window's controls, one view class per kind of control.
// A view makes its widget from the control's design, copies the control's
// shown properties into it, and hands the user's actions on the widget to
// the control. It copies only when the control has changed since its last
// copy (its revision has moved on) or the user has changed the widget, and
// of a field or a list only a text or items that differ from what the widget
// shows. Copying never echoes back as a user action.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "core/controls.h"

namespace kestrova::qt {

class FormWindow;

class ControlView {
 public:
  ControlView(FormWindow& window, Control& control, const ControlView* container);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }

  // Brings the widget up to date with the control.
  void sync();
  // And what waits until it is shown (a hidden field's text), for whoever
  // looks at the widget.
  void catchUpWidget();

  // Whether an event's object is this control's: its widget or a part of it.
  virtual bool owns(const QObject* object) const { return object == widget_; }
  // The widget that holds the controls placed on page `page` of this one.
  virtual QWidget* holder(int page) const;
  // Where positions inside this control are measured from, in its widget.
  virtual QPoint contentOffset() const { return {}; }
  // Hands the widget's caret and selection to the control (fields).
  virtual void takeSelection() {}
  // And back: after a key the field took, the widget shows the field's caret
  // and selection (also when the key left its text as it was).
  virtual void giveSelection() {}

 protected:
  // Whether the user's actions reach the form: the window still has it and
  // is not copying the form into its widgets.
  bool listening() const;
  bool attached() const;
  // The user changed the widget: the next sync compares it with the control.
  void touched() { stale_ = true; }
  // The window, which watches the widgets' keys, focus and mouse presses.
  QObject* watcher() const;
  // The receiver of the widget's signals: they end with the view.
  QObject* receiver() { return &receiver_; }
  void setWidget(QWidget* w) { widget_ = w; }

  // Place and size, `offset` being the container's content offset.
  virtual void place(QPoint offset);
  // The kind's own properties.
  virtual void copy() = 0;
  // What is brought up to date at every sync, whatever changed: what
  // follows the widget's own layout.
  virtual void follow() {}
  virtual void catchUp() {}

 private:
  FormWindow& window_;
  Control& control_;
  const ControlView* container_;
  QWidget* widget_ = nullptr;
  QObject receiver_;
  std::uint64_t copied_ = 0;
  bool stale_ = true;
  QPoint offset_;
};

// The view of a control, its widget created in `parent`.
std::unique_ptr<ControlView> makeView(FormWindow& window, Control& control, const ControlView* container,
                                      QWidget* parent);

}  // namespace kestrova::qt
