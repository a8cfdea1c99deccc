#include "runner/scenario.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/app.h"
#include "core/files.h"
#include "runner/driver.h"

namespace kestrova::scenario {

std::string colorText(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<unsigned>(c));
  return buf;
}

namespace {

const std::set<std::string> kBlockCommands = {"file", "expect-file", "expect-clipboard", "expect-printed",
                                              "expect-text"};

// Splits a line into words: bare words, or quoted texts with C-style escapes.
bool splitWords(const std::string& s, Line& line, std::string& error) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
      ++i;
      continue;
    }
    std::string w;
    if (s[i] == '"') {
      ++i;
      bool closed = false;
      while (i < s.size()) {
        char c = s[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          w += c;
          continue;
        }
        if (i >= s.size()) break;
        char e = s[i++];
        switch (e) {
          case '"': w += '"'; break;
          case '\\': w += '\\'; break;
          case 't': w += '\t'; break;
          case 'r': w += '\r'; break;
          case 'n': w += '\n'; break;
          case 'x': {
            if (i + 2 > s.size() || !isxdigit(static_cast<unsigned char>(s[i])) ||
                !isxdigit(static_cast<unsigned char>(s[i + 1]))) {
              error = "\\x takes two hex digits";
              return false;
            }
            w += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
            i += 2;
            break;
          }
          default: error = std::string("unknown escape \\") + e; return false;
        }
      }
      if (!closed) {
        error = "unterminated text";
        return false;
      }
      line.words.push_back(w);
      line.quoted.push_back(true);
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') w += s[i++];
      line.words.push_back(w);
      line.quoted.push_back(false);
    }
  }
  return true;
}

// Windows-1252 bytes shown readably in a failure message.
std::string shown(const std::string& t) {
  std::string out = "\"";
  for (char byte : t) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string joined(const std::vector<std::string>& lines, bool eachEnded, bool lastEnded = true) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    const bool last = i + 1 == lines.size();
    if (eachEnded ? (!last || lastEnded) : !last) out += "\r\n";
  }
  return out;
}

// Half a pixel, in twips.
constexpr double kHalfPixel = 7.5;

// Thrown to stop the scenario: a failed check, or the end of its lines while
// a modal window still waits. Not a failure of the program's own kinds, so no
// handler catches it.
struct Stop {
  std::string message;  // empty: the scenario ran to its end
};

class Runner {
 public:
  Runner(const std::vector<Line>& lines, Driver& driver)
      : lines_(lines), driver_(driver), app_(driver.app()), stand_(driver.stand()) {
    driver_.modalLoop = [this](Form& form) {
      if (stopped_) return;
      try {
        runWhile([&] { return form.isOpen() && app_.running(); });
      } catch (Stop& s) {
        if (driver_.stopsByThrowing()) throw;
        // The desktop's own event handlers lie below: the stop waits until
        // they have returned.
        stopped_ = std::move(s);
      }
    };
  }

  std::string run() {
    try {
      driver_.start();
      if (!app_.programError().empty()) return "program error: " + app_.programError();
      runWhile([] { return true; });
    } catch (const Stop& s) {
      return s.message;
    } catch (const std::exception& e) {
      return std::string("runner error: ") + e.what();
    }
    return "";
  }

 private:
  // Reads and carries out lines while `more` holds.
  template <class F>
  void runWhile(F more) {
    while (more()) {
      if (stopped_) throw *stopped_;
      if (next_ >= lines_.size()) {
        // A modal window is still waiting at the end of the scenario.
        if (app_.topModal()) throw Stop{};
        return;
      }
      current_ = &lines_[next_++];
      execute(*current_);
      if (!app_.programError().empty()) failLine("program error: " + app_.programError());
    }
  }

  [[noreturn]] void failLine(const std::string& what) {
    throw Stop{"line " + std::to_string(current_->number) + ": " + what};
  }

