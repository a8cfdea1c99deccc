// Catches a widget that shows other than the window model after any action of
// a random run, and a crash or a program error on the way.
//
// Random input through the program's real windows: menu items, clicks,
// typing, keys, list items, scroll bars, tabs and closing, as the scenario
// runner's desktop mode gives them, and raw mouse clicks and double-clicks
// anywhere on a control (labels, frames and pictures too). After every action
// each open window's widgets are held against the window model: every
// control's text or value, its enabled and visible state, the focus, the
// window's caption and which windows are open.
//
//   KESTROVA_RANDOM_SEED     the seed (1999 unless given)
//   KESTROVA_RANDOM_ACTIONS  how many actions (5000 unless given)
//
// A failure names the seed and the action, and lists the actions before it
// as scenario lines.
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "qt/desktop.h"
#include "runner/driver.h"
#include "runner/fresh_folder.h"
#include "runner/scenario.h"
#include "speedfeed/default_library.h"

namespace kestrova::scenario {
namespace {

using qt::FormWindow;

unsigned long long setting(const char* name, unsigned long long otherwise) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const unsigned long long n = v.toULongLong(&ok);
  return ok ? n : otherwise;
}

// Every window of the program, by name, for the checks of which are open.
const char* const kWindows[] = {"Form1",  "Form6",    "Form7",  "Error",  "Form13", "Calc1",  "Calc3",   "Calc2",
                                "Form12", "Material", "Form4",  "Form20", "Form5",  "Form3",  "Form9",   "Form10",
                                "Form11", "Form18",   "Form19", "Fourth", "Form30", "Form22", "Convert", "Form23"};

// A long text where it differs from another: its length, and a few
// characters each side of the first difference.
std::string excerpt(const Text& t, const Text& other) {
  if (t.size() <= 200) return shown(t);
  std::size_t at = 0;
  while (at < t.size() && at < other.size() && t[at] == other[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  return std::to_string(t.size()) + " characters, from " + std::to_string(from) + ": " + shown(t.substr(from, 80));
}

class RandomInput {
 public:
  RandomInput(unsigned long long seed, unsigned long long actions) : random_(seed), seed_(seed), left_(actions) {}

  // Runs the actions; the first disagreement, or nothing.
  std::string run() {
    while (left_ > 0 && failure_.empty()) {
      if (!driver_ || !driver_->app().running()) start();
      step();
    }
    // The program and its windows go before the folder they ran in.
    driver_.reset();
    return failure_;
  }

  unsigned long long done() const { return done_; }
  // How many actions of each kind.
  const std::map<std::string, unsigned long long>& kinds() const { return kinds_; }
  unsigned long long starts() const { return starts_; }

 private:
  void start() {
    driver_.reset();
    driver_ = desktopDriver();
    driver_->modalLoop = [this](Form& f) {
      // The modal window takes the next actions until it closes; when the
      // actions run out it is closed by its title bar.
      while (stillOpen(app(), &f) && left_ > 0 && failure_.empty()) step();
      if (stillOpen(app(), &f) && failure_.empty()) {
        log("close " + f.name());
        driver_->close(f);
        driver_->settle();
      }
    };
    ++starts_;
    log("# the program starts");
    driver_->start();
    compare("the start");
  }

  App& app() { return driver_->app(); }

  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }
  int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return number(1, 100) <= percent; }

  void log(const std::string& line) {
    history_.push_back(line);
    if (history_.size() > 40) history_.pop_front();
  }

  // The windows the user can reach just now (no modal window blocks them).
  std::vector<Form*> usable() {
    std::vector<Form*> out;
    for (Form* f : app().forms()) {
      if (!app().blocked(*f)) out.push_back(f);
    }
    return out;
  }

  // The controls of a window that a user action can reach.
  std::vector<Control*> reachable(Form& f, const std::vector<Kind>& kinds) {
    std::vector<Control*> out;
    for (auto& c : f.controls()) {
      if (std::find(kinds.begin(), kinds.end(), c->kind()) == kinds.end()) continue;
      if (c->shownAndUsable() && driver_->unreachable(*c).empty()) out.push_back(c.get());
    }
    return out;
  }

  static std::string name(const Control& c) { return c.form().name() + "." + c.fullName(); }

  FormWindow* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* fw = dynamic_cast<FormWindow*>(w);
      if (fw && fw->form() == &f) return fw;
    }
    return nullptr;
  }

  // A key as the scenarios name it.
  std::pair<std::string, Keystroke> randomKey(Form& f) {
    using namespace keys;
    // The window's access keys, and a letter that may be none.
    std::vector<int> letters = {number('a', 'z')};
    const MenuItem* open = f.openMenu();
    for (auto& m : f.menus()) {
      // The program's end is left to one access key in fifty.
      if (m->name == "EXITOut" && !chance(2)) continue;
      if (m->parent == open && Form::accessKey(m->caption)) letters.push_back(Form::accessKey(m->caption) | 0x20);
    }
    for (auto& c : f.controls()) {
      if (!open && Form::accessKey(c->caption())) letters.push_back(Form::accessKey(c->caption()) | 0x20);
    }
    if (open) {
      if (chance(25)) return {"esc", {kEsc}};
      const int letter = pick(letters);
      if (chance(15)) return {std::string("alt+") + static_cast<char>(letter), {letter, false, false, true}};
      return {std::to_string(letter), {letter}};
    }
    // clang-format off
    static const std::vector<std::pair<std::string, Keystroke>> kKeys = {
        {"enter", {kEnter}}, {"esc", {kEsc}}, {"backspace", {kBackspace}}, {"space", {kSpace}},
        {"tab", {kTab}}, {"tab", {kTab}}, {"tab", {kTab}}, {"shift+tab", {kTab, true}},
        {"left", {kLeft}}, {"right", {kRight}}, {"up", {kUp}}, {"down", {kDown}}, {"home", {kHome}}, {"end", {kEnd}},
        {"ctrl+tab", {kTab, false, true}}, {"ctrl+shift+tab", {kTab, true, true}},
        {"ctrl+pgdn", {kPageDown, false, true}}, {"ctrl+pgup", {kPageUp, false, true}},
    };
    // clang-format on
    // A window where no control has the focus takes access keys only.
    const int roll = f.focused() ? number(1, 100) : 60;
    if (roll <= 55) return pick(kKeys);
    if (roll <= 65) {
      const int letter = pick(letters);
      return {std::string("alt+") + static_cast<char>(letter), {letter, false, false, true}};
    }
    static const std::vector<int> kCodes = {'0', '1', '2', '5', '9', '.', '-', 'a',
                                            'B', 's', 'C', 'w', 'T', '3', 3,   22};
    const int code = pick(kCodes);
    return {std::to_string(code), {code}};
  }

  Text randomText() {
    static const std::string kChars = "0123456789012345.-.,eE abcXYZ\xB0";
    Text t;
    const int n = number(0, 6);
    for (int i = 0; i < n; ++i) t += kChars[static_cast<std::size_t>(number(0, static_cast<int>(kChars.size()) - 1))];
    return t;
  }

  // One action on a window the user can reach, then the checks.
  void step() {
    const std::vector<Form*> forms = usable();
    if (forms.empty()) return;
    Form* chosen = pick(forms);
    // A window with an open menu mostly takes the next key.
    for (Form* open : forms) {
      if (open->openMenu() && chance(70)) chosen = open;
    }
    Form& f = *chosen;
    driver_->stand().beginAction();
    std::string what;
    const bool inMenu = f.openMenu() != nullptr;
    int roll = inMenu && chance(80) ? 40 : number(1, 100);
    // The main window has menus and pictures only: its menu items, its
    // access keys.
    if (f.name() == "Form1" && !inMenu && roll <= 70) roll = roll <= 35 ? 1 : 40;
    if (roll <= 12) {
      what = menu(f);
    } else if (roll <= 27) {
      what = type(f);
    } else if (roll <= 37) {
      what = key(f);
    } else if (roll <= 55) {
      what = press(f);
    } else if (roll <= 68) {
      what = click(f);
    } else if (roll <= 74) {
      what = select(f);
    } else if (roll <= 78) {
      what = scroll(f);
    } else if (roll <= 83) {
      what = tab(f);
    } else if (roll <= 93) {
      what = raw(f);
    } else {
      what = close(f);
    }
    if (what.empty()) {
      // Nothing of that kind to do in that window just now.
      if (++idle_ > 10000) fail("nothing", "no action could be done");
      return;
    }
    idle_ = 0;
    ++kinds_[what.substr(0, what.find(' ', what[0] == '#' ? 6 : 0))];
    if (inMenu && what.rfind("press", 0) == 0) ++kinds_["press in an open menu"];
    // (A modal window it opened may have taken the rest.)
    if (left_ > 0) --left_;
    ++done_;
    driver_->settle();
    compare(what);
  }

  std::string menu(Form& f) {
    std::vector<MenuItem*> items;
    for (auto& m : f.menus()) {
      MenuItem* item = m.get();
      bool leaf = true, usable = true;
      for (auto& other : f.menus()) leaf = leaf && other->parent != item;
      for (MenuItem* p = item; p; p = p->parent) usable = usable && p->enabled && p->visible;
      // The program's end is left to one menu choice in fifty.
      if (leaf && usable && (item->name != "EXITOut" || chance(2))) items.push_back(item);
    }
    if (items.empty()) return {};
    MenuItem& m = *pick(items);
    const std::string line = "menu " + f.name() + "." + m.name;
    log(line);
    driver_->menu(f, m);
    return line;
  }

  std::string type(Form& f) {
    const auto fields = reachable(f, {Kind::TextBox});
    if (fields.empty()) return {};
    auto& tb = static_cast<TextBox&>(*pick(fields));
    const Text t = randomText();
    const std::string line = "type " + name(tb) + " " + shown(t);
    log(line);
    driver_->selectAll(tb);
    if (t.empty()) {
      driver_->deleteAll(tb);
    } else {
      // A key may close the window (its field with it).
      const Form* form = &tb.form();
      for (std::size_t i = 0; i < t.size() && stillOpen(app(), form); ++i) {
        driver_->typeKey(tb, static_cast<unsigned char>(t[i]), i == 0);
      }
    }
    return line;
  }

  // The lines of a multi-line field are the desktop's own (wrapped to its
  // width), the model's the field's text: the keys that move from line to
  // line are left out there.
  static bool movesByLines(const Control* c, const Keystroke& k) {
    using namespace keys;
    const bool lineKey = k.key == kUp || k.key == kDown || k.key == kHome || k.key == kEnd;
    return lineKey && c && c->kind() == Kind::TextBox && static_cast<const TextBox*>(c)->multiLine();
  }

  std::string key(Form& f) {
    const auto controls = reachable(f, {Kind::TextBox, Kind::CommandButton, Kind::OptionButton, Kind::CheckBox,
                                        Kind::ListBox, Kind::HScrollBar, Kind::TabStrip, Kind::TabbedDialog});
    if (controls.empty()) return {};
    Control& c = *pick(controls);
    const auto [keyName, k] = randomKey(c.form());
    if (movesByLines(&c, k)) return {};
    const std::string line = "key " + name(c) + " " + keyName;
    log(line);
    driver_->key(c, k);
    return line;
  }

  std::string press(Form& f) {
    const bool menuOpen = f.openMenu() != nullptr;
    const auto [keyName, k] = randomKey(f);
    if (!menuOpen && !k.alt && !f.focused()) return {};
    if (!menuOpen && movesByLines(f.focused(), k)) return {};
    const std::string line = "press " + f.name() + " " + keyName;
    log(line);
    driver_->press(f, k);
    return line;
  }

  std::string click(Form& f) {
    const auto controls = reachable(
        f, {Kind::CommandButton, Kind::OptionButton, Kind::CheckBox, Kind::TextBox, Kind::Image, Kind::Label});
    if (controls.empty()) return {};
    Control& c = *pick(controls);
    const std::string line = "click " + name(c);
    log(line);
    driver_->click(c);
    return line;
  }

  std::string select(Form& f) {
    const auto lists = reachable(f, {Kind::ListBox});
    if (lists.empty()) return {};
    auto& lb = static_cast<ListBox&>(*pick(lists));
    if (lb.listCount() == 0) return {};
    // The chosen item now and then, as a user clicks it again.
    const int i = chance(25) && lb.listIndex() >= 0 ? lb.listIndex() : number(0, lb.listCount() - 1);
    const std::string line = "select " + name(lb) + " " + std::to_string(i);
    log(line);
    driver_->select(lb, i);
    return line;
  }

  std::string scroll(Form& f) {
    const auto bars = reachable(f, {Kind::HScrollBar});
    if (bars.empty()) return {};
    auto& bar = static_cast<HScrollBar&>(*pick(bars));
    const int v = chance(20) ? bar.value() : number(bar.min(), bar.max());
    const std::string line = "scroll " + name(bar) + " " + std::to_string(v);
    log(line);
    driver_->scroll(bar, v);
    return line;
  }

  std::string tab(Form& f) {
    const auto strips = reachable(f, {Kind::TabStrip, Kind::TabbedDialog});
    if (strips.empty()) return {};
    Control& c = *pick(strips);
    const int n = static_cast<int>(c.kind() == Kind::TabStrip ? static_cast<TabStrip&>(c).tabs().size()
                                                              : static_cast<TabbedDialog&>(c).tabs().size());
    const int k = number(1, n);
    const std::string line = "tab " + name(c) + " " + std::to_string(k);
    log(line);
    driver_->tab(c, k);
    return line;
  }

  // A mouse click or double-click at a random point of any shown control's
  // widget, as a person gives it, without the runner's care for what it hits.
  std::string raw(Form& f) {
    FormWindow* w = windowOf(f);
    if (!w) return {};
    std::vector<QWidget*> widgets;
    std::vector<Control*> controls;
    for (auto& c : f.controls()) {
      QWidget* widget = w->widgetOf(*c);
      if (c->kind() == Kind::Line || !widget || !widget->isVisible() || widget->size().isEmpty()) continue;
      widgets.push_back(widget);
      controls.push_back(c.get());
    }
    if (widgets.empty()) return {};
    const std::size_t i = static_cast<std::size_t>(number(0, static_cast<int>(widgets.size()) - 1));
    QWidget* target = widgets[i];
    // Whatever child widget lies at the point takes the click, as on the
    // screen (a list's items, its scroll bar).
    const QPoint at(number(0, target->width() - 1), number(0, target->height() - 1));
    // A click or a double-click through the window, as the window system
    // gives them, or a double-click event given to the widget at the point.
    const int how = number(1, 10);
    const char* kinds[] = {"click", "double-click", "double-click event"};
    const char* kind = kinds[how <= 5 ? 0 : how <= 8 ? 1 : 2];
    const std::string line = std::string("# raw ") + kind + " on " + name(*controls[i]) + " at " +
                             std::to_string(at.x()) + "," + std::to_string(at.y());
    log(line);
    // Closes any open menu first, as the runner's own actions do.
    driver_->settle();
    if (QApplication::activePopupWidget()) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      driver_->settle();
    }
    const QPoint inWindow = target->mapTo(w, at);
    if (how <= 5) {
      QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    } else if (how <= 8) {
      QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    } else {
      QWidget* hit = target->childAt(at);
      QTest::mouseDClick(hit ? hit : target, Qt::LeftButton, Qt::NoModifier, hit ? hit->mapFrom(target, at) : at);
    }
    return line;
  }

  std::string close(Form& f) {
    // The main window now and then: the program ends when its last window
    // closes.
    if (f.name() == "Form1" && !chance(10)) return {};
    const std::string line = "close " + f.name();
    log(line);
    driver_->close(f);
    return line;
  }

  void fail(const std::string& after, const std::string& what) {
    if (!failure_.empty()) return;
    std::ostringstream o;
    o << "seed " << seed_ << ", action " << done_ << " (" << after << "): " << what << "\nthe actions before it:\n";
    for (const std::string& line : history_) o << "  " << line << "\n";
    failure_ = o.str();
  }

  // Every open window's widgets against the model.
  void compare(const std::string& after) {
    if (const std::string d = driver_->takeDisagreement(); !d.empty()) return fail(after, d);
    if (!app().programError().empty()) return fail(after, "program error: " + app().programError());
    if (!app().running()) return;
    for (const char* w : kWindows) {
      const Form* f = app().find(w);
      if (auto open = driver_->shownOpen(w); open && *open != (f != nullptr)) {
        return fail(after, std::string("window ") + w + ": the desktop shows it " + (*open ? "open" : "closed"));
      }
    }
    for (Form* f : app().forms()) {
      if (auto caption = driver_->shownCaption(*f); caption && *caption != f->caption()) {
        return fail(after, f->name() + ".caption: the desktop shows " + shown(*caption));
      }
      // The menu the keyboard opened is the one shown.
      if (FormWindow* w = windowOf(*f)) {
        std::string shownMenu;
        for (QMenu* m : w->findChildren<QMenu*>()) {
          if (m->isVisible()) shownMenu = m->menuAction()->objectName().toStdString();
        }
        const std::string open = f->openMenu() ? f->openMenu()->name : "";
        if (shownMenu != open) {
          return fail(after, f->name() + ": the desktop shows the menu \"" + shownMenu + "\", the window model has \"" +
                                 open + "\" open");
        }
      }
      const std::string model = modelFocus(*f);
      if (auto desktop = driver_->shownFocus(*f); desktop && *desktop != model) {
        return fail(after, "the focus: the desktop has it on " + *desktop + ", the window model on " + model);
      }
      for (auto& c : f->controls()) {
        const std::pair<Reading, Text> readings[] = {{Reading::Value, c->valueText()},
                                                     {Reading::Enabled, c->enabled() ? "1" : "0"},
                                                     {Reading::Visible, c->visible() ? "1" : "0"}};
        for (const auto& [reading, held] : readings) {
          const std::optional<Text> shown = driver_->shown(*c, reading);
          if (shown && *shown != held) {
            return fail(after, name(*c) + ": the desktop shows " + excerpt(*shown, held) + ", the window model holds " +
                                   excerpt(held, *shown));
          }
        }
      }
    }
  }

  std::mt19937_64 random_;
  unsigned long long seed_;
  unsigned long long left_;
  unsigned long long done_ = 0;
  unsigned long long starts_ = 0;
  int idle_ = 0;
  std::map<std::string, unsigned long long> kinds_;
  std::unique_ptr<Driver> driver_;
  std::deque<std::string> history_;
  std::string failure_;
};

TEST(RandomInput, TheWidgetsAgreeWithTheWindowModelAfterEveryAction) {
  qt::application();
  FreshFolder folder;
  folder.put("material.ini", defaultLibraryFile());
  const unsigned long long seed = setting("KESTROVA_RANDOM_SEED", 1999);
  const unsigned long long actions = setting("KESTROVA_RANDOM_ACTIONS", 5000);
  RandomInput input(seed, actions);
  const std::string failure = input.run();
  EXPECT_TRUE(failure.empty()) << failure;
  std::cout << "random input: seed " << seed << ", " << input.done() << " actions, " << input.starts()
            << " program starts\n";
  for (const auto& [kind, n] : input.kinds()) std::cout << "  " << kind << ": " << n << "\n";
}

}  // namespace
}  // namespace kestrova::scenario
