/*
 * Finds a window's controls and menu items, positions the window and passes user input on. Menu
 * clicks and closing run inside the App's userAction, while a key goes to the focused control
 * first and then, for Enter or Esc, to the default or cancel button. Lookups scan in creation
 * order, so the first match wins, and give nullptr when nothing matches.
 */
#include "core/form.h"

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
  // Items are held by pointer, so the returned reference and the parent pointers stay valid as
  // menus_ grows.
  menus_.push_back(std::move(m));
  return *menus_.back();
}

void Form::place(Placement p) {
  Size screen = app_.host().screenSize();
  // Uses the outer size, so the client size must be set before placing. With a screen height of
  // 11520 and an outer height of 3600, QuarterHeight gives 1980 and ScreenCentre 3960.
  left_ = (screen.width - outerWidth()) / 2;
  switch (p) {
    case Placement::TopCentre:
      top_ = 10;
      break;
    case Placement::QuarterHeight:
      top_ = (screen.height - outerHeight()) / 4;
      break;
    case Placement::ScreenCentre:
      top_ = (screen.height - outerHeight()) / 2;
      break;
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

void Form::userKey(Control& focus, int keyAscii) {
  const bool onButton = focus.kind() == Kind::CommandButton;
  if (onButton && (keyAscii == 13 || keyAscii == 32)) {
    focus.userClick();
    // Stops here so that Enter on a focused button does not press the default button as well.
    return;
  }
  if (focus.kind() == Kind::TextBox) {
    static_cast<TextBox&>(focus).userType(keyAscii);
  } else if (keyAscii == 32 && (focus.kind() == Kind::OptionButton || focus.kind() == Kind::CheckBox)) {
    focus.userClick();
  }
  // The key may have led a handler to close the window; its default and cancel buttons must then
  // stay unpressed.
  if (!isOpen()) return;
  CommandButton* b = keyAscii == 13 ? defaultButton() : keyAscii == 27 ? cancelButton() : nullptr;
  if (b && b->shownAndUsable()) b->userClick();
}

}  // namespace kestrova
