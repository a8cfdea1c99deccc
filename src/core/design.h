// The design chain: how a window's class states the design values of one
// control, in the order of its design table.
//
//   TextBox& Text1 = textBox("Text1").at(1200, 600, 1215, 285).text(".5");
//
// Design values are set before any handler is bound, so they run none.
#pragma once

#include <initializer_list>
#include <string>

#include "core/controls.h"

namespace kestrova {

template <class T>
class Design {
 public:
  explicit Design(T& c) : c_(c) {}
  operator T&() const { return c_; }  // NOLINT: a member is initialised from the chain

  // All controls.
  Design& at(double left, double top, double width, double height) {
    c_.rect_ = Rect{left, top, width, height};
    return *this;
  }
  Design& caption(const Text& t) {
    c_.caption_ = t;
    return *this;
  }
  Design& font(const std::string& name, double size) {
    c_.font_.name = name;
    c_.font_.size = size;
    return *this;
  }
  Design& bold() {
    c_.font_.bold = true;
    return *this;
  }
  Design& italic() {
    c_.font_.italic = true;
    return *this;
  }
  Design& underline() {
    c_.font_.underline = true;
    return *this;
  }
  Design& backColor(Color c) {
    c_.backColor_ = c;
    return *this;
  }
  Design& foreColor(Color c) {
    c_.foreColor_ = c;
    return *this;
  }
  Design& transparent() {
    c_.transparent_ = true;
    return *this;
  }
  Design& align(Align a) {
    c_.align_ = a;
    return *this;
  }
  Design& hidden() {
    c_.visible_ = false;
    return *this;
  }
  Design& disabled() {
    c_.enabled_ = false;
    return *this;
  }
  Design& noTabStop() {
    c_.tabStop_ = false;
    return *this;
  }
  Design& tabIndex(int i) {
    c_.tabIndex_ = i;
    return *this;
  }
  // Placed in a frame, or on page `page` (from 0) of a tabbed dialog;
  // positions are then measured from the container's top-left corner.
  Design& in(Control& container, int page = 0) {
    c_.container_ = &container;
    c_.page_ = page;
    return *this;
  }

  // Fields.
  Design& text(const Text& t) {
    c_.text_ = t;
    return *this;
  }
  Design& multiLine() {
    c_.multiLine_ = true;
    return *this;
  }
  Design& vScrollBar() {
    c_.vScroll_ = true;
    return *this;
  }
  Design& locked() {
    c_.locked_ = true;
    return *this;
  }

  // Buttons.
  Design& defaultButton() {
    c_.default_ = true;
    return *this;
  }
  Design& cancelButton() {
    c_.cancel_ = true;
    return *this;
  }

  // Option buttons and check boxes.
  Design& on() {
    if constexpr (requires { c_.value_ = true; }) c_.value_ = true;
    return *this;
  }

  // Frames and fields.
  Design& noBorder() {
    c_.border_ = false;
    return *this;
  }

  // Scroll bars.
  Design& range(int min, int max) {
    c_.min_ = min;
    c_.max_ = max;
    return *this;
  }
  Design& changes(int small, int large) {
    c_.small_ = small;
    c_.large_ = large;
    return *this;
  }
  Design& value(int v) {
    c_.value_ = v;
    return *this;
  }

  // Pictures.
  Design& picture(const std::string& name) {
    c_.picture_ = name;
    return *this;
  }
  Design& stretch() {
    c_.stretch_ = true;
    return *this;
  }

  // Lines: from (x1, y1) to (x2, y2) in twips, `px` pixels wide, in the
  // fore colour.
  Design& points(double x1, double y1, double x2, double y2) {
    c_.x1 = x1;
    c_.y1 = y1;
    c_.x2 = x2;
    c_.y2 = y2;
    return *this;
  }
  Design& width(int px) {
    c_.width = px;
    return *this;
  }

  // Tab strips and tabbed dialogs.
  Design& tabs(std::initializer_list<Text> captions) {
    c_.tabs_.assign(captions);
    return *this;
  }

 private:
  T& c_;
};

}  // namespace kestrova