  const std::string& arg(std::size_t i) {
    if (i >= current_->words.size()) failLine("missing argument " + std::to_string(i));
    return current_->words[i];
  }
  bool quoted(std::size_t i) { return i < current_->quoted.size() && current_->quoted[i]; }

  int number(std::size_t i) {
    const std::string& s = arg(i);
    try {
      std::size_t used = 0;
      int v = std::stoi(s, &used);
      if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    failLine("not a whole number: " + s);
  }

  // A number of twips, such as 2752.5.
  double real(std::size_t i) {
    const std::string& s = arg(i);
    try {
      return strict(s).value();
    } catch (const StepFailure&) {
    }
    failLine("not a number: " + s);
  }

  // A key as `key` and `press` name it: enter, esc, backspace, space, tab,
  // shift+tab, the arrows, home, end, ctrl+tab and the other tab keys, alt+X
  // (the access key X), or a character code.
  Keystroke keystroke(std::size_t i) {
    using namespace keys;
    // clang-format off
    static const std::map<std::string, Keystroke> kNamed = {
        {"enter", {kEnter}}, {"esc", {kEsc}}, {"backspace", {kBackspace}}, {"space", {kSpace}},
        {"tab", {kTab}}, {"shift+tab", {kTab, true}},
        {"left", {kLeft}}, {"right", {kRight}}, {"up", {kUp}}, {"down", {kDown}}, {"home", {kHome}}, {"end", {kEnd}},
        {"ctrl+tab", {kTab, false, true}}, {"ctrl+shift+tab", {kTab, true, true}},
        {"ctrl+pgdn", {kPageDown, false, true}}, {"ctrl+pgup", {kPageUp, false, true}},
    };
    // clang-format on
    const std::string& k = arg(i);
    if (auto it = kNamed.find(k); it != kNamed.end()) return it->second;
    if (k.size() == 5 && k.rfind("alt+", 0) == 0 && static_cast<unsigned char>(k[4]) > ' ') {
      return Keystroke{static_cast<unsigned char>(k[4]), false, false, true};
    }
    return Keystroke{number(i)};
  }

  // Permission bits written in octal: 0600.
  unsigned octal(std::size_t i) {
    const std::string& s = arg(i);
    if (s.empty() || s.size() > 4 || s.find_first_not_of("01234567") != std::string::npos) {
      failLine("not octal permission bits: " + s);
    }
    return static_cast<unsigned>(std::stoul(s, nullptr, 8));
  }

  static std::vector<std::string> split(const std::string& target) {
    std::vector<std::string> parts;
    std::string cur;
    int depth = 0;
    for (char c : target) {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == '.' && depth == 0) {
        parts.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    parts.push_back(cur);
    return parts;
  }

  Form& openForm(const std::string& name) {
    if (!app_.running()) failLine("the program has ended");
    Form* f = app_.find(name);
    if (!f) failLine("window " + name + " is not open");
    return *f;
  }

  Form& usableForm(const std::string& name) {
    Form& f = openForm(name);
    if (app_.blocked(f)) failLine("window " + name + " is blocked by the modal window " + app_.topModal()->name());
    if (f.minimized()) failLine("window " + name + " is minimised");
    return f;
  }

  Control* findControl(Form& f, const std::string& wanted) {
    std::string name = wanted;
    int index = -1;
    std::size_t open = wanted.find('(');
    if (open != std::string::npos && wanted.back() == ')') {
      name = wanted.substr(0, open);
      index = std::stoi(wanted.substr(open + 1, wanted.size() - open - 2));
    }
    return f.findControl(name, index);
  }

  Control& control(Form& f, const std::string& wanted) {
    Control* c = findControl(f, wanted);
    if (!c) failLine("window " + f.name() + " has no control " + wanted);
    return *c;
  }

  // The control of an action: open, not blocked, shown and enabled.
  Control& actionControl(const std::string& target) {
    auto parts = split(target);
    if (parts.size() != 2) failLine("expected WINDOW.CONTROL: " + target);
    Form& f = usableForm(parts[0]);
    Control& c = control(f, parts[1]);
    if (!c.effectivelyVisible()) failLine(target + " is hidden");
    if (!c.shownAndUsable()) failLine(target + " is disabled");
    const std::string why = driver_.unreachable(c);
    if (!why.empty()) failLine(target + ": " + why);
    return c;
  }

  template <class T>
  T& as(Control& c, Kind kind, const char* what) {
    if (c.kind() != kind) failLine(c.form().name() + "." + c.fullName() + " is not " + what);
    return static_cast<T&>(c);
  }

  // After an action: the desktop settles, and what it showed meanwhile
  // agrees with the model.
  void endAction() {
    if (stopped_) throw *stopped_;
    driver_.settle();
    const std::string differs = driver_.takeDisagreement();
    if (!differs.empty()) failLine(differs);
  }

  void check(bool ok, const std::string& expected, const std::string& seen) {
    if (!ok) failLine("expected " + expected + ", saw " + seen);
  }

  void checkText(const std::string& what, const std::string& expected, const std::string& seen) {
    if (expected != seen) failLine(what + ": expected " + shown(expected) + ", saw " + shown(seen));
  }

  // A check of what the model holds, where the desktop, when there is one,
  // shows the same.
  void checkShown(const std::string& what, const std::string& expected, const std::string& model,
                  const std::optional<Text>& desktop) {
    if (desktop && *desktop != model) {
      failLine(what + ": the desktop shows " + shown(*desktop) + ", the window model holds " + shown(model));
    }
    checkText(what, expected, model);
  }
  void checkShown(const std::string& what, const std::string& expected, bool model,
                  const std::optional<Text>& desktop) {
    checkShown(what, expected, std::string(model ? "1" : "0"), desktop);
  }

  std::string readFile(const std::string& name, bool& exists) {
    // A pipe or a folder under the name is no file to read (and would wait).
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) failLine(name + " is not a regular file");
    std::ifstream in(name, std::ios::binary);
    exists = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  void execute(const Line& l);
  void action(const Line& l);
  void expect(const Line& l);

  const std::vector<Line>& lines_;
  Driver& driver_;
  App& app_;
  StandIns& stand_;
  std::size_t next_ = 0;
  const Line* current_ = nullptr;
  std::optional<Stop> stopped_;
};

void Runner::execute(const Line& l) {
  const std::string& cmd = l.words[0];
  // Set-up.
  if (cmd == "file") {
    const bool noeol = l.words.size() > 2 && l.words[2] == "noeol";
    std::ofstream out(arg(1), std::ios::binary | std::ios::trunc);
    out << joined(l.block, true, !noeol);
    if (!out) failLine("cannot write " + arg(1));
  } else if (cmd == "delete") {
    std::remove(arg(1).c_str());
  } else if (cmd == "readonly") {
    if (::chmod(arg(1).c_str(), 0444) != 0) failLine("cannot make " + arg(1) + " read-only");
  } else if (cmd == "folder") {
    if (::mkdir(arg(1).c_str(), 0755) != 0) failLine("cannot make the folder " + arg(1));
  } else if (cmd == "link") {
    std::remove(arg(1).c_str());
    if (::symlink(arg(2).c_str(), arg(1).c_str()) != 0) failLine("cannot make the link " + arg(1));
  } else if (cmd == "fifo") {
    std::remove(arg(1).c_str());
    if (::mkfifo(arg(1).c_str(), 0644) != 0) failLine("cannot make the pipe " + arg(1));
  } else if (cmd == "mode") {
    if (::chmod(arg(1).c_str(), octal(2)) != 0) failLine("cannot set the mode of " + arg(1));
  } else if (cmd == "disk-full") {
    limitDisk(arg(1) == "off" ? std::nullopt : std::optional<std::uintmax_t>(number(1)));
  } else if (cmd == "close-fails") {
    failSaving(!(l.words.size() > 1 && arg(1) == "off"));
  } else if (cmd == "lock") {
    if (l.words.size() > 2 && arg(2) == "off") {
      stand_.letGo(arg(1));
    } else if (!stand_.holdLock(arg(1))) {
      failLine("cannot lock " + arg(1));
    }
  } else if (cmd == "program") {
    stand_.programs.insert(arg(1));
  } else if (cmd == "registry") {
    stand_.registry[{arg(1), arg(2)}] = arg(3);
  } else if (cmd.rfind("expect", 0) == 0) {
    expect(l);
  } else {
    // Actions.
    if (!app_.running()) failLine("the program has ended");
    stand_.beginAction();
    action(l);
    endAction();
  }
}

void Runner::action(const Line& l) {
  const std::string& cmd = l.words[0];
  if (cmd == "menu") {
    auto parts = split(arg(1));
    Form& f = usableForm(parts.size() == 2 ? parts[0] : "Form1");
    const std::string& item = parts.back();
    MenuItem* m = f.findMenu(item);
    if (!m) failLine("window " + f.name() + " has no menu item " + item);
    for (MenuItem* p = m; p; p = p->parent) {
      if (!p->enabled || !p->visible) failLine("menu item " + p->name + " is disabled or hidden");
    }
    driver_.menu(f, *m);
  } else if (cmd == "type") {
    auto& tb = as<TextBox>(actionControl(arg(1)), Kind::TextBox, "a field");
    const std::string& t = arg(2);
    driver_.selectAll(tb);
    if (t.empty()) {
      driver_.deleteAll(tb);
    } else {
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (!tb.form().isOpen()) failLine("the window closed while typing");
        driver_.typeKey(tb, static_cast<unsigned char>(t[i]), i == 0);
      }
    }
  } else if (cmd == "key") {
    Control& c = actionControl(arg(1));
    driver_.key(c, keystroke(2));
  } else if (cmd == "press") {
    Form& f = usableForm(arg(1));
    const Keystroke k = keystroke(2);
    if (const MenuItem* open = f.openMenu()) {
      // An open menu takes the access keys of its items, and Esc; how it
      // moves among its items is the desktop's own.
      const bool character = k.key >= keys::kSpace && k.key <= 255 && !k.ctrl;
      if (k.key != keys::kEsc && !character) {
        failLine("the menu " + open->name + " of " + f.name() + " is open: only its access keys and esc reach it");
      }
    } else if (!k.alt && !f.focused()) {
      failLine("no control of " + f.name() + " has the focus");
    }
    driver_.press(f, k);
  } else if (cmd == "move") {
    Form& f = usableForm(arg(1));
    driver_.move(f, real(2), real(3));
  } else if (cmd == "minimize") {
    Form& f = usableForm(arg(1));
    if (!f.minButton()) failLine("window " + f.name() + " has no minimise button");
    driver_.minimize(f);
  } else if (cmd == "click") {
    driver_.click(actionControl(arg(1)));
  } else if (cmd == "select") {
    auto& lb = as<ListBox>(actionControl(arg(1)), Kind::ListBox, "a list");
    int index = -1;
    if (quoted(2)) {
      for (int i = 0; i < lb.listCount() && index < 0; ++i) {
        if (lb.list(i) == arg(2)) index = i;
      }
      if (index < 0) failLine("the list has no item " + shown(arg(2)));
    } else {
      index = number(2);
      if (index < 0 || index >= lb.listCount()) failLine("the list has no item " + arg(2));
    }
    driver_.select(lb, index);
  } else if (cmd == "scroll") {
    driver_.scroll(as<HScrollBar>(actionControl(arg(1)), Kind::HScrollBar, "a scroll bar"), number(2));
  } else if (cmd == "tab") {
    Control& c = actionControl(arg(1));
    const int k = number(2);
    if (c.kind() != Kind::TabStrip && c.kind() != Kind::TabbedDialog) failLine(arg(1) + " has no tabs");
    driver_.tab(c, k);
  } else if (cmd == "close") {
    driver_.close(usableForm(arg(1)));
  } else {
    failLine("unknown command " + cmd);
  }
}

void Runner::expect(const Line& l) {
  const std::string& cmd = l.words[0];
  if (cmd == "expect") {
    auto parts = split(arg(1));
    if (parts.size() < 2) failLine("expected WINDOW.CONTROL: " + arg(1));
    Form& f = openForm(parts[0]);
    if (parts.size() == 2 && parts[1] == "caption" && !findControl(f, "caption")) {
      checkShown(arg(1), arg(2), f.caption(), driver_.shownCaption(f));
      return;
    }
    if (parts.size() == 2 && parts[1] == "position" && !findControl(f, "position")) {
      const double x = real(2), y = real(3);
      if (auto frame = driver_.shownPosition(f)) {
        // The desktop places a window on whole pixels.
        const bool near = std::abs(frame->width - x) <= kHalfPixel && std::abs(frame->height - y) <= kHalfPixel;
        check(near, "the frame of " + f.name() + " at " + numberText(x) + " " + numberText(y),
              "it at " + numberText(frame->width) + " " + numberText(frame->height) + " on the desktop");
      }
      check(f.left() == x && f.top() == y, "position " + numberText(x) + " " + numberText(y),
            numberText(f.left()) + " " + numberText(f.top()));
      return;
    }
    if (parts.size() == 2 && parts[1] == "taskbar" && !findControl(f, "taskbar")) {
      checkShown(arg(1), arg(2), f.showInTaskbar(), driver_.shownTaskbar(f));
      return;
    }
    if (parts.size() == 2 && parts[1] == "minimized" && !findControl(f, "minimized")) {
      checkShown(arg(1), arg(2), f.minimized(), driver_.shownMinimized(f));
      return;
    }
    Control* c = findControl(f, parts[1]);
    if (!c) {
      MenuItem* m = f.findMenu(parts[1]);
      if (!m) failLine("window " + f.name() + " has no control or menu item " + parts[1]);
      if (parts.size() == 2) {
        checkShown(arg(1), arg(2), m->caption, driver_.shownMenu(f, *m, Reading::Caption));
      } else if (parts[2] == "enabled") {
        checkShown(arg(1), arg(2), m->enabled, driver_.shownMenu(f, *m, Reading::Enabled));
      } else if (parts[2] == "visible") {
        checkShown(arg(1), arg(2), m->visible, driver_.shownMenu(f, *m, Reading::Visible));
      } else {
        failLine("unknown property " + parts[2]);
      }
      return;
    }
    if (parts.size() == 2) {
      checkShown(arg(1), arg(2), c->valueText(), driver_.shown(*c, Reading::Value));
      return;
    }
    const std::string& prop = parts[2];
    if (prop == "caption") {
      checkShown(arg(1), arg(2), c->caption(), driver_.shown(*c, Reading::Caption));
    } else if (prop == "enabled") {
      checkShown(arg(1), arg(2), c->enabled(), driver_.shown(*c, Reading::Enabled));
    } else if (prop == "visible") {
      checkShown(arg(1), arg(2), c->visible(), driver_.shown(*c, Reading::Visible));
    } else if (prop == "bold") {
      checkShown(arg(1), arg(2), c->font().bold, driver_.shown(*c, Reading::Bold));
    } else if (prop == "backcolor") {
      checkShown(arg(1), arg(2), colorText(c->backColor()), driver_.shown(*c, Reading::BackColor));
    } else if (prop == "count") {
      auto& lb = as<ListBox>(*c, Kind::ListBox, "a list");
      checkShown(arg(1), arg(2), std::to_string(lb.listCount()), driver_.shown(*c, Reading::Count));
    } else if (prop == "item") {
      auto& lb = as<ListBox>(*c, Kind::ListBox, "a list");
      const int k = number(2);
      if (k < 0 || k >= lb.listCount()) failLine("the list has no item " + arg(2));
      checkShown(arg(1) + " item " + arg(2), arg(3), lb.list(k), driver_.shown(*c, Reading::Item, k));
    } else {
      failLine("unknown property " + prop);
    }
  } else if (cmd == "expect-focus") {
    auto parts = split(arg(1));
    if (parts.size() != 2) failLine("expected WINDOW.CONTROL: " + arg(1));
    Form& f = openForm(parts[0]);
    Control& c = control(f, parts[1]);
    const Control* has = f.focused();
    const std::string model = has ? f.name() + "." + has->fullName() : "no control focused";
    if (auto desktop = driver_.shownFocus(f); desktop && *desktop != model) {
      failLine("the focus: the desktop has it on " + *desktop + ", the window model on " + model);
    }
    check(has == &c, "the focus on " + arg(1), model);
  } else if (cmd == "expect-on-screen") {
    Form& f = openForm(arg(1));
    const Size screen = app_.host().screenSize();
    const bool on = f.left() >= 0 && f.top() >= 0 && f.left() + f.outerWidth() <= screen.width &&
                    f.top() + f.outerHeight() <= screen.height;
    check(on, arg(1) + " on the screen of " + numberText(screen.width) + " x " + numberText(screen.height),
          "its frame at " + numberText(f.left()) + ", " + numberText(f.top()) + " size " + numberText(f.outerWidth()) +
              " x " + numberText(f.outerHeight()));
    const std::string offScreen = driver_.offScreen(f);
    if (!offScreen.empty()) failLine(arg(1) + " on the screen: " + offScreen);
  } else if (cmd == "expect-text") {
    auto parts = split(arg(1));
    if (parts.size() != 2) failLine("expected WINDOW.CONTROL: " + arg(1));
    Control& c = control(openForm(parts[0]), parts[1]);
    checkShown(arg(1), joined(l.block, false), c.valueText(), driver_.shown(c, Reading::Value));
  } else if (cmd == "expect-open" || cmd == "expect-closed" || cmd == "expect-modal") {
    Form* f = app_.running() ? app_.find(arg(1)) : nullptr;
    const std::optional<bool> open = driver_.shownOpen(arg(1));
    if (open && *open != (f != nullptr)) {
      failLine("window " + arg(1) + ": the desktop shows it " + (*open ? "open" : "closed") +
               ", the window model has it " + (f ? "open" : "closed"));
    }
    const std::optional<bool> modal = driver_.shownModal(arg(1));
    if (cmd == "expect-modal" && f && modal && *modal != app_.isModal(*f)) {
      failLine("window " + arg(1) + ": the desktop shows it " + (*modal ? "modal" : "modeless") +
               ", the window model has it " + (app_.isModal(*f) ? "modal" : "modeless"));
    }
    if (cmd == "expect-closed") {
      check(!f, arg(1) + " closed", "it open");
    } else if (cmd == "expect-open") {
      check(f != nullptr, arg(1) + " open", "it closed");
    } else {
      check(f && app_.isModal(*f), arg(1) + " open and modal", f ? "it modeless" : "it closed");
    }
  } else if (cmd == "expect-box") {
    for (const ShownBox& b : stand_.boxes) {
      if (b.caption == arg(1) && b.text == arg(2)) return;
    }
    std::string seen;
    for (const ShownBox& b : stand_.boxes) seen += " [" + shown(b.caption) + " " + shown(b.text) + "]";
    failLine("expected the box " + shown(arg(1)) + " " + shown(arg(2)) + ", saw" + (seen.empty() ? " none" : seen));
  } else if (cmd == "expect-no-box") {
    check(stand_.boxes.empty(), "no box",
          std::to_string(stand_.boxes.size()) + " (first " + (stand_.boxes.empty() ? "" : shown(stand_.boxes[0].text)) +
              ")");
  } else if (cmd == "expect-box-count") {
    check(static_cast<int>(stand_.boxes.size()) == number(1), arg(1) + " boxes", std::to_string(stand_.boxes.size()));
  } else if (cmd == "expect-file") {
    const bool noeol = l.words.size() > 2 && l.words[2] == "noeol";
    bool exists = false;
    std::string content = readFile(arg(1), exists);
    if (!exists) failLine("expected the file " + arg(1) + ", it does not exist");
    checkText("file " + arg(1), joined(l.block, true, !noeol), content);
  } else if (cmd == "expect-link") {
    char target[4096];
    const ssize_t n = ::readlink(arg(1).c_str(), target, sizeof target);
    if (n < 0) failLine("expected " + arg(1) + " to be a link, it is not");
    checkText("link " + arg(1), arg(2), std::string(target, static_cast<std::size_t>(n)));
  } else if (cmd == "expect-mode") {
    struct stat st {};
    if (::stat(arg(1).c_str(), &st) != 0) failLine("expected the file " + arg(1) + ", it does not exist");
    char seen[8];
    std::snprintf(seen, sizeof seen, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    check((st.st_mode & 07777) == octal(2), arg(2), seen);
  } else if (cmd == "expect-no-file") {
    bool exists = false;
    readFile(arg(1), exists);
    check(!exists, "no file " + arg(1), "it exists");
  } else if (cmd == "expect-clipboard") {
    checkText("clipboard", joined(l.block, false), driver_.clipboard());
  } else if (cmd == "expect-printed") {
    if (!stand_.haveJob) failLine("expected a print job, nothing was printed");
    checkText("printed", joined(l.block, false), stand_.lastJob.stream);
  } else if (cmd == "expect-printed-font") {
    if (!stand_.haveJob) failLine("expected a print job, nothing was printed");
    checkText("printer font", arg(1), stand_.lastJob.font);
    check(stand_.lastJob.size == std::stod(arg(2)), "size " + arg(2), numberText(stand_.lastJob.size));
  } else if (cmd == "expect-not-printed") {
    check(!stand_.printedSinceAction, "nothing printed", "a print job");
  } else if (cmd == "expect-started") {
    for (const std::string& p : stand_.started) {
      if (p == arg(1)) return;
    }
    failLine("expected " + arg(1) + " started, saw " +
             (stand_.started.empty() ? std::string("none") : stand_.started.front()));
  } else if (cmd == "expect-not-started") {
    check(stand_.started.empty(), "no program started", stand_.started.empty() ? "" : stand_.started.front());
  } else {
    failLine("unknown check " + cmd);
  }
}

}  // namespace

std::optional<std::vector<Line>> parseScenario(const std::string& text, std::string& error) {
  std::vector<std::string> raw;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      raw.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) raw.push_back(cur);

  std::vector<Line> lines;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& s = raw[i];
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos || s[first] == '#') continue;
    Line line;
    line.number = static_cast<int>(i + 1);
    if (!splitWords(s, line, error)) {
      error = "line " + std::to_string(line.number) + ": " + error;
      return std::nullopt;
    }
    if (kBlockCommands.count(line.words[0])) {
      bool ended = false;
      for (++i; i < raw.size(); ++i) {
        if (raw[i] == "end") {
          ended = true;
          break;
        }
        line.block.push_back(raw[i]);
      }
      if (!ended) {
        error = "line " + std::to_string(line.number) + ": block without end";
        return std::nullopt;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string runScenario(const std::vector<Line>& lines, Driver& driver) {
  Runner runner(lines, driver);
  return runner.run();
}

}  // namespace kestrova::scenario
