// Catches the focus going where the tab order and the clicks do not send it,
// staying where it can no longer be, and a key reaching the wrong control.
//
// The keyboard focus of a window: the opening focus, the tab order, which
// controls take the focus, where it goes when its control can no longer have
// it, and the keys delivered to the focused control.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/app.h"
#include "runner/headless_host.h"

namespace kestrova {
namespace {

// Tab order: TabStrip1 (0), Command1 (1), Text1 and Option1 (2, in creation
// order), List1 (3), HScroll1 (4), Text2 (5); Check1 is no tab stop.
class Tabs : public Form {
 public:
  // Default member initialisers run before the constructor body, so the controls declared below
  // already exist when the handlers are attached to them here.
  explicit Tabs(App& app) : Form(app, "Tabs") {
    design().caption("Tabs").clientSize(6000, 4000);
    Command1.Click = [this] {
      ++pressed;
      // The button is disabled while it holds the focus and its own handler is still running, so
      // the focus has to leave it as a result of the click.
      if (disableOnClick) Command1.setEnabled(false);
    };
    Check1.Click = [this] { ++checked; };
    Text1.KeyPress = [this](int key) { keys.push_back(key); };
  }

  Label& Label1 = label("Label1").at(100, 100, 1000, 255).caption("Label");
  Frame& Frame1 = frame("Frame1").at(100, 400, 2000, 1500).caption("Group");
  // Text1 and Option1 share index 2 and Text1 is declared first. Swapping the two declarations
  // would swap them in the tab order and change what three tabs from the start reach.
  TextBox& Text1 = textBox("Text1").in(Frame1).at(100, 200, 1000, 285).tabIndex(2);
  CommandButton& Command1 = button("Command1").at(2200, 100, 1000, 375).caption("Go").tabIndex(1);
  OptionButton& Option1 = option("Option1").in(Frame1).at(100, 600, 1000, 255).caption("One").tabIndex(2);
  // Check1 is given no tab index, yet it still has a place in the order: the cases expect Tab to
  // go from it to Text2 and Shift+Tab to HScroll1.
  CheckBox& Check1 = checkBox("Check1").at(2200, 600, 1000, 255).caption("Check").noTabStop();
  ListBox& List1 = listBox("List1").at(2200, 1000, 1000, 800).tabIndex(3);
  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(3400, 100, 2000, 1000).tabs({"A", "B"}).tabIndex(0);
  HScrollBar& HScroll1 = hScrollBar("HScroll1").at(3400, 1200, 2000, 255).tabIndex(4);
  TextBox& Text2 = textBox("Text2").at(3400, 1600, 1000, 285).tabIndex(5);

