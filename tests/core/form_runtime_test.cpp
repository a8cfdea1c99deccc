// Catches a handler that runs when nothing changed, or later than at once and
// nested; a failed step that changes a field; a modal window that lets others act.
//
// The form runtime: code-triggered events, option groups, skip-on-failure
// steps, unguarded handlers, single-instance and modal windows, placement.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app.h"
#include "runner/headless_host.h"

namespace kestrova {
namespace {

// A small window with one of each control the runtime has to get right.
class Probe : public Form {
 public:
  // The handlers write to the log in the order they run, so a test can compare both which events
  // fired and how they nested.
  explicit Probe(App& app) : Form(app, "Probe") {
    design().caption("Probe").clientSize(4000, 3000);
    Text1.Change = [this] { log.push_back("Text1_Change " + Text1.text()); };
    Text2.Change = [this] { log.push_back("Text2_Change"); };
    // The text is logged together with the key to show what the field held when the handler ran.
    Text2.KeyPress = [this](int key) { log.push_back("Text2_KeyPress " + std::to_string(key) + " " + Text2.text()); };
    Option1.Click = [this] { log.push_back("Option1_Click"); };
    Option2.Click = [this] { log.push_back("Option2_Click"); };
    Option3.Click = [this] { log.push_back("Option3_Click"); };
    // The log entry is made before Text1 is set, so the nested Text1_Change appears after this
    // one.
    HScroll1.Change = [this] {
      log.push_back("HScroll1_Change");
      Text1.setText(wholeText(HScroll1.value()));
    };
    List1.Click = [this] { log.push_back("List1_Click " + List1.selectedText()); };
    Check1.Click = [this] { log.push_back("Check1_Click"); };
  }
  // The count belongs to the instance, so it shows whether one window was loaded twice. A window
  // opened anew starts again from 0.
  void Form_Load() override {
    ++loads;
    place(Placement::TopCentre);
  }

  Frame& Frame1 = frame("Frame1").at(100, 100, 2000, 1000).caption("Group");
  // The text given in the design runs no Change handler: the log is still empty after the window
  // has opened.
  TextBox& Text1 = textBox("Text1").at(100, 1200, 1000, 285).text("design");
  TextBox& Text2 = textBox("Text2").at(100, 1600, 1000, 285);
  TextBox& Text3 = textBox("Text3").at(100, 2000, 1000, 285).locked();
  OptionButton& Option1 = option("Option1").in(Frame1).at(100, 200, 900, 255).caption("One").on();
  OptionButton& Option2 = option("Option2").in(Frame1).at(100, 500, 900, 255).caption("Two");
  // Option3 sits on the window itself while the other two are in Frame1, which makes it a group of
  // its own.
  OptionButton& Option3 = option("Option3").at(2200, 100, 900, 255).caption("Three");
  HScrollBar& HScroll1 = hScrollBar("HScroll1").at(2200, 500, 1500, 255).range(0, 2000);
  ListBox& List1 = listBox("List1").at(2200, 900, 1500, 800);
  CheckBox& Check1 = checkBox("Check1").at(2200, 1800, 1500, 255).caption("Check");

  std::vector<std::string> log;
  int loads = 0;
};

// A second window to open beside Probe. It is 20000 wide, more than the 12288 of the screen, which
// the placement test relies on.
class Other : public Form {
 public:
  explicit Other(App& app) : Form(app, "Other") { design().caption("Other").clientSize(20000, 3000); }
  void Form_Load() override { place(Placement::TopCentre); }
};

class Runtime : public ::testing::Test {
 protected:
  // Exceptions inside a user action do not reach the test by themselves, so each test on this
  // fixture ends by checking that no programming error was kept.
  void TearDown() override { EXPECT_EQ(app.programError(), ""); }

  // Returns the open Probe if there is one and a new one after it was closed. A reference from
  // before the close must not be used again.
  Probe& probe() {
    app.userAction([&] { app.show<Probe>(); });
    return app.load<Probe>();
  }

