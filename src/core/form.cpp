/*
 * Finds a window's controls and menu items, places it on the screen and turns the user's keys,
 * clicks and menu choices into focus moves and control actions. A key enters through userKey and
 * goes to keyTo, which offers it in turn to the open menu, access keys, tab switching, the focused
 * control and last the default or cancel button. These paths share focus_ and openMenu_, plain
 * pointers into the lists of controls and menu items that the form owns. User steps that change
 * the form's own state run inside App::userAction, and a menu item's handler runs nested in one.
 */
#include "core/form.h"

#include <algorithm>

#include "core/app.h"

namespace kestrova {
namespace {

using keys::isCharacter;

// A character of the program's set in upper case, so that access keys and
// first letters match whatever case the user types.
int upperCase(int c) {
  // In Windows-1252 the accented small letters from 0xE0 lie 32 above their capitals, so 0xE9
  // gives 0xC9. 0xF7 is the division sign, and 0xFF is left out because its capital is not 32
  // below it.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  return c;
}

// The lines of a multi-line field: where the line that holds `at` starts,
// and where it ends (before its line break).
std::size_t lineStart(const Text& t, std::size_t at) {
  while (at > 0 && t[at - 1] != '\r' && t[at - 1] != '\n') --at;
  return at;
}

std::size_t lineEnd(const Text& t, std::size_t at) {
  while (at < t.size() && t[at] != '\r' && t[at] != '\n') ++at;
  return at;
}

// How far the caret moves over the character after `at` or before it: a
// CR LF is passed over as one.
std::size_t stepAfter(const Text& t, std::size_t at) { return t.compare(at, 2, "\r\n") == 0 ? 2 : 1; }

// The test for at least 2 comes first because `at` is unsigned and at - 2 would wrap round. At 0
// the answer is still 1, so callers check that something lies before `at`.
std::size_t stepBefore(const Text& t, std::size_t at) { return at >= 2 && t.compare(at - 2, 2, "\r\n") == 0 ? 2 : 1; }

}  // namespace

// The form keeps a reference to the App, so the App must outlive it.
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

// The first button marked as default counts, even when it is hidden or disabled; keyTo checks that
// before it clicks.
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

// Each item is allocated on its own, so the returned reference, the parent pointers and openMenu_
// stay valid while menus_ grows.
MenuItem& Form::menu(std::string name, const Text& caption, MenuItem* parent) {
  auto m = std::make_unique<MenuItem>();
  m->name = std::move(name);
  m->caption = caption;
  m->parent = parent;
  menus_.push_back(std::move(m));
  return *menus_.back();
}

// Works with the outer size, frame included. On a screen 12000 high, a window 4000 high gets top
// 2000 at QuarterHeight and 4000 at ScreenCentre.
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

// focus_ may still point to a control that has since been hidden or disabled. It then counts as no
// focus here but is not cleared, so that settleFocus can go on from its place.
Control* Form::focused() const { return focus_ && canFocus(*focus_) ? focus_ : nullptr; }

// Hidden and disabled controls stay in the list, so callers test canFocus themselves. The stable
// sort keeps controls with equal tab indexes in the order of controls_.
std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  for (auto& c : controls_) {
    if (focusKind(c->kind()) && c->tabStop()) order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
  return order;
}

// Works once per form: shown_ is set even when no control can take the focus, and later calls
// leave the focus alone.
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

// A click on something that takes no focus goes to the nearest container that does, such as the
// tabbed dialog around a label. When none does, the focus stays where it was.
void Form::focusOnClick(Control& c) {
  for (Control* at = &c; at; at = at->container()) {
    if (canFocus(*at)) {
      focus_ = at;
      return;
    }
  }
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
    // With two tab stops before the control, forward starts from 1 and tries 2 first, while
    // backward starts from 2 and tries 1 first.
    at = backward ? before : before - 1;
  } else if (at < 0) {
    // With no focus, forward starts at the first and backward at the last.
    at = backward ? 0 : n - 1;
  }
  for (int step = 1; step <= n; ++step) {
    // The remainder of a negative number is negative in C++, hence the added n: from 0 backward
    // with n = 4, -1 becomes 3. The n steps try each stop once, the starting one last.
    const int i = ((backward ? at - step : at + step) % n + n) % n;
    Control* c = order[static_cast<std::size_t>(i)];
    if (canFocus(*c)) {
      focus_ = c;
      return;
    }
  }
}

