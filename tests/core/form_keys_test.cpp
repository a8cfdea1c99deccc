// The keys that make no character, the tab keys and the access keys, as the
// window model takes them: where they move a field's caret, which item of a
// list they choose, which tab, and what an access key reaches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/app.h"
#include "runner/headless_host.h"

namespace kestrova {
namespace {

// Its handlers only count, so a test can tell a choice that ran its handler from a key that
// changed nothing.
class Keyed : public Form {
 public:
  explicit Keyed(App& app) : Form(app, "Keyed") {
    design().caption("Keyed").clientSize(6000, 4000);
    List1.Click = [this] { ++listClicks; };
    TabStrip1.Click = [this] { ++tabClicks; };
    Command1.Click = [this] { ++pressed; };
    Save.Click = [this] { ++saved; };
    Quit.Click = [this] { ++quit; };
  }

  TextBox& Text1 = textBox("Text1").at(100, 100, 1000, 285);
  TextBox& Text2 = textBox("Text2").at(100, 500, 1000, 900).multiLine();
  ListBox& List1 = listBox("List1").at(1200, 100, 1000, 900);
  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(2400, 100, 2000, 1000).tabs({"A", "B", "C"});
  Label& Label1 = label("Label1").at(100, 1500, 1000, 255).caption("&Name");
  // Text3 has to be created straight after Label1: a label cannot take the focus, so its access
  // key passes it to the control that follows.
  TextBox& Text3 = textBox("Text3").at(1200, 1500, 1000, 285);
  CommandButton& Command1 = button("Command1").at(100, 2000, 1000, 375).caption("&Go");
  // File is declared before the items that name it as their parent. Quit has no parent, so it is a
  // command on the menu bar itself.
  MenuItem& File = menu("File", "&File");
  MenuItem& Save = menu("Save", "&Save", &File);
  // Gone shares the letter Q with Quit. That shows which of the two a 'q' reaches when the File
  // menu is open and when it is closed.
  MenuItem& Gone = menu("Gone", "&Quiet", &File);
  MenuItem& Quit = menu("Quit", "&Quit");