  scenario::HeadlessHost host;
  App app{host};
};

TEST_F(Runtime, SettingAFieldRunsItsChangeHandlerOnlyWhenTheTextDiffers) {
  Probe& p = probe();
  p.Text1.setText("design");
  EXPECT_TRUE(p.log.empty());
  p.Text1.setText("x");
  EXPECT_EQ(p.log, (std::vector<std::string>{"Text1_Change x"}));
}

// Emptying fields empties them in the order given, each change handler
// running before the next field is emptied; an empty field runs nothing.
TEST_F(Runtime, EmptyingFieldsRunsEachChangeHandlerBeforeTheNextIsEmptied) {
  Probe& p = probe();
  // Text2 needs some text or emptying it would run nothing. Setting it logs an entry, which is
  // cleared before the real check.
  p.Text2.setText("b");
  p.log.clear();
  p.Text1.Change = [&] { p.log.push_back("Text1_Change, Text2 '" + p.Text2.text() + "'"); };
  p.Text2.Change = [&] { p.log.push_back("Text2_Change, Text1 '" + p.Text1.text() + "'"); };
  p.Text3.Change = [&] { p.log.push_back("Text3_Change"); };
  // Text3 is already empty and is passed over. Text2 goes next, while Text1 still holds "design",
  // and by the time Text1 is emptied Text2 is blank.
  emptyFields(p.Text3, p.Text2, p.Text1);
  EXPECT_EQ(p.log, (std::vector<std::string>{"Text2_Change, Text1 'design'", "Text1_Change, Text2 ''"}));
  EXPECT_EQ(p.Text1.text(), "");
  EXPECT_EQ(p.Text2.text(), "");
}

TEST_F(Runtime, ScrollBarChangeNestsInTheSettingStepAndStopsAtTheSameValue) {
  Probe& p = probe();
  // The text field's handler has finished by the time setValue returns, so both entries are there
  // at once, outermost first.
  p.HScroll1.setValue(412);
  EXPECT_EQ(p.log, (std::vector<std::string>{"HScroll1_Change", "Text1_Change 412"}));
  p.log.clear();
  p.HScroll1.setValue(412);
  EXPECT_TRUE(p.log.empty());
  // The range is 0 to 2000. Code that sets a value outside it gets a failure and the old value
  // stays, while a user's scroll is cut to the end of the range. Called outside a user action, the
  // failure reaches the test.
  EXPECT_THROW(p.HScroll1.setValue(2001), StepFailure);
  EXPECT_EQ(p.HScroll1.value(), 412);
  p.HScroll1.userScroll(5000);  // the user cannot move it past its end
  EXPECT_EQ(p.HScroll1.value(), 2000);
}

TEST_F(Runtime, OptionGroupsAreTheirContainers) {
  Probe& p = probe();
  p.Option3.setValue(true);
  EXPECT_TRUE(p.Option1.value()) << "an option on the window is not in the frame's group";
  // Option1 is turned off by its neighbour, and the log shows that this runs no Click for it: only
  // the option that goes on reports one.
  p.Option2.userClick();
  EXPECT_FALSE(p.Option1.value());
  EXPECT_TRUE(p.Option2.value());
  EXPECT_EQ(p.log, (std::vector<std::string>{"Option3_Click", "Option2_Click"}));
  p.log.clear();
  p.Option2.userClick();  // already on
  EXPECT_TRUE(p.log.empty());
  p.Option2.setValue(false);  // none on is allowed, and runs nothing
  EXPECT_FALSE(p.Option1.value());
  EXPECT_FALSE(p.Option2.value());
  EXPECT_TRUE(p.log.empty());
}

TEST_F(Runtime, ListSelectionRunsTheClickHandlerOnChange) {
  Probe& p = probe();
  p.List1.addItem("Brass");
  p.List1.addItem("Steel");
  p.List1.setListIndex(1);
  // Choosing the chosen item again runs nothing, so the three selections leave two log entries.
  p.List1.setListIndex(1);
  p.List1.userSelect(0);
  EXPECT_EQ(p.log, (std::vector<std::string>{"List1_Click Steel", "List1_Click Brass"}));
  // Two items make 1 the last valid index.
  EXPECT_THROW(p.List1.setListIndex(2), StepFailure);
  p.List1.clear();
  EXPECT_EQ(p.List1.selectedText(), "");
}

TEST_F(Runtime, KeyHandlerSeesTheTextBeforeTheKey) {
  Probe& p = probe();
  // The second argument types over the whole text. The field is empty, so the logged entry ends in
  // the space that comes before the text.
  p.Text2.userType('1', true);
  p.Text2.userType('2');
  // Enter reaches KeyPress as 13 but causes no Change, since the text stays "12".
  p.Text2.userType(13);
  EXPECT_EQ(p.Text2.text(), "12") << "Enter adds nothing to a single-line field";
  EXPECT_EQ(p.log, (std::vector<std::string>{"Text2_KeyPress 49 ", "Text2_Change", "Text2_KeyPress 50 1",
                                             "Text2_Change", "Text2_KeyPress 13 12"}));
  p.Text2.userType('x', true);
  EXPECT_EQ(p.Text2.text(), "x") << "a key typed over the whole text replaces it";
  p.Text2.userType(8);
  EXPECT_EQ(p.Text2.text(), "");
  p.Text3.userType('z', true);
  EXPECT_EQ(p.Text3.text(), "") << "a locked field takes no character";
  // The lock stops the user, not the program: setText still works, and the edit after it is
  // ignored.
  p.Text3.setText("kept");
  p.Text3.userEdit("");
  EXPECT_EQ(p.Text3.text(), "kept") << "nor can the user delete its text";
}

TEST_F(Runtime, KeyHandlerThatClosesItsWindowEndsTheKey) {
  Probe& p = probe();
  // This list lives in the test and not in the window, so it can still be read after the window
  // has closed.
  std::vector<std::string> ran;
  p.Text2.KeyPress = [&](int) {
    ran.push_back("Text2_KeyPress");
    // The window closes between KeyPress and the point where the character would go in. The typing
    // step has to notice this and must not touch the field afterwards.
    p.close();
  };
  p.Text2.Change = [&] { ran.push_back("Text2_Change"); };
  EXPECT_TRUE(p.Text2.userType('1'));
  EXPECT_EQ(app.find("Probe"), nullptr);
  EXPECT_EQ(ran, std::vector<std::string>{"Text2_KeyPress"}) << "the key enters nothing in a closed window";
}

TEST_F(Runtime, SkipOnFailureStepsKeepTheOldTextAndGoOn) {
  Probe& p = probe();
  p.Text1.setText("5");
  p.Text2.setText("0");
  std::vector<std::string> ran;
  app.userAction([&] {
    // 5 / 0 fails before setText is reached, so Text1 keeps "5", and the step wrapper lets the
    // next line run.
    step([&] { p.Text1.setText(numberText(strict(p.Text1) / strict(p.Text2))); });  // division by zero
    step([&] { ran.push_back("after the failed step"); });
    // A test that cannot be worked out counts as met: its block runs and the
    // chain's later tests are skipped.
    p.Text2.setText("abc");
    // "abc" is no number, so the strict reading fails inside the test and the block is entered.
    // Its last step then fails too, which must not send control into the else branch.
    if (test([&] { return strict(p.Text2) == 0; })) {
      step([&] { ran.push_back("first block"); });
      step([&] { p.Text1.setText(numberText(lenient("1") / 0)); });  // fails in the block's last step
    } else if (test([&] { return true; })) {
      ran.push_back("second block");
    }
    ran.push_back("after the chain");
  });
  EXPECT_EQ(p.Text1.text(), "5");
  EXPECT_EQ(ran, (std::vector<std::string>{"after the failed step", "first block", "after the chain"}));
}

// Without step wrappers the failure of 7 / 0 passes through both Change handlers and the action
// itself. What was set on the way stays: Text2 holds "7", and nothing is rolled back.
TEST_F(Runtime, AnUnguardedFailureEndsTheActionAndNestedHandlersQuietly) {
  Probe& p = probe();
  int after = 0;
  p.Text1.Change = [&] { p.Text2.setText(numberText(strict(p.Text1))); };
  p.Text2.Change = [&] { p.Text3.setText(numberText(strict(p.Text2) / 0)); };
  app.userAction([&] {
    p.Text1.setText("7");
    // Not reached, because the failure leaves the whole action and not just the handler that
    // raised it.
    ++after;
  });
  EXPECT_EQ(after, 0);
  EXPECT_EQ(p.Text2.text(), "7");
  EXPECT_EQ(p.Text3.text(), "");
  EXPECT_TRUE(app.running());
  EXPECT_TRUE(p.isOpen());
}

TEST_F(Runtime, ARunawayChainOfHandlersFailsInsteadOfCrashing) {
  Probe& p = probe();
  // The text differs after each call, so the rule that an equal text runs no handler can never
  // stop this chain; a limit on nesting has to.
  p.Text1.Change = [&] { p.Text1.setText(p.Text1.text() + "x"); };
  app.userAction([&] { p.Text1.setText("a"); });
  EXPECT_TRUE(app.running());
  // The text starts with one character and gains one per nested call, so more than 100 characters
  // means about a hundred levels ran before the failure.
  EXPECT_GT(p.Text1.text().size(), 100u);
}

TEST_F(Runtime, SingleInstanceWindowsAndTheirLoadStep) {
  Probe& p = probe();
  p.Text1.setText("typed");
  // Showing an open window loads nothing again: the typed text and the load count both stay.
  app.userAction([&] { app.show<Probe>(); });
  EXPECT_EQ(&app.load<Probe>(), &p);
  EXPECT_EQ(p.loads, 1);
  EXPECT_EQ(p.Text1.text(), "typed");
  // Other has to be open before Probe closes, since closing the last window would end the program.
  app.userAction([&] { app.show<Other>(); });
  app.userAction([&] { p.close(); });
  EXPECT_EQ(app.find("Probe"), nullptr);
  // A new instance, so its text is back to the design and its own count is 1. The earlier
  // reference is no longer used.
  Probe& again = probe();
  EXPECT_EQ(again.loads, 1);
  EXPECT_EQ(again.Text1.text(), "design");
}

TEST_F(Runtime, AModalWindowBlocksTheOthersAndItsShowWaits) {
  Probe& p = probe();
  std::vector<std::string> seen;
  // The host calls this where a desktop would wait on the modal window, so the checks inside run
  // while the show is still in progress.
  host.modalLoop = [&](Form& modal) {
    seen.push_back(modal.name() + " modal");
    EXPECT_TRUE(app.blocked(p));
    EXPECT_FALSE(app.blocked(modal));
    EXPECT_TRUE(app.isModal(modal));
    // Closing the modal window is what lets the show return and unblocks Probe.
    modal.userClose();
  };
  app.userAction([&] {
    app.show<Other>(ShowMode::Modal);
    seen.push_back("show returned");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Other modal", "show returned"}));
  EXPECT_FALSE(app.blocked(p));
}

TEST_F(Runtime, PlacementsFromTheScreenAndTheOuterSize) {
  Probe& p = probe();
  // 12288 wide screen, window 4000 + 90 of border.
  EXPECT_EQ(p.left(), (12288 - 4090) / 2.0);
  EXPECT_EQ(p.top(), 10);
  p.place(Placement::QuarterHeight);
  // The outer height is 3000 + 375, which gives 5841 / 4 = 1460.25. The divisor is a
  // floating-point number to keep the fraction.
  EXPECT_EQ(p.top(), (9216 - 3375) / 4.0);
  p.place(Placement::ScreenCentre);
  EXPECT_EQ(p.top(), (9216 - 3375) / 2.0);
  app.userAction([&] { app.show<Other>(); });
  // The outer width of 20090 gives (12288 - 20090) / 2 = -3901: the window stays centred and is
  // not moved to the screen's edge.
  EXPECT_LT(app.load<Other>().left(), 0) << "a window wider than the screen gets a negative left";
}

TEST_F(Runtime, TheProgramEndsWithItsLastWindowOrAtOnce) {
  probe();
  app.userAction([&] { app.show<Other>(); });
  app.userAction([&] { app.find("Probe")->close(); });
  EXPECT_TRUE(app.running());
  app.userAction([&] { app.find("Other")->close(); });
  EXPECT_FALSE(app.running());

  // The first program has ended, so the second half starts another one on its own host.
  scenario::HeadlessHost host2;
  App app2(host2);
  int after = 0;
  app2.userAction([&] { app2.show<Probe>(); });
  app2.userAction([&] { app2.show<Other>(); });
  app2.userAction([&] {
    // end() does not return to the handler; it leaves the action at once and closes both windows.
    app2.end();
    ++after;  // NOLINT: never reached
  });
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(app2.running());
  EXPECT_TRUE(app2.forms().empty());
}

// How a user action ends: a failing step and the program's end quietly, any
// other exception (a programming error) reported on standard error and kept,
// so the scenario runner and the tests fail on it. A failing step or a
// programming error leaves the program going on.
struct EndingCase {
  const char* name;
  std::function<void(App&)> handler;
  const char* programError;  // also what standard error says
  bool running;              // afterwards
  friend std::ostream& operator<<(std::ostream& o, const EndingCase& c) { return o << c.name; }
};

// Not built on Runtime, whose TearDown would fail the row that expects a programming error to be
// kept.
class ActionEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ActionEnding, OnlyAProgrammingErrorIsReportedAndKept) {
  const EndingCase& c = GetParam();
  scenario::HeadlessHost host;
  App app(host);
  app.userAction([&] { app.show<Probe>(); });
  Probe& p = app.load<Probe>();
  int after = 0;
  // Replaces Probe's logging handler, so the row's failure comes from inside setText and not from
  // the action itself.
  p.Text1.Change = [&] { c.handler(app); };
  ::testing::internal::CaptureStderr();
  app.userAction([&] {
    p.Text1.setText("x");  // the handler fails nested in the setting step
    ++after;
  });
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(after, 0) << "the action ends where its handler fails";
  EXPECT_EQ(app.programError(), c.programError);
  // An empty expected message stands for silence on standard error. Otherwise the whole line is
  // compared, prefix and line end included.
  EXPECT_EQ(reported, *c.programError ? std::string("kestrova99: program error: ") + c.programError + "\n" : "");
  EXPECT_EQ(app.running(), c.running);
  // Once the program has ended its windows are gone, so the reference to Probe is used again only
  // when the program still runs.
  if (c.running) {
    app.userAction([&] { p.Text2.setText("goes on"); });
    EXPECT_EQ(p.Text2.text(), "goes on");
  }
}

// The last argument names the tests after their rows. GoogleTest allows no spaces in such names
// and wants them unique, which limits what a row's name may be.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEnding,
    ::testing::Values(EndingCase{"StepFailure", [](App&) { fail(); }, "", true},
                      EndingCase{"ProgramEnded", [](App& app) { app.end(); }, "", false},
                      EndingCase{"ProgrammingError", [](App&) { throw std::logic_error("unknown display mask"); },
                                 "unknown display mask", true}),
    [](const ::testing::TestParamInfo<EndingCase>& param) { return std::string(param.param.name); });

// Both errors are reported as they happen, but the one kept is the first, since later ones may
// merely follow from it.
TEST(ProgramError, TheFirstIsKept) {
  scenario::HeadlessHost host;
  App app(host);
  ::testing::internal::CaptureStderr();
  app.userAction([] { throw std::runtime_error("first"); });
  app.userAction([] { throw std::runtime_error("second"); });
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kestrova99: program error: first\nkestrova99: program error: second\n");
  EXPECT_EQ(app.programError(), "first");
}

TEST_F(Runtime, CheckBoxClickRunsOnEveryChangeOfValue) {
  Probe& p = probe();
  p.Check1.userClick();
  // The click has already set the value to 1, so this runs nothing. The click and the change back
  // to 0 make the two entries.
  p.Check1.setValue(1);
  p.Check1.setValue(0);
  EXPECT_EQ(p.log, (std::vector<std::string>{"Check1_Click", "Check1_Click"}));
}

// What a control shows moves its revision on once per change, and a setting
// to the value it has does not: a desktop copies a control into its widget
// only when its revision has moved on.
struct ShownChange {
  // The members are plain function pointers, so the lambdas in the table can capture nothing and
  // get the window as an argument.
  const char* name;
  // The control whose revision is watched need not be the one that is set: one row turns Option2
  // on and watches Option1 go off.
  Control& (*control)(Probe&);
  void (*change)(Probe&);
};

void PrintTo(const ShownChange& c, std::ostream* os) { *os << c.name; }

Control& text1(Probe& p) { return p.Text1; }
Control& option1(Probe& p) { return p.Option1; }
Control& option2(Probe& p) { return p.Option2; }
Control& scroll1(Probe& p) { return p.HScroll1; }
Control& check1(Probe& p) { return p.Check1; }

// clang-format off
const ShownChange kShownChanges[] = {
    {"text", text1, [](Probe& p) { p.Text1.setText("other"); }},
    {"caret", text1, [](Probe& p) { p.Text1.setSelection(2, 1); }},
    {"caption", text1, [](Probe& p) { p.Text1.setCaption("c"); }},
    {"place", text1, [](Probe& p) { p.Text1.setGeometry(Rect{1, 2, 3, 4}); }},
    {"visibility", text1, [](Probe& p) { p.Text1.setVisible(false); }},
    {"enabled", text1, [](Probe& p) { p.Text1.setEnabled(false); }},
    {"font", text1, [](Probe& p) { p.Text1.setFont(Font{"Arial", 12}); }},
    {"bold", text1, [](Probe& p) { p.Text1.setFontBold(true); }},
    {"back colour", text1, [](Probe& p) { p.Text1.setBackColor(colors::kGrey); }},
    {"fore colour", text1, [](Probe& p) { p.Text1.setForeColor(colors::kRed); }},
    {"locked", text1, [](Probe& p) { p.Text1.setLocked(true); }},
    {"option on", option2, [](Probe& p) { p.Option2.setValue(true); }},
    {"option of the group turned off", option1, [](Probe& p) { p.Option2.setValue(true); }},
    {"option off", option1, [](Probe& p) { p.Option1.setValue(false); }},
    {"scroll bar value", scroll1, [](Probe& p) { p.HScroll1.setValue(5); }},
    {"check box value", check1, [](Probe& p) { p.Check1.setValue(1); }},
};
// clang-format on

class ShownChanges : public Runtime, public ::testing::WithParamInterface<ShownChange> {};

// Each row's change must set a fixed value, because it is run twice and the second run has to find
// nothing to do. A change that toggled or appended would fail here.
TEST_P(ShownChanges, MoveTheRevisionOnOnlyWhenTheyChange) {
  Probe& p = probe();
  Control& c = GetParam().control(p);
  const auto before = c.revision();
  GetParam().change(p);
  const auto after = c.revision();
  EXPECT_GT(after, before);
  GetParam().change(p);  // the same again
  EXPECT_EQ(c.revision(), after);
}

INSTANTIATE_TEST_SUITE_P(EveryShownProperty, ShownChanges, ::testing::ValuesIn(kShownChanges));

// Changes that cannot be repeated to no effect.
TEST_F(Runtime, TypingAndListChangesMoveTheRevisionOn) {
  Probe& p = probe();
  // Compares the control's revision before and after one change. It suits changes such as adding
  // an item, which has an effect each time it is repeated.
  auto moves = [](Control& c, auto change) {
    const auto before = c.revision();
    change();
    return c.revision() > before;
  };
  EXPECT_TRUE(moves(p.Text2, [&] { p.Text2.userType('x'); }));
  EXPECT_TRUE(moves(p.List1, [&] { p.List1.addItem("Brass"); }));
  // Needs the item added just above, as index 0 would otherwise be out of range, and it runs
  // before the list is cleared.
  EXPECT_TRUE(moves(p.List1, [&] { p.List1.setListIndex(0); }));
  EXPECT_TRUE(moves(p.List1, [&] { p.List1.clear(); }));
}

}  // namespace
}  // namespace kestrova