// Moves the focus on when its control can no longer hold it. focusNext leaves focus_ untouched
// when it finds no usable stop, which is how the last line knows to clear it.
void Form::settleFocus() {
  if (!focus_ || canFocus(*focus_)) return;
  Control* lost = focus_;
  focusNext(false);
  if (focus_ == lost) focus_ = nullptr;
}

void Form::userFocus(Control& c) {
  app_.userAction([&] { focusOn(c); });
}

bool Form::userKey(const Keystroke& k) { return keyTo(focused(), k); }

bool Form::userKey(Control& c, const Keystroke& k) {
  userFocus(c);
  // A control that takes no focus still gets the key its user aimed at it.
  return keyTo(canFocus(c) ? focused() : &c, k);
}

// Returns true when the key is dealt with here, even if nothing came of it, as with an Alt key
// that matches no caption. The order of the tests is the precedence: an open menu takes every key,
// Tab included.
bool Form::keyTo(Control* target, const Keystroke& k) {
  using namespace keys;
  if (openMenu_) {
    pressMenuKey(k);
    return true;
  }
  if (k.alt) {
    if (isCharacter(k.key)) pressAccessKey(k.key);
    return true;
  }
  if (k.ctrl) return ctrlKey(k.key, k.shift);
  if (k.key == kTab) {
    app_.userAction([&] { focusNext(k.shift); });
    return true;
  }
  // Codes above 255 lie outside the single-byte character set and stand for keys such as the
  // arrows. With Shift held they are not handled here.
  if (k.key > 255) return !k.shift && target && navigate(*target, k.key);
  bool typed = false;
  // A text box gets the key but still answers false, so Enter and Esc typed in a field go on to
  // the default or cancel button. A focused command button takes Enter itself and ends here.
  if (target && controlKey(*target, k.key, typed)) return true;
  if (k.key != kEnter && k.key != kEsc) return typed;
  // Handing the key to the target may have closed the form, so no button is pressed after that.
  if (!isOpen()) return true;
  CommandButton* b = k.key == kEnter ? defaultButton() : cancelButton();
  if (b && b->shownAndUsable()) b->userClick();
  return true;
}

bool Form::ctrlKey(int key, bool shift) {
  using namespace keys;
  if (key != kTab && key != kPageDown && key != kPageUp) return false;
  // Ctrl+Tab and Ctrl+PageDown go forward, Ctrl+Shift+Tab and Ctrl+PageUp back.
  app_.userAction([&] { turnTab(key == kPageDown || (key == kTab && !shift)); });
  return true;
}

bool Form::controlKey(Control& target, int keyAscii, bool& typed) {
  using namespace keys;
  switch (target.kind()) {
    case Kind::CommandButton:
      if (keyAscii != kEnter && keyAscii != kSpace) return false;
      target.userClick();
      return true;
    case Kind::TextBox: typed = static_cast<TextBox&>(target).userType(keyAscii); return false;
    case Kind::OptionButton:
    case Kind::CheckBox:
      if (keyAscii != kSpace) return false;
      target.userClick();
      return true;
    case Kind::ListBox:
      if (!isCharacter(keyAscii)) return false;
      chooseByFirstLetter(static_cast<ListBox&>(target), keyAscii);
      return true;
    default: return false;
  }
}

