// Catches a window model that does other than a user's actions on it say, with no desktop in the way.
// The headless driver: each action is the core's own user action on the
// window model, and every check reads the model.
#include "runner/driver.h"
#include "runner/headless_host.h"
#include "shell/main_window.h"

namespace kestrova::scenario {
namespace {

class HeadlessDriver : public Driver {
 public:
  HeadlessDriver() : app_(host_) {
    host_.modalLoop = [this](Form& form) {
      if (modalLoop) modalLoop(form);
    };
  }

  App& app() override { return app_; }
  StandIns& stand() override { return host_; }
  void start() override { startProgram(app_); }

  void menu(Form& form, MenuItem& item) override { form.userMenu(item); }
  void selectAll(TextBox& field) override { field.form().userFocus(field); }
  void typeKey(TextBox& field, unsigned char c, bool first) override { field.userType(c, first); }
  void deleteAll(TextBox& field) override { field.userEdit(""); }
  void key(Control& c, const Keystroke& k) override { c.form().userKey(c, k); }
  void press(Form& form, const Keystroke& k) override { form.userKey(k); }
  void move(Form& form, double left, double top) override { form.userMove(left, top); }
  void minimize(Form& form) override { form.userMinimize(); }
  void click(Control& c) override { c.userClick(); }
  void select(ListBox& list, int index) override { list.userSelect(index); }
  void scroll(HScrollBar& bar, int value) override { bar.userScroll(value); }
  void tab(Control& tabs, int k) override {
    if (tabs.kind() == Kind::TabStrip) {
      static_cast<TabStrip&>(tabs).userSelect(k);
    } else {
      static_cast<TabbedDialog&>(tabs).userSelect(k - 1);
    }
  }
  void close(Form& form) override {
    if (CommandButton* ok = form.okBoxButton()) {
      ok->userClick();
    } else {
      form.userClose();
    }
  }
  Text clipboard() override { return host_.clipboard; }

 private:
  HeadlessHost host_;
  App app_;
};

}  // namespace

std::unique_ptr<Driver> headlessDriver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace kestrova::scenario
