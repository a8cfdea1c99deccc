#include "core/form.h"

#include <algorithm>

#include "core/app.h"

namespace kestrova {

Form::Form(App& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

double Form::outerWidth() const { return width_ + app_.host().frameSize(*this).width; }

double Form::outerHeight() const { return height_ + app_.host().frameSize(*this).height; }

Control* Form::findControl(std::string_view name, int index) const {
  for (auto& c : controls_) {
    if (c->name() == name && c->index() == index) return c.get();
  }
  return nullptr;
}

MenuItem* Form::findMenu(std::string_view name) const {
  for (auto& m : menus_) {
    if (m->name == name) return m.get();
  }
  return nullptr;
}

CommandButton* Form::defaultButton() const {
  for (auto& c : controls_) {
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton&>(*c).isDefault()) {
      return static_cast<CommandButton*>(c.get());
    }
  }
  return nullptr;
}

CommandButton* Form::cancelButton() const {
  for (auto& c : controls_) {
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton&>(*c).isCancel()) {
      return static_cast<CommandButton*>(c.get());
    }
  }
  return nullptr;
}

MenuItem& Form::menu(std::string name, const Text& caption, MenuItem* parent) {
  auto m = std::make_unique<MenuItem>();
  m->name = std::move(name);
  m->caption = caption;
  m->parent = parent;
  menus_.push_back(std::move(m));
  return *menus_.back();
}

void Form::place(Placement p) {
  Size screen = app_.host().screenSize();
  left_ = (screen.width - outerWidth()) / 2;
  switch (p) {
    case Placement::TopCentre: top_ = 10; break;
    case Placement::QuarterHeight: top_ = (screen.height - outerHeight()) / 4; break;
    case Placement::ScreenCentre: top_ = (screen.height - outerHeight()) / 2; break;
  }
}

void Form::close() { app_.unload(*this); }

void Form::userMenu(MenuItem& item) {
  app_.userAction([&] {
    if (item.Click) app_.nested(item.Click);
  });
}

void Form::userClose() {
  app_.userAction([&] { close(); });
}

void Form::userMove(double left, double top) {
  app_.userAction([&] { move(left, top); });
}

void Form::userMinimize() {
  app_.userAction([&] { minimized_ = true; });
}

void Form::userRestore() {
  app_.userAction([&] { minimized_ = false; });
}

bool Form::focusKind(Kind k) {
  switch (k) {
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::ListBox:
    case Kind::HScrollBar:
    case Kind::TabStrip:
    case Kind::TabbedDialog: return true;
    default: return false;
  }
}

bool Form::canFocus(const Control& c) const { return &c.form() == this && focusKind(c.kind()) && c.shownAndUsable(); }

Control* Form::focused() const { return focus_ && canFocus(*focus_) ? focus_ : nullptr; }

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  for (auto& c : controls_) {
    if (focusKind(c->kind()) && c->tabStop()) order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
  return order;
}

void Form::takeOpeningFocus() {
  if (shown_) return;
  shown_ = true;
  for (Control* c : tabOrder()) {
    if (canFocus(*c)) {
      focus_ = c;
      return;
    }
  }
}

void Form::focusOn(Control& c) {
  if (canFocus(c)) focus_ = &c;
}

void Form::focusNext(bool backward) {
  const std::vector<Control*> order = tabOrder();
  const int n = static_cast<int>(order.size());
  if (n == 0) return;
  int at = -1;
  for (int i = 0; i < n; ++i) {
    if (order[static_cast<std::size_t>(i)] == focus_) at = i;
  }
  if (at < 0 && focus_) {
    // A control out of the tab order, focused by a click: Tab goes on from
    // its place among the tab stops.
    auto position = [this](const Control* c) {
      for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].get() == c) return i;
      }
      return controls_.size();
    };
    int before = 0;
    for (const Control* c : order) {
      if (c->tabIndex() < focus_->tabIndex() ||
          (c->tabIndex() == focus_->tabIndex() && position(c) < position(focus_))) {
        ++before;
      }
    }
    at = backward ? before : before - 1;
  } else if (at < 0) {
    // With no focus, forward starts at the first and backward at the last.
    at = backward ? 0 : n - 1;
  }
  for (int step = 1; step <= n; ++step) {
    const int i = ((backward ? at - step : at + step) % n + n) % n;
    Control* c = order[static_cast<std::size_t>(i)];
    if (canFocus(*c)) {
      focus_ = c;
      return;
    }
  }
}

void Form::settleFocus() {
  if (!focus_ || canFocus(*focus_)) return;
  Control* lost = focus_;
  focusNext(false);
  if (focus_ == lost) focus_ = nullptr;
}

void Form::userFocus(Control& c) {
  app_.userAction([&] { focusOn(c); });
}

bool Form::userKey(int keyAscii, bool shift) { return keyTo(focused(), keyAscii, shift); }

bool Form::userKey(Control& c, int keyAscii, bool shift) {
  userFocus(c);
  // A control that takes no focus still gets the key its user aimed at it.
  return keyTo(canFocus(c) ? focused() : &c, keyAscii, shift);
}

bool Form::keyTo(Control* target, int keyAscii, bool shift) {
  using namespace keys;
  if (keyAscii == kTab) {
    app_.userAction([&] { focusNext(shift); });
    return true;
  }
  bool taken = false;
  if (target) {
    switch (target->kind()) {
      case Kind::CommandButton:
        if (keyAscii == kEnter || keyAscii == kSpace) {
          target->userClick();
          return true;
        }
        break;
      case Kind::TextBox: taken = static_cast<TextBox&>(*target).userType(keyAscii); break;
      case Kind::OptionButton:
      case Kind::CheckBox:
        if (keyAscii == kSpace) {
          target->userClick();
          return true;
        }
        break;
      default: break;
    }
  }
  if (keyAscii != kEnter && keyAscii != kEsc) return taken;
  if (!isOpen()) return true;
  CommandButton* b = keyAscii == kEnter ? defaultButton() : cancelButton();
  if (b && b->shownAndUsable()) b->userClick();
  return true;
}

}  // namespace kestrova