  bool disableOnClick = false;
  int pressed = 0;
  int checked = 0;
  std::vector<int> keys;
};

// One row of the table: the window is prepared, the actions run in order, and only the focus at
// the end is compared. The stream operator makes a failure print the row's description.
struct FocusCase {
  const char* what;
  // Null when the window opens as designed; the test checks for that before calling it.
  std::function<void(Tabs&)> before;  // design changes before the window opens
  std::vector<std::string> actions;   // tab, shift+tab, click:NAME, hide:NAME, show
  const char* focused;                // "" for none
  friend std::ostream& operator<<(std::ostream& o, const FocusCase& c) { return o << c.what; }
};

// clang-format off
const std::vector<FocusCase> kFocusCases = {
    {"opens on the first in tab order", nullptr, {}, "TabStrip1"},
    {"tab goes by tab index, ties in creation order", nullptr, {"tab", "tab", "tab"}, "Option1"},
    {"tab wraps past the last", nullptr, {"tab", "tab", "tab", "tab", "tab", "tab", "tab"}, "TabStrip1"},
    {"shift+tab from the first wraps to the last", nullptr, {"shift+tab"}, "Text2"},
    {"shift+tab goes back", nullptr, {"tab", "tab", "shift+tab"}, "Command1"},
    {"no tab stop: a click still focuses it", nullptr, {"click:Check1"}, "Check1"},
    {"no tab stop: tab goes on from its place in the order", nullptr, {"click:Check1", "tab"}, "Text2"},
    {"no tab stop: shift+tab goes back from its place", nullptr, {"click:Check1", "shift+tab"}, "HScroll1"},
    {"no tab stop: tab never lands on it", nullptr, {"tab", "tab", "tab", "tab", "tab", "tab"}, "Text2"},
    {"a click on a label moves no focus", nullptr, {"tab", "click:Label1"}, "Command1"},
    {"a click on a field focuses it", nullptr, {"click:Text2"}, "Text2"},
    {"a click on a button focuses it before its handler", nullptr, {"click:Command1", "tab"}, "Text1"},
    {"a hidden control is skipped", [](Tabs& t) { t.List1.setVisible(false); }, {"tab", "tab", "tab", "tab"},
     "HScroll1"},
    {"the controls of a disabled frame are skipped", [](Tabs& t) { t.Frame1.setEnabled(false); }, {"tab", "tab"},
     "List1"},
    {"the opening focus skips a disabled control", [](Tabs& t) { t.TabStrip1.setEnabled(false); }, {}, "Command1"},
    {"a focused button its handler disables hands the focus on", [](Tabs& t) { t.disableOnClick = true; },
     {"click:Command1"}, "Text1"},
    {"a focused control hidden in code hands the focus on, wrapping", nullptr, {"shift+tab", "hide:Text2"},
     "TabStrip1"},
    {"with nothing to take the focus, none has it",
     [](Tabs& t) {
       // With every control disabled there is no candidate at all, so the search for the next one
       // has to end rather than go round for ever.
       for (auto& c : t.controls()) c->setEnabled(false);
     },
     {"tab"}, ""},
    {"shown again, the window keeps its focus", nullptr, {"tab", "show"}, "Command1"},
};
// clang-format on

class Focus : public ::testing::TestWithParam<FocusCase> {
 protected:
  // The host is declared before the app because members are built in declaration order and the app
  // is constructed from it.
  scenario::HeadlessHost host;
  App app{host};
};

// Seven tabs from TabStrip1 pass Command1, Text1, Option1, List1, HScroll1 and Text2 and come back
// to TabStrip1. With List1 hidden, the fourth tab lands on HScroll1 instead.
TEST_P(Focus, GoesWhereTheTabOrderAndTheClicksSay) {
  const FocusCase& c = GetParam();
  // Loading gives the window without showing it, so the row's changes are in place before the
  // opening focus is chosen. The show below then opens this same instance.
  Tabs& t = app.load<Tabs>();
  if (c.before) c.before(t);
  app.userAction([&] { app.show<Tabs>(); });
  for (const std::string& a : c.actions) {
    if (a == "tab" || a == "shift+tab") {
      // Tab counts as handled even when no control can take the focus, as in the row with
      // everything disabled.
      EXPECT_TRUE(t.userKey(keys::kTab, a == "shift+tab"));
    } else if (a == "show") {
      app.userAction([&] { app.show<Tabs>(); });
    } else if (a.rfind("click:", 0) == 0) {
      t.findControl(a.substr(6))->userClick();
    } else if (a.rfind("hide:", 0) == 0) {
      // Hiding stands for a change made by program code, so it runs inside a user action, while
      // clicks and keys are delivered directly.
      app.userAction([&] { t.findControl(a.substr(5))->setVisible(false); });
    }
  }
  // Null when no control has the focus, which the table writes as an empty name.
  const Control* f = t.focused();
  EXPECT_EQ(f ? f->fullName() : "", c.focused);
  // The condition groups as (empty or not a Command1 click) ? 0 : 1. Only the first action is
  // looked at, so a row that clicks Command1 must do so first and once.
  EXPECT_EQ(t.pressed, c.actions.empty() || c.actions[0] != "click:Command1" ? 0 : 1) << "Tab runs no handler";
}

INSTANTIATE_TEST_SUITE_P(Rules, Focus, ::testing::ValuesIn(kFocusCases));

class FocusedKeys : public ::testing::Test {
 protected:
  Tabs& open() {
    app.userAction([&] { app.show<Tabs>(); });
    return app.load<Tabs>();
  }
  scenario::HeadlessHost host;
  App app{host};
};

// One Tab goes from TabStrip1 to Command1, where Enter and Space press it once each. The next Tab
// reaches Text1, where Enter presses nothing.
TEST_F(FocusedKeys, EnterAndSpacePressAFocusedButtonOnly) {
  Tabs& t = open();
  t.userKey(keys::kTab);
  EXPECT_TRUE(t.userKey(keys::kEnter));
  EXPECT_TRUE(t.userKey(keys::kSpace));
  EXPECT_EQ(t.pressed, 2);
  t.userKey(keys::kTab);
  EXPECT_TRUE(t.userKey(keys::kEnter)) << "Enter in a field is used up";
  EXPECT_EQ(t.pressed, 2) << "and presses no button that is not the default";
  // Text1 saw just the last Enter: neither the tabs nor the keys meant for the button reached its
  // KeyPress.
  EXPECT_EQ(t.keys, (std::vector<int>{13}));
}

// The two-argument userKey moves the focus to the given control before delivering the key, so no
// tabs are needed to get there.
TEST_F(FocusedKeys, SpaceClicksAFocusedOptionAndKeyFocusesItsControlFirst) {
  Tabs& t = open();
  EXPECT_TRUE(t.userKey(t.Option1, keys::kSpace));
  EXPECT_EQ(t.focused(), &t.Option1);
  EXPECT_TRUE(t.Option1.value());
  // A control out of the tab order is focused as a click focuses it.
  t.userKey(t.Check1, keys::kSpace);
  EXPECT_EQ(t.checked, 1);
  EXPECT_EQ(t.focused(), &t.Check1);
  // List1 holds no items in this window, so what is checked is that the character is taken and the
  // focus moves.
  EXPECT_TRUE(t.userKey(t.List1, 'a')) << "a character chooses a list's item by its first letter";
  EXPECT_EQ(t.focused(), &t.List1);
}

TEST_F(FocusedKeys, AFieldTakesTheCharacterAtItsCaretOverItsSelection) {
  Tabs& t = open();
  TextBox& f = t.Text1;
  app.userAction([&] { f.setText("12345"); });
  EXPECT_EQ(f.selStart(), 5u) << "setting the text leaves the caret at its end";
  t.userFocus(f);
  // The selection covers "23", so 'x' replaces both characters and the caret ends after it, at 2.
  f.setSelection(1, 2);
  EXPECT_TRUE(t.userKey('x'));
  EXPECT_EQ(f.text(), "1x45");
  EXPECT_EQ(f.selStart(), 2u);
  EXPECT_EQ(f.selLength(), 0u);
  t.userKey('y');
  EXPECT_EQ(f.text(), "1xy45");
  // The caret stands at 3 in "1xy45", so the two backspaces remove 'y' and then 'x'.
  t.userKey(keys::kBackspace);
  t.userKey(keys::kBackspace);
  EXPECT_EQ(f.text(), "145");
  // Nine characters from position 1 are cut down to the two that exist, "45", and one backspace
  // removes both.
  f.setSelection(1, 9);  // kept within the text
  t.userKey(keys::kBackspace);
  EXPECT_EQ(f.text(), "1");
  EXPECT_FALSE(t.userKey(3)) << "a control key enters nothing and stays the field's own";
  EXPECT_EQ(f.text(), "1");
  // KeyPress saw all six keys, including the backspaces and the control key that changed no text.
  EXPECT_EQ(t.keys, (std::vector<int>{'x', 'y', 8, 8, 8, 3}));
}

}  // namespace
}  // namespace kestrova
