#include "core/controls.h"

#include "core/app.h"
#include "core/form.h"

namespace kestrova {

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::fullName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
    const Control* box = c->container_;
    if (box && box->kind() == Kind::TabbedDialog &&
        static_cast<const TabbedDialog*>(box)->tab() != c->page_) {
      return false;
    }
  }
  return true;
}

bool Control::shownAndUsable() const {
  if (!effectivelyVisible()) return false;
  for (const Control* c = this; c; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::userClick() {
  form().app().userAction([&] { fire(Click); });
}

void Control::fire(const Handler& h) {
  if (h) form_.app().nested(h);
}

Label::Label(Form& f, std::string name, int index) : Control(f, Kind::Label, std::move(name), index) {}

TextBox::TextBox(Form& f, std::string name, int index) : Control(f, Kind::TextBox, std::move(name), index) {
  setBackColor(colors::kWindow);
  setForeColor(colors::kWindowText);
}

void TextBox::setText(const Text& t) {
  if (t == text_) return;
  text_ = t;
  fire(Change);
}

void TextBox::userKeyPress(int keyAscii) {
  form().app().userAction([&] {
    if (KeyPress) form().app().nested([&] { KeyPress(keyAscii); });
  });
}

void TextBox::userEdit(const Text& t) {
  if (locked_) return;  // the user can read and select a locked field, not change it
  form().app().userAction([&] { setText(t); });
}

void TextBox::userType(int keyAscii, bool replaceAll) {
  const Text before = text_;
  userKeyPress(keyAscii);
  if (!form().isOpen() || locked_) return;
  // A handler that rewrote the field has also cleared the selection.
  if (text_ != before) replaceAll = false;
  Text t = replaceAll ? Text() : text_;
  if (keyAscii == 8) {
    if (!replaceAll && !t.empty()) t.pop_back();
  } else if (keyAscii == 13) {
    if (!multiLine_) return;
    t += "\r\n";
  } else if (keyAscii >= 32 && keyAscii <= 255) {
    t += static_cast<char>(keyAscii);
  } else {
    return;
  }
  userEdit(t);
}

CommandButton::CommandButton(Form& f, std::string name, int index)
    : Control(f, Kind::CommandButton, std::move(name), index) {}


OptionButton::OptionButton(Form& f, std::string name, int index)
    : Control(f, Kind::OptionButton, std::move(name), index) {}

void OptionButton::setValue(bool on) {
  if (!on) {
    value_ = false;
    return;
  }
  if (value_) return;
  for (auto& c : form().controls()) {
    if (c->kind() == Kind::OptionButton && c.get() != this && c->container() == container() &&
        c->page() == page()) {
      static_cast<OptionButton&>(*c).value_ = false;
    }
  }
  value_ = true;
  fire(Click);
}

void OptionButton::userClick() {
  form().app().userAction([&] { setValue(true); });
}

CheckBox::CheckBox(Form& f, std::string name, int index) : Control(f, Kind::CheckBox, std::move(name), index) {}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 1) fail();
  if (v == value_) return;
  value_ = v;
  fire(Click);
}

void CheckBox::userClick() {
  form().app().userAction([&] { setValue(value_ ? 0 : 1); });
}

Frame::Frame(Form& f, std::string name, int index) : Control(f, Kind::Frame, std::move(name), index) {}

ListBox::ListBox(Form& f, std::string name, int index) : Control(f, Kind::ListBox, std::move(name), index) {
  setBackColor(colors::kWindow);
  setForeColor(colors::kWindowText);
}

void ListBox::addItem(const Text& item) { items_.push_back(item); }

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) fail();
  if (i == listIndex_) return;
  listIndex_ = i;
  fire(Click);
}

void ListBox::userSelect(int i) {
  form().app().userAction([&] { setListIndex(i); });
}

Text ListBox::selectedText() const {
  return listIndex_ < 0 ? Text() : items_[static_cast<std::size_t>(listIndex_)];
}

HScrollBar::HScrollBar(Form& f, std::string name, int index)
    : Control(f, Kind::HScrollBar, std::move(name), index) {}

void HScrollBar::setValue(int v) {
  if (v < min_ || v > max_) fail();
  if (v == value_) return;
  value_ = v;
  fire(Change);
}

void HScrollBar::userScroll(int v) {
  if (v < min_) v = min_;
  if (v > max_) v = max_;
  form().app().userAction([&] { setValue(v); });
}

Image::Image(Form& f, std::string name, int index) : Control(f, Kind::Image, std::move(name), index) {}

Line::Line(Form& f, std::string name, int index) : Control(f, Kind::Line, std::move(name), index) {}

TabStrip::TabStrip(Form& f, std::string name, int index) : Control(f, Kind::TabStrip, std::move(name), index) {}

void TabStrip::userSelect(int tab) {
  if (tab < 1 || tab > static_cast<int>(tabs_.size()) || tab == selected_) return;
  form().app().userAction([&] {
    selected_ = tab;
    fire(Click);
  });
}

TabbedDialog::TabbedDialog(Form& f, std::string name, int index)
    : Control(f, Kind::TabbedDialog, std::move(name), index) {}

void TabbedDialog::userSelect(int tab) {
  if (tab < 0 || tab >= static_cast<int>(tabs_.size()) || tab == tab_) return;
  form().app().userAction([&] {
    tab_ = tab;
    fire(Click);
  });
}

}  // namespace kestrova