bool Form::navigate(Control& c, int key) {
  using namespace keys;
  // Paging is left to the desktop's own controls.
  if (key == kPageUp || key == kPageDown) return false;
  const bool back = key == kLeft || key == kUp;
  const bool on = key == kRight || key == kDown;
  switch (c.kind()) {
    // The caret is moved, yet the key is reported as not handled, unlike for the other kinds
    // below.
    case Kind::TextBox: moveCaret(static_cast<TextBox&>(c), key); return false;
    case Kind::ListBox: {
      auto& list = static_cast<ListBox&>(c);
      const int n = list.listCount(), at = list.listIndex();
      if (n == 0 || key == kLeft || key == kRight) return true;
      // With nothing chosen, Up and Down both go to the first item. The clamp holds the choice at
      // the ends: Down on item 4 of 5 gives 5, which becomes 4 again.
      int to = key == kHome ? 0 : key == kEnd ? n - 1 : at < 0 ? 0 : at + (back ? -1 : 1);
      list.userSelect(std::clamp(to, 0, n - 1));
      return true;
    }
    case Kind::HScrollBar: {
      auto& bar = static_cast<HScrollBar&>(c);
      const int to = key == kHome  ? bar.min()
                     : key == kEnd ? bar.max()
                                   : bar.value() + (back ? -1 : 1) * bar.smallChange();
      bar.userScroll(to);
      return true;
    }
    case Kind::TabStrip:
      if (key == kLeft || key == kRight) {
        auto& strip = static_cast<TabStrip&>(c);
        strip.userSelect(strip.selectedItem() + (back ? -1 : 1));
      }
      return true;
    case Kind::TabbedDialog:
      if (key == kLeft || key == kRight) {
        auto& tabs = static_cast<TabbedDialog&>(c);
        tabs.userSelect(tabs.tab() + (back ? -1 : 1));
      }
      return true;
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      // Arrows walk through the tab order as Tab does. Home and End do nothing but still count as
      // handled.
      if (back || on) app_.userAction([&] { focusNext(back); });
      return true;
    default: return false;
  }
}

void Form::moveCaret(TextBox& field, int key) {
  using namespace keys;
  const Text& t = field.text();
  const std::size_t start = field.selStart(), length = field.selLength();
  // Moves start from the end of the selection; only Left with text selected goes to its start.
  std::size_t at = start + length;
  if (length > 0 && (key == kLeft || key == kRight)) {
    // To the start or the end of the selection.
    at = key == kLeft ? start : start + length;
  } else if (key == kLeft && at > 0) {
    at -= stepBefore(t, at);
  } else if (key == kRight && at < t.size()) {
    at += stepAfter(t, at);
  } else if (key == kHome) {
    at = field.multiLine() ? lineStart(t, at) : 0;
  } else if (key == kEnd) {
    at = field.multiLine() ? lineEnd(t, at) : t.size();
  } else if (field.multiLine() && (key == kUp || key == kDown)) {
    // To the same column of the line above or below, or its end.
    const std::size_t from = lineStart(t, at), column = at - from;
    std::size_t line = 0;
    if (key == kUp) {
      if (from == 0) return;
      // Stepping back over the line break gives the end of the line above. In "abcd", CR LF, "xy"
      // with the caret at 8, the line starts at 6 and the column is 2; Up goes by way of 4 to line
      // start 0, and the caret lands at 2.
      line = lineStart(t, from - stepBefore(t, from));
    } else {
      const std::size_t end = lineEnd(t, at);
      if (end == t.size()) return;
      line = end + stepAfter(t, end);
    }
    // A shorter line stops the caret at its end: Down from column 3 of "abcd" to "xy" lands after
    // the y.
    at = line + std::min(column, lineEnd(t, line) - line);
  } else {
    return;
  }
  app_.userAction([&] { field.setSelection(at, 0); });
}

void Form::turnTab(bool forward) {
  for (auto& c : controls_) {
    if (!c->shownAndUsable()) continue;
    if (c->kind() == Kind::TabStrip) {
      auto& strip = static_cast<TabStrip&>(*c);
      const int n = static_cast<int>(strip.tabs().size());
      // Items of a tab strip count from 1, so the sum is done from 0 and shifted back: item 1 of 4
      // backward gives (0 + 3) % 4 + 1 = 4. Pages of a tabbed dialog, below, count from 0.
      if (n > 1) strip.choose((strip.selectedItem() - 1 + (forward ? 1 : n - 1)) % n + 1);
      return;
    }
    if (c->kind() == Kind::TabbedDialog) {
      auto& tabs = static_cast<TabbedDialog&>(*c);
      const int n = static_cast<int>(tabs.tabs().size());
      if (n > 1) tabs.choose((tabs.tab() + (forward ? 1 : n - 1)) % n);
      return;
    }
  }
}