  int listClicks = 0, tabClicks = 0, pressed = 0, saved = 0, quit = 0;
};

class Keys : public ::testing::Test {
 protected:
  // The load after the show returns the window that is already open, not a second one.
  Keyed& open() {
    app.userAction([&] { app.show<Keyed>(); });
    return app.load<Keyed>();
  }
  scenario::HeadlessHost host;
  App app{host};
};

// One key press in a field. Positions count characters, with CR and LF one each: in "ab\r\ncd" the
// second line starts at 4 and the text ends at 6.
struct CaretCase {
  const char* what;
  bool multiLine;
  Text text;
  // A length of 0 means a bare caret at start. Otherwise Left goes to start and Right to start
  // plus length, so 1 and 2 give 1 or 3.
  std::size_t start, length;  // the caret and selection before the key
  int key;
  std::size_t caret;  // after it
  friend std::ostream& operator<<(std::ostream& o, const CaretCase& c) { return o << c.what; }
};

using namespace keys;
// clang-format off
const std::vector<CaretCase> kCaretCases = {
    {"left",                                false, "12345",        3, 0, kLeft,  2},
    {"left at the start",                   false, "12345",        0, 0, kLeft,  0},
    {"right",                               false, "12345",        3, 0, kRight, 4},
    {"right at the end",                    false, "12345",        5, 0, kRight, 5},
    {"home",                                false, "12345",        3, 0, kHome,  0},
    {"end",                                 false, "12345",        1, 0, kEnd,   5},
    {"up in one line",                      false, "12345",        3, 0, kUp,    3},
    {"left over a selection to its start",  false, "12345",        1, 2, kLeft,  1},
    {"right over a selection to its end",   false, "12345",        1, 2, kRight, 3},
    {"left over a line break",              true,  "ab\r\ncd",     4, 0, kLeft,  2},
    {"right over a line break",             true,  "ab\r\ncd",     2, 0, kRight, 4},
    {"right over a CR alone",               true,  "ab\rcd",       2, 0, kRight, 3},
    {"home of the line",                    true,  "ab\r\ncd",     5, 0, kHome,  4},
    {"end of the line",                     true,  "ab\r\ncd",     4, 0, kEnd,   6},
    {"up to the same column",               true,  "ab\r\ncd",     5, 0, kUp,    1},
    {"down to the same column",             true,  "ab\r\ncd",     1, 0, kDown,  5},
    {"up to the end of a shorter line",     true,  "a\r\ncdef",    6, 0, kUp,    1},
    {"down over a LF alone",                true,  "ab\ncd",       0, 0, kDown,  3},
    {"up on the first line",                true,  "ab\r\ncd",     1, 0, kUp,    1},
    {"down on the last line",               true,  "ab\r\ncd",     5, 0, kDown,  5},
};
// clang-format on

class Caret : public Keys, public ::testing::WithParamInterface<CaretCase> {};

// In "a\r\ncdef" position 6 is column 3 of the second line. Up finds a first line of one character
// and stops at its end, 1. In "ab\r\ncd" Left from 4 crosses CR and LF together and lands on 2.
TEST_P(Caret, MovesAsTheKeySays) {
  const CaretCase& c = GetParam();
  Keyed& k = open();
  TextBox& field = c.multiLine ? k.Text2 : k.Text1;
  app.userAction([&] { field.setText(c.text); });
  k.userFocus(field);
  // This has to follow setText, which moves the caret to the end of the text.
  field.setSelection(c.start, c.length);
  // The result is false although the model has moved its caret, so the key is still left for the
  // desktop's field to act on.
  EXPECT_FALSE(k.userKey(c.key)) << "the desktop's field moves its own caret as well";
  EXPECT_EQ(field.selStart(), c.caret);
  EXPECT_EQ(field.selLength(), 0u);
  EXPECT_EQ(field.text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Keys, Caret, ::testing::ValuesIn(kCaretCases));

// One key press in a list of four items, with indexes from 0 and -1 when none is chosen.
struct ListCase {
  const char* what;
  int chosen;  // before the key; -1 for none
  int key;
  int after;
  friend std::ostream& operator<<(std::ostream& o, const ListCase& c) { return o << c.what; }
};

// The items: Aluminum, Brass, Bronze, Steel.
// clang-format off
const std::vector<ListCase> kListCases = {
    {"down",                               1,  kDown,  2},
    {"down at the last",                   3,  kDown,  3},
    {"up",                                 2,  kUp,    1},
    {"up at the first",                    0,  kUp,    0},
    {"down with none chosen",              -1, kDown,  0},
    {"up with none chosen",                -1, kUp,    0},
    {"home",                               2,  kHome,  0},
    {"end",                                0,  kEnd,   3},
    {"end with none chosen",               -1, kEnd,   3},
    {"left chooses nothing",               1,  kLeft,  1},
    {"a letter: the next that starts so",  0,  'b',    1},
    {"the same letter: the one after",     1,  'B',    2},
    {"the same letter from the top again", 2,  'b',    1},
    {"a letter with none chosen",          -1, 's',    3},
    {"a letter that none starts with",     1,  'z',    1},
};
// clang-format on

class ListKeys : public Keys, public ::testing::WithParamInterface<ListCase> {};

// A letter searches from the item after the chosen one, ignores case and wraps: 'b' goes from
// Aluminum to Brass, then to Bronze, then back to Brass.
TEST_P(ListKeys, ChooseTheItemAsTheKeySays) {
  const ListCase& c = GetParam();
  Keyed& k = open();
  app.userAction([&] {
    for (const char* item : {"Aluminum", "Brass", "Bronze", "Steel"}) k.List1.addItem(item);
    k.List1.setListIndex(c.chosen);
  });
  k.userFocus(k.List1);
  // Choosing the starting item may already have run the click handler, so the count is taken here
  // and only the difference is compared.
  const int before = k.listClicks;
  // The list takes the key even when the choice stays where it was, as with Left or a letter no
  // item starts with.
  EXPECT_TRUE(k.userKey(c.key));
  EXPECT_EQ(k.List1.listIndex(), c.after);
  EXPECT_EQ(k.listClicks - before, c.after == c.chosen ? 0 : 1) << "a new item runs the handler once";
  EXPECT_EQ(k.focused(), &k.List1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListKeys, ::testing::ValuesIn(kListCases));

// With no items there is nothing to move to, so the index stays -1 and no handler runs, yet the
// keys count as handled.
TEST_F(Keys, AnEmptyListTakesItsKeysAndChoosesNothing) {
  Keyed& k = open();
  k.userFocus(k.List1);
  EXPECT_TRUE(k.userKey(kDown));
  EXPECT_TRUE(k.userKey('a'));
  EXPECT_EQ(k.List1.listIndex(), -1);
  EXPECT_EQ(k.listClicks, 0);
}

TEST_F(Keys, TheTabKeysWrapAndTheArrowsStopAtTheEnds) {
  Keyed& k = open();
  k.userFocus(k.Text1);
  // The flags after the key are shift, then ctrl; access keys set the one after those. Selected
  // tabs are numbered from 1.
  EXPECT_TRUE(k.userKey(Keystroke{kTab, true, true}));
  EXPECT_EQ(k.TabStrip1.selectedItem(), 3) << "ctrl+shift+Tab from the first to the last";
  EXPECT_TRUE(k.userKey(Keystroke{kPageDown, false, true}));
  EXPECT_EQ(k.TabStrip1.selectedItem(), 1) << "ctrl+PgDn from the last to the first";
  EXPECT_EQ(k.tabClicks, 2);
  EXPECT_EQ(k.focused(), &k.Text1) << "the focus stays";
  k.userFocus(k.TabStrip1);
  // Already on the first tab, so Left changes nothing and runs no handler.
  k.userKey(kLeft);
  EXPECT_EQ(k.TabStrip1.selectedItem(), 1);
  // The three presses go from 1 to 2, to 3, and then stay at 3. Only two of them change the tab,
  // which takes the count from 2 to 4.
  k.userKey(kRight);
  k.userKey(kRight);
  k.userKey(kRight);
  EXPECT_EQ(k.TabStrip1.selectedItem(), 3);
  EXPECT_EQ(k.tabClicks, 4);
  // Tabs the user cannot click are not chosen by keys either.
  app.userAction([&] { k.TabStrip1.setEnabled(false); });
  k.userKey(Keystroke{kTab, false, true});
  EXPECT_EQ(k.TabStrip1.selectedItem(), 3);
}

// The steps build on one another: the focus left on Text3 and the counts so far are what the later
// checks compare with.
TEST_F(Keys, AccessKeysReachCaptionsAndMenus) {
  Keyed& k = open();
  // The letter comes back in upper case whatever the caption has, and 0 means there is none, as
  // with an "&" that nothing follows.
  EXPECT_EQ(Form::accessKey("E&xit"), 'X');
  EXPECT_EQ(Form::accessKey("Salt && &pepper"), 'P') << "\"&&\" shows an \"&\"";
  EXPECT_EQ(Form::accessKey("Plain"), 0);
  EXPECT_EQ(Form::accessKey("Last&"), 0);

  k.userFocus(k.Text1);
  EXPECT_TRUE(k.userKey(Keystroke{'g', false, false, true}));
  EXPECT_EQ(k.pressed, 1);
  EXPECT_EQ(k.focused(), &k.Command1) << "the button is clicked, focus and all";
  k.userKey(Keystroke{'n', false, false, true});
  EXPECT_EQ(k.focused(), &k.Text3) << "a label's access key gives the focus to the control after it";

  // The File menu is closed, so the letter reaches Quit on the bar and not the item Gone inside
  // the menu.
  k.userKey(Keystroke{'q', false, false, true});
  EXPECT_EQ(k.quit, 1) << "a command of the menu bar runs";
  k.userKey(Keystroke{'f', false, false, true});
  EXPECT_EQ(k.openMenu(), &k.File) << "a menu with items opens";
  EXPECT_TRUE(k.userKey('x'));
  EXPECT_EQ(k.openMenu(), &k.File) << "a letter no item has leaves it open";
  // While a menu is open a plain letter chooses from it, with no access flag needed, and running
  // the command closes the menu.
  k.userKey('s');
  EXPECT_EQ(k.saved, 1);
  EXPECT_EQ(k.openMenu(), nullptr);
  EXPECT_EQ(k.focused(), &k.Text3) << "the keys went to the menu, not the field";
  EXPECT_EQ(k.Text3.text(), "");

  k.userKey(Keystroke{'f', false, false, true});
  // This both disables Gone for the check below and, as an action of its own, closes the menu just
  // opened.
  app.userAction([&] { k.Gone.enabled = false; });
  EXPECT_EQ(k.openMenu(), nullptr) << "any other action closes the menu";
  k.userKey(Keystroke{'f', false, false, true});
  // Gone owns the letter while the menu is open. Being disabled it does nothing, and the key does
  // not fall through to Quit on the bar, whose count stays at 1.
  k.userKey('q');
  EXPECT_EQ(k.openMenu(), &k.File) << "a disabled item is not chosen";
  EXPECT_EQ(k.quit, 1);
  k.userKey(kEsc);
  EXPECT_EQ(k.openMenu(), nullptr);
}

}  // namespace
}  // namespace kestrova
