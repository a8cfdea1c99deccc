#include "core/controls.h"

#include <algorithm>

#include "core/app.h"
#include "core/form.h"

namespace kestrova {

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::fullName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
    const Control* box = c->container_;
    if (box && box->kind() == Kind::TabbedDialog && static_cast<const TabbedDialog*>(box)->tab() != c->page_) {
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
  form().app().userAction([&] {
    form_.focusOnClick(*this);
    fire(Click);
  });
}

void Control::fire(const Handler& h) {
  // An unbound handler is an empty std::function, and calling it would throw.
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
  selStart_ = Text::npos;
  selLength_ = 0;
  changed();
  fire(Change);
}

std::size_t TextBox::selStart() const { return std::min(selStart_, text_.size()); }

std::size_t TextBox::selLength() const { return std::min(selLength_, text_.size() - selStart()); }

void TextBox::setSelection(std::size_t start, std::size_t length) {
  start = std::min(start, text_.size());
  length = std::min(length, text_.size() - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  changed();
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

bool TextBox::userType(int keyAscii, bool replaceAll) {
  using namespace keys;
  // A control key that enters nothing is the field's own (copy, paste).
  const bool own = keyAscii < kSpace && keyAscii != kBackspace && keyAscii != kEnter && keyAscii != kEsc;
  // The key and what it enters are one action: a key handler that closes
  // the window leaves the field standing until the key is done with it.
  bool entered = !own;
  form().app().userAction([&] { entered = typeKey(keyAscii, replaceAll, own); });
  return entered;
}

bool TextBox::typeKey(int keyAscii, bool replaceAll, bool own) {
  using namespace keys;
  if (replaceAll) setSelection(0, text_.size());
  userKeyPress(keyAscii);
  if (!form().isOpen() || locked_) return !own;
  // A handler that rewrote the field has also put the caret at its end.
  std::size_t at = selStart();
  const std::size_t length = selLength();
  Text t = text_;
  if (keyAscii == kBackspace) {
    if (length > 0) {
      t.erase(at, length);
    } else if (at > 0) {
      const std::size_t n = at >= 2 && t.compare(at - 2, 2, "\r\n") == 0 ? 2 : 1;
      at -= n;
      t.erase(at, n);
    }
  } else if (keyAscii == kEnter) {
    if (!multiLine_) return true;
    t.replace(at, length, "\r\n");
    at += 2;
  } else if (isCharacter(keyAscii)) {
    t.replace(at, length, 1, static_cast<char>(keyAscii));
    at += 1;
  } else {
    return !own;
  }
  // The caret stands after what the key entered while the change handler
  // runs; a handler that rewrites the field puts it at the end.
  form().app().userAction([&] {
    if (t == text_) {
      setSelection(at, 0);
      return;
    }
    text_ = t;
    changed();
    setSelection(at, 0);
    fire(Change);
  });
  return true;
}

CommandButton::CommandButton(Form& f, std::string name, int index)
    : Control(f, Kind::CommandButton, std::move(name), index) {}

OptionButton::OptionButton(Form& f, std::string name, int index)
    : Control(f, Kind::OptionButton, std::move(name), index) {}

void OptionButton::setValue(bool on) {
  if (!on) {
    change(value_, false);
    return;
  }
  if (value_) return;
  for (auto& c : form().controls()) {
    if (c->kind() == Kind::OptionButton && c.get() != this && c->container() == container() && c->page() == page()) {
      auto& other = static_cast<OptionButton&>(*c);
      other.change(other.value_, false);
    }
  }
  value_ = true;
  changed();
  fire(Click);
}

void OptionButton::userClick() {
  form().app().userAction([&] {
    form().focusOn(*this);
    setValue(true);
  });
}

CheckBox::CheckBox(Form& f, std::string name, int index) : Control(f, Kind::CheckBox, std::move(name), index) {}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 1) fail();
  if (v == value_) return;
  value_ = v;
  changed();
  fire(Click);
}

void CheckBox::userClick() {
  form().app().userAction([&] {
    form().focusOn(*this);
    setValue(value_ ? 0 : 1);
  });
}

Frame::Frame(Form& f, std::string name, int index) : Control(f, Kind::Frame, std::move(name), index) {}

ListBox::ListBox(Form& f, std::string name, int index) : Control(f, Kind::ListBox, std::move(name), index) {
  setBackColor(colors::kWindow);
  setForeColor(colors::kWindowText);
}

void ListBox::addItem(const Text& item) {
  items_.push_back(item);
  changed();
}

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
  changed();
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) fail();
  if (i == listIndex_) return;
  listIndex_ = i;
  changed();
  fire(Click);
}

void ListBox::userSelect(int i) {
  form().app().userAction([&] {
    form().focusOn(*this);
    setListIndex(i);
  });
}

Text ListBox::selectedText() const { return listIndex_ < 0 ? Text() : items_[static_cast<std::size_t>(listIndex_)]; }

HScrollBar::HScrollBar(Form& f, std::string name, int index) : Control(f, Kind::HScrollBar, std::move(name), index) {}

void HScrollBar::setValue(int v) {
  if (v < min_ || v > max_) fail();
  if (v == value_) return;
  value_ = v;
  changed();
  fire(Change);
}

void HScrollBar::userScroll(int v) {
  if (v < min_) v = min_;
  if (v > max_) v = max_;
  form().app().userAction([&] {
    form().focusOn(*this);
    setValue(v);
  });
}

Image::Image(Form& f, std::string name, int index) : Control(f, Kind::Image, std::move(name), index) {}

Line::Line(Form& f, std::string name, int index) : Control(f, Kind::Line, std::move(name), index) {}

TabStrip::TabStrip(Form& f, std::string name, int index) : Control(f, Kind::TabStrip, std::move(name), index) {}

void TabStrip::userSelect(int tab) {
  form().app().userAction([&] {
    form().focusOn(*this);
    choose(tab);
  });
}

void TabStrip::choose(int tab) {
  if (tab < 1 || tab > static_cast<int>(tabs_.size()) || tab == selected_) return;
  selected_ = tab;
  changed();
  fire(Click);
}

TabbedDialog::TabbedDialog(Form& f, std::string name, int index)
    : Control(f, Kind::TabbedDialog, std::move(name), index) {}

void TabbedDialog::userSelect(int tab) {
  form().app().userAction([&] {
    form().focusOn(*this);
    choose(tab);
  });
}

void TabbedDialog::choose(int tab) {
  if (tab < 0 || tab >= static_cast<int>(tabs_.size()) || tab == tab_) return;
  tab_ = tab;
  changed();
  fire(Click);
}

}  // namespace kestrova