void Form::chooseByFirstLetter(ListBox& list, int key) {
  // The next item after the chosen one that starts with the character,
  // upper and lower case alike, from the top again after the last.
  const int n = list.listCount(), wanted = upperCase(key);
  for (int step = 1; step <= n; ++step) {
    // With item 3 of 5 chosen, the order is 4, 0, 1, 2, 3, so a sole match is found again. An
    // empty list never reaches the division, as the loop does not run.
    const int i = ((list.listIndex() < 0 ? -1 : list.listIndex()) + step) % n;
    const Text& item = list.list(i);
    // Without the cast, a byte above 0x7F could be negative where char is signed and would match
    // no key.
    if (!item.empty() && upperCase(static_cast<unsigned char>(item[0])) == wanted) {
      list.userSelect(i);
      return;
    }
  }
}

// Returns the upper-case character after the first single ampersand, or 0 when there is none. A
// doubled ampersand is skipped as a pair, so "A && &B" gives B, and one at the very end is
// ignored.
int Form::accessKey(const Text& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return upperCase(static_cast<unsigned char>(caption[i + 1]));
    ++i;
  }
  return 0;
}

bool Form::hasItems(const MenuItem& item) const {
  for (auto& m : menus_) {
    if (m->parent == &item) return true;
  }
  return false;
}

// Controls come before menus, and the first usable match wins. A matching caption on a kind not
// listed is passed over and the search goes on.
void Form::pressAccessKey(int key) {
  const int wanted = upperCase(key);
  for (auto& c : controls_) {
    if (!c->shownAndUsable() || accessKey(c->caption()) != wanted) continue;
    switch (c->kind()) {
      case Kind::CommandButton:
      case Kind::OptionButton:
      case Kind::CheckBox: c->userClick(); return;
      case Kind::Label:
      case Kind::Frame:
        app_.userAction([&] {
          // The focus goes on from the caption's place in the tab order.
          Control* had = focus_;
          // A label or frame is no tab stop, so focusNext places it by its tab index and goes to
          // the next usable stop after it. If there is none, focus_ still points to the caption
          // and the earlier focus is put back.
          focus_ = c.get();
          focusNext(false);
          if (focus_ == c.get()) focus_ = had;
        });
        return;
      default: break;
    }
  }
  for (auto& m : menus_) {
    if (m->parent || !m->visible || !m->enabled || accessKey(m->caption) != wanted) continue;
    if (hasItems(*m)) {
      userOpenMenu(m.get());
    } else {
      userMenu(*m);
    }
    return;
  }
}

void Form::pressMenuKey(const Keystroke& k) {
  MenuItem* open = openMenu_;
  // Alt with a character closes the menu and then acts as an access key on the whole form.
  if (k.key == keys::kEsc || k.alt) {
    userOpenMenu(nullptr);
    if (k.alt && isCharacter(k.key)) pressAccessKey(k.key);
    return;
  }
  // Other keys, such as arrows, leave the menu open and do nothing.
  if (!isCharacter(k.key)) return;
  for (auto& m : menus_) {
    // Only items directly under the open menu answer; one with items of its own becomes the open
    // menu in turn.
    if (m->parent != open || !m->visible || !m->enabled || accessKey(m->caption) != upperCase(k.key)) continue;
    if (hasItems(*m)) {
      userOpenMenu(m.get());
    } else {
      // The menu closes before its item's handler runs.
      userOpenMenu(nullptr);
      if (isOpen()) userMenu(*m);
    }
    return;
  }
}

// nullptr closes the menu. While openMenu_ is set, keyTo sends every key to pressMenuKey.
void Form::userOpenMenu(MenuItem* item) {
  app_.userAction([&] { openMenu_ = item; });
}

}  // namespace kestrova
