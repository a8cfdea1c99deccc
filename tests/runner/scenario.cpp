// Catches a scenario passing that must fail: a check misread, a number read by the locale, a step no user could do.
#include "runner/scenario.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "core/app.h"
#include "core/files.h"
#include "runner/driver.h"

namespace kestrova::scenario {

// Eight hex digits in capitals between `&H` and `&`, so 255 gives `&H000000FF&`. With the closing
// zero that is 12 bytes, within the 16 of the buffer.
std::string colorText(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<unsigned>(c));
  return buf;
}

// Windows-1252 bytes shown readably, as a scenario writes a quoted text.
std::string shown(const std::string& t) {
  std::string out = "\"";
  for (char byte : t) {
    // A plain char may be signed. Left as it is, byte 0xE9 would be negative, and `%02X` below
    // would print it as FFFFFFE9 instead of E9.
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
      // One escaped byte takes a backslash, an x, two digits and the closing zero: 5 of the 8
      // bytes.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

namespace {

// Every number of a scenario is read here, as the file writes it, whatever
// the locale: the whole word one number, in the base.
template <class T>
std::optional<T> wholeNumber(std::string_view s, int base = 10) {
  T v{};
  const char* end = s.data() + s.size();
  // `from_chars` skips no blanks and takes no plus sign, so ` 5` and `+5` are refused. A value too
  // large for T comes back as an error, not wrapped: 300 is no unsigned char.
  const auto [at, error] = std::from_chars(s.data(), end, v, base);
  // `at != end` refuses a number with something after it: `12px` stops at the p and gives nothing,
  // not 12.
  if (s.empty() || error != std::errc() || at != end) return std::nullopt;
  return v;
}

std::optional<double> decimalNumber(std::string_view s) {
  double v = 0;
  const char* end = s.data() + s.size();
  const auto [at, error] = std::from_chars(s.data(), end, v);
  // `from_chars` also reads `inf` and `nan` as doubles. Neither can be a position or a font size,
  // so only finite values pass.
  if (s.empty() || error != std::errc() || at != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Splits a line into words: bare words, or quoted texts with C-style escapes.
bool splitWords(const std::string& s, Line& line, std::string& error) {
  std::size_t i = 0;
  while (i < s.size()) {
    // A carriage return counts as a blank here because the last line of a text, when no newline
    // ends it, still carries its own.
    if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
      ++i;
      continue;
    }
    std::string w;
    // A quote opens a text only at the start of a word: `a"b` is one bare word. The closing quote
    // ends the word at once, so `"a"b` gives two words, and `""` gives an empty word that still
    // counts as an argument.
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
        // A backslash as the last character leaves `closed` false, so it is reported below as an
        // unterminated text.
        if (i >= s.size()) break;
        char e = s[i++];
        switch (e) {
          case '"': w += '"'; break;
          case '\\': w += '\\'; break;
          case 't': w += '\t'; break;
          case 'r': w += '\r'; break;
          case 'n': w += '\n'; break;
          case 'x': {
            // Two characters must be there and both must be hex: `\xE9` adds byte 233, while
            // `\x4g` stops at the g and fails. The length is tested first because `substr` would
            // quietly return a shorter piece.
            const auto byte = i + 2 <= s.size() ? wholeNumber<unsigned char>(s.substr(i, 2), 16) : std::nullopt;
            if (!byte) {
              error = "\\x takes two hex digits";
              return false;
            }
            w += static_cast<char>(*byte);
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
      // Pushed together with the word, so `quoted[i]` speaks of `words[i]`. `select` relies on
      // this to tell the text "3" from the number 3.
      line.quoted.push_back(true);
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') w += s[i++];
      line.words.push_back(w);
      line.quoted.push_back(false);
    }
  }
  return true;
}

// Joins lines with CR LF. For lines a and b, `eachEnded` gives `a\r\nb\r\n`; with `lastEnded`
// false, or without `eachEnded`, it gives `a\r\nb`. `lastEnded` has no effect unless `eachEnded`
// is set. No lines give an empty text.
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
// Declared ahead because the table rows below hold pointers to its members, and the class in turn
// declares tables of those rows.
class Runner;

// When a command runs: set-up and checks at once; an action only while the
// program runs, and the desktop settles after it.
enum class Step { SetUp, Action, Check };

// One command of the format: its name, its arguments as the format writes
// them (a word in brackets may be left out; "+block" takes the lines up to
// `end`), and the member that carries it out.
struct Command {
  std::string_view name;
  std::string_view shape;
  Step step;
  void (Runner::*run)(const Line&);
};

// How many arguments the shape asks for at least.
std::size_t wordsNeeded(std::string_view shape) {
  // Counts the words that are neither bracketed nor `+block`: `NAME [noeol] +block` needs 1 and
  // `W.P VALUE [VALUE]` needs 2. `[W.]ITEM` also counts as 1, since it opens with a bracket but
  // does not close with one.
  std::size_t n = 0;
  for (std::size_t i = 0; i < shape.size();) {
    // For the last word `find` returns npos, which `min` turns into the end of the shape. `end +
    // 1` then passes the size and the loop stops.
    const std::size_t end = std::min(shape.find(' ', i), shape.size());
    const std::string_view word = shape.substr(i, end - i);
    if (!word.empty() && !(word.starts_with('[') && word.ends_with(']')) && word != "+block") ++n;
    i = end + 1;
  }
  return n;
}

// Looks at the end of the shape only, so `+block` has to be the last word of a row.
bool takesBlock(std::string_view shape) { return shape.ends_with("+block"); }

// What `expect W.P ...` reads of the window itself, by the property's name.
struct WindowProperty {
  std::string_view name;
  // The member reads the expected values itself from the current line, which lets `position` take
  // two of them and the others one.
  void (Runner::*check)(Form&);
};

// What `expect W.C.P ...` reads of a control: the reading the desktop gives,
// and the model's text (of item K, for `item`).
struct ControlProperty {
  std::string_view name;
  Reading reading;
  Text (*model)(const Control&, int);
  // Marks a reading that casts the control to a list. `expectControl` tests the kind for such a
  // row before it calls `model`.
  bool listOnly;
};

// What `expect W.ITEM.P ...` reads of a menu item.
struct MenuProperty {
  std::string_view name;
  Reading reading;
  bool MenuItem::*model;
};

// Searches a table from the top and returns the first row with that name, or null. The rows are
// static, so the pointer stays good for the whole run.
template <class Table>
auto rowNamed(const Table& table, std::string_view name) -> decltype(&*std::begin(table)) {
  for (const auto& row : table) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// Yes or no as a scenario has to write it: `expect W.C.enabled 1`, not `true`.
Text flag(bool b) { return b ? "1" : "0"; }
// The cast is unchecked. Call it only once the control is known to be a list, as `expectControl`
// does through `listOnly`.
const ListBox& asList(const Control& c) { return static_cast<const ListBox&>(c); }

// Carries out the lines in order with one shared cursor. An action that opens a modal window does
// not return until that window closes, so the driver calls back into a nested `runWhile`, which
// takes the following lines from the same cursor. When the window has closed, the outer loop goes
// on where the nested one left off. A failed check anywhere in this nesting is thrown as a `Stop`
// and ends up as the text returned by `run`.
class Runner {
 public:
  Runner(const std::vector<Line>& lines, Driver& driver)
      : lines_(lines), driver_(driver), app_(driver.app()), stand_(driver.stand()) {
    driver_.modalLoop = [this](Form& form) {
      // Once a stop is stored, a further modal wait returns at once and runs no more lines, so the
      // calls beneath can unwind.
      if (stopped_) return;
      try {
        // The program may end while the window waits, so either the window closing or the program
        // ending releases the loop.
        runWhile([&] { return form.isOpen() && app_.running(); });
      } catch (Stop& s) {
        // A driver that lets exceptions pass through its calls gets the stop thrown straight up to
        // `run`. For the other kind it is stored, and `runWhile` or `endAction` throws it again
        // later.
        if (driver_.stopsByThrowing()) throw;
        // The desktop's own event handlers lie below: the stop waits until
        // they have returned.
        stopped_ = std::move(s);
      }
    };
  }

  // Returns an empty text when the scenario passes, else the reason it failed; the caller counts
  // the scenario by that alone.
  std::string run() {
    try {
      driver_.start();
      // Tested before the loop and returned without a line number, because no line is current yet
      // and `failLine` needs one.
      if (!app_.programError().empty()) return "program error: " + app_.programError();
      runWhile([] { return true; });
    } catch (const Stop& s) {
      return s.message;
    } catch (const std::exception& e) {
      // `Stop` is not a `std::exception`, so what arrives here is not a failed check but something
      // thrown by the runner, the driver or a library, and it is worded differently.
      return std::string("runner error: ") + e.what();
    }
    return "";
  }

  // Public and static so that `parseScenario` can ask, without a runner, whether a command takes a
  // block.
  static const Command* command(std::string_view name);

 private:
  static const Command kCommands[];
  static const WindowProperty kWindowProperties[];
  static const ControlProperty kControlProperties[];
  static const MenuProperty kMenuProperties[];

  // Reads and carries out lines while `more` holds.
  template <class F>
  void runWhile(F more) {
    while (more()) {
      // A nested loop may have stored a stop during the line before. It is thrown here before
      // another line is read.
      if (stopped_) throw *stopped_;
      // The cursor is shared, so when the lines run out in a nested loop they have run out for the
      // outer ones too. The empty `Stop` then leaves the modal wait by unwinding, rather than
      // returning to the handler as if the window had closed.
      if (next_ >= lines_.size()) {
        // A modal window is still waiting at the end of the scenario.
        if (app_.topModal()) throw Stop{};
        return;
      }
      // The cursor moves on before the line runs, since a nested loop may start reading from it
      // during that line. For the same reason `current_` can name a later line once a driver call
      // returns, so a command should read its arguments before it makes that call.
      current_ = &lines_[next_++];
      execute(*current_);
      // Looked at after each line, so an error of the program is reported with the line that was
      // current when it showed.
      if (!app_.programError().empty()) failLine("program error: " + app_.programError());
    }
  }

  void execute(const Line& l) {
    const std::string& name = l.words[0];
    const Command* cmd = command(name);
    if (!cmd) failLine((name.starts_with("expect") ? "unknown check " : "unknown command ") + name);
    // Word 0 is the command itself, so the number of needed arguments is also the index of the
    // last one: `link NAME TARGET` needs 2 and asks for word 2.
    arg(wordsNeeded(cmd->shape));  // fails when one is missing
    if (cmd->step != Step::Action) return (this->*cmd->run)(l);
    if (!app_.running()) failLine("the program has ended");
    stand_.beginAction();
    (this->*cmd->run)(l);
    endAction();
  }

  // Being `noreturn` lets functions such as `number` and `itemNamed` end with it and return no
  // value on that path.
  [[noreturn]] void failLine(const std::string& what) {
    throw Stop{"line " + std::to_string(current_->number) + ": " + what};
  }

  // Index 0 is the command and 1 its first argument. It reads `current_`, not the line handed to
  // the command, and returns a reference into the scenario's lines, which outlive the run.
  const std::string& arg(std::size_t i) {
    if (i >= current_->words.size()) failLine("missing argument " + std::to_string(i));
    return current_->words[i];
  }
  bool quoted(std::size_t i) { return i < current_->quoted.size() && current_->quoted[i]; }
  // The optional word after the arguments: `noeol`, `off`.
  bool flagged(std::size_t i, std::string_view word) { return i < current_->words.size() && arg(i) == word; }

  int number(std::size_t i) {
    if (auto v = wholeNumber<int>(arg(i))) return *v;
    failLine("not a whole number: " + arg(i));
  }

  // A number of twips, such as 2752.5; a printer font size, such as 10.
  double real(std::size_t i) {
    if (auto v = decimalNumber(arg(i))) return *v;
    failLine("not a number: " + arg(i));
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
    // Names are tried first, then `alt+` with one character, then a number. A bare `5` is
    // therefore character code 5, not the digit 5, which is written 53.
    if (auto it = kNamed.find(k); it != kNamed.end()) return it->second;
    // Exactly one byte may follow `alt+`, and it must lie above the space: `alt+f` gives key 102
    // with alt set. The cast keeps letters above 127 from comparing as negative.
    if (k.size() == 5 && k.starts_with("alt+") && static_cast<unsigned char>(k[4]) > ' ') {
      return Keystroke{static_cast<unsigned char>(k[4]), false, false, true};
    }
    return Keystroke{number(i)};
  }

  // Permission bits written in octal: 0600.
  unsigned octal(std::size_t i) {
    const std::string& s = arg(i);
    // Four octal digits reach 07777 at most, which are the bits `expect-mode` compares. `0600`
    // gives 384; `0800` fails because 8 is no octal digit.
    const auto bits = s.size() <= 4 ? wholeNumber<unsigned>(s, 8) : std::nullopt;
    if (!bits) failLine("not octal permission bits: " + s);
    return *bits;
  }

  // Splits at the dots outside brackets: `Form1.Option1(3).caption` gives three parts. There is at
  // least one part, even for an empty target, so `parts.back()` in `menu` is valid.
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

  // W.C of a check or an action: exactly a window and a control.
  std::vector<std::string> windowAndControl(const std::string& target) {
    auto parts = split(target);
    // A third part is refused here; only `expect`, which splits the target itself, takes a
    // property after the control.
    if (parts.size() != 2) failLine("expected WINDOW.CONTROL: " + target);
    return parts;
  }

  // Used by checks, which may look at a blocked or minimised window. Actions go through
  // `usableForm`, which refuses both, as a user could not reach such a window.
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

  // A control by its name, or by its name and index: `Option1(3)`.
  static Control* findControl(Form& f, const std::string& wanted) {
    const std::size_t open = wanted.find('(');
    // A plain name is looked up with index -1. An empty name has no bracket, so the test
    // short-circuits before `back()`, which must not be called on an empty string.
    if (open == std::string::npos || wanted.back() != ')') return f.findControl(wanted, -1);
    // The length leaves out both brackets: in `Option1(3)` the bracket is at 7 of 10 characters,
    // so 10 - 7 - 2 = 1 character, `3`, is read from position 8. An index that is no whole number
    // finds no control.
    const auto index = wholeNumber<int>(std::string_view(wanted).substr(open + 1, wanted.size() - open - 2));
    return index ? f.findControl(wanted.substr(0, open), *index) : nullptr;
  }

  Control& control(Form& f, const std::string& wanted) {
    Control* c = findControl(f, wanted);
    if (!c) failLine("window " + f.name() + " has no control " + wanted);
    return *c;
  }

  // The control of an action: open, not blocked, shown and enabled.
  Control& actionControl(const std::string& target) {
    auto parts = windowAndControl(target);
    Form& f = usableForm(parts[0]);
    Control& c = control(f, parts[1]);
    // Tested ahead of `shownAndUsable` so that a hidden control is reported as hidden, not as
    // disabled.
    if (!c.effectivelyVisible()) failLine(target + " is hidden");
    if (!c.shownAndUsable()) failLine(target + " is disabled");
    // The driver may have a reason of its own why a user could not reach the control. An empty
    // text means it has none.
    const std::string why = driver_.unreachable(c);
    if (!why.empty()) failLine(target + ": " + why);
    return c;
  }

  // A checked downcast: the kind is compared first, and the static cast is reached only when it
  // matches. `what` completes the failure text, as in "is not a field".
  template <class T>
  T& as(Control& c, Kind kind, const char* what) {
    if (c.kind() != kind) failLine(c.form().name() + "." + c.fullName() + " is not " + what);
    return static_cast<T&>(c);
  }

  // After an action: the desktop settles, and what it showed meanwhile
  // agrees with the model.
  void endAction() {
    // A stop stored by the modal hook is thrown here, when the driver's call has returned and its
    // event handlers are no longer on the stack.
    if (stopped_) throw *stopped_;
    // Settling comes before the question about disagreement, so that what shows up while the
    // desktop settles is counted with this action.
    driver_.settle();
    const std::string differs = driver_.takeDisagreement();
    if (!differs.empty()) failLine(differs);
  }

  // Both texts are built before the call, whether or not the check holds. They must therefore be
  // valid to compute on success too, which is why `expectNoBox` and `expectNotStarted` test for
  // empty before they read a first element.
  void check(bool ok, const std::string& expected, const std::string& seen) {
    if (!ok) failLine("expected " + expected + ", saw " + seen);
  }

  // Both texts are printed through `shown`, so a difference in line ends or control bytes can be
  // seen in the message.
  void checkText(const std::string& what, const std::string& expected, const std::string& seen) {
    if (expected != seen) failLine(what + ": expected " + shown(expected) + ", saw " + shown(seen));
  }

  // A check of what the model holds, where the desktop, when there is one,
  // shows the same.
  void checkShown(const std::string& what, const std::string& expected, const std::string& model,
                  const std::optional<Text>& desktop) {
    // The desktop is compared with the model first, so a disagreement fails even where the model
    // holds the expected text. With no reading from the driver, the model alone decides.
    if (desktop && *desktop != model) {
      failLine(what + ": the desktop shows " + shown(*desktop) + ", the window model holds " + shown(model));
    }
    checkText(what, expected, model);
  }

  std::string readFile(const std::string& name, bool& exists) {
    // A pipe or a folder under the name is no file to read (and would wait).
    struct stat st {};
    // `stat` follows links, so a link to a regular file is read like the file itself. A missing
    // name passes this test and is reported through `exists`, with an empty text.
    if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) failLine(name + " is not a regular file");
    std::ifstream in(name, std::ios::binary);
    exists = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Called before `lastJob` is read, so that a missing job gives this message and not a comparison
  // with whatever the field holds.
  void expectPrintJob() {
    if (!stand_.haveJob) failLine("expected a print job, nothing was printed");
  }

  // The commands, one member each (the table below names them).
  // Set-up.
  void file(const Line& l) {
    std::ofstream out(arg(1), std::ios::binary | std::ios::trunc);
    // Lines a and b are written as `a\r\nb\r\n`, or as `a\r\nb` with `noeol`. An empty block makes
    // an empty file.
    out << joined(l.block, true, !flagged(2, "noeol"));
    if (!out) failLine("cannot write " + arg(1));
  }
  // The result is not looked at: deleting a name that does not exist is no failure.
  void remove(const Line&) { std::remove(arg(1).c_str()); }
  void readonly(const Line&) {
    if (::chmod(arg(1).c_str(), 0444) != 0) failLine("cannot make " + arg(1) + " read-only");
  }
  void folder(const Line&) {
    if (::mkdir(arg(1).c_str(), 0755) != 0) failLine("cannot make the folder " + arg(1));
  }
  void link(const Line&) {
    // `symlink` fails when the name is taken, so whatever file is there goes first. The target is
    // stored as written and need not exist.
    std::remove(arg(1).c_str());
    if (::symlink(arg(2).c_str(), arg(1).c_str()) != 0) failLine("cannot make the link " + arg(1));
  }
  void fifo(const Line&) {
    // `mkfifo` also refuses a name already in use.
    std::remove(arg(1).c_str());
    if (::mkfifo(arg(1).c_str(), 0644) != 0) failLine("cannot make the pipe " + arg(1));
  }
  void mode(const Line&) {
    if (::chmod(arg(1).c_str(), octal(2)) != 0) failLine("cannot set the mode of " + arg(1));
  }
  void diskFull(const Line&) { limitDisk(arg(1) == "off" ? std::nullopt : std::optional<std::uintmax_t>(number(1))); }
  // The bare command switches the failure on, and `close-fails off` switches it off again.
  void closeFails(const Line&) { failSaving(!flagged(1, "off")); }
  void lock(const Line&) {
    if (flagged(2, "off")) {
      stand_.letGo(arg(1));
    } else if (!stand_.holdLock(arg(1))) {
      failLine("cannot lock " + arg(1));
    }
  }
  void program(const Line&) { stand_.programs.insert(arg(1)); }
  // The key and the value name together select the entry, so a later line for the same pair
  // replaces its data.
  void registry(const Line&) { stand_.registry[{arg(1), arg(2)}] = arg(3); }

  // Actions.
  void menu(const Line&) {
    auto parts = split(arg(1));
    // A menu item given without a window is looked for in Form1.
    Form& f = usableForm(parts.size() == 2 ? parts[0] : "Form1");
    const std::string& item = parts.back();
    MenuItem* m = f.findMenu(item);
    if (!m) failLine("window " + f.name() + " has no menu item " + item);
    // Walks up to the top menu, because an item that is itself enabled still cannot be reached
    // when a menu above it is disabled or hidden.
    for (MenuItem* p = m; p; p = p->parent) {
      if (!p->enabled || !p->visible) failLine("menu item " + p->name + " is disabled or hidden");
    }
    driver_.menu(f, *m);
  }
  void type(const Line&) {
    auto& tb = as<TextBox>(actionControl(arg(1)), Kind::TextBox, "a field");
    const std::string& t = arg(2);
    // With the old text selected, the first key replaces it, so `type` sets the whole field rather
    // than adding to it.
    driver_.selectAll(tb);
    // With an empty text the loop below would type nothing and leave the old content, so the field
    // is emptied explicitly.
    if (t.empty()) return driver_.deleteAll(tb);
    // A key that closes the window takes the field with it.
    const Form* window = &tb.form();
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Asked before each key, not after: with `ab`, a window that closes on a fails here before b
      // is sent, while one that closes on b passes. `tb` must not be used once its window has
      // gone, so only the window's address is kept for the question.
      if (!stillOpen(app_, window)) failLine("the window closed while typing");
      driver_.typeKey(tb, static_cast<unsigned char>(t[i]), i == 0);
    }
  }
  void key(const Line&) {
    // `key` goes to the control named here; `press` goes to the window, and the window decides who
    // gets it.
    Control& c = actionControl(arg(1));
    driver_.key(c, keystroke(2));
  }
  void press(const Line&) {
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
      // Without an open menu a plain key needs a focused control to go to. A key with alt needs
      // none, so it is let through.
      failLine("no control of " + f.name() + " has the focus");
    }
    driver_.press(f, k);
  }
  void move(const Line&) {
    Form& f = usableForm(arg(1));
    driver_.move(f, real(2), real(3));
  }
  void minimize(const Line&) {
    Form& f = usableForm(arg(1));
    if (!f.minButton()) failLine("window " + f.name() + " has no minimise button");
    driver_.minimize(f);
  }
  void click(const Line&) { driver_.click(actionControl(arg(1))); }
  void select(const Line&) {
    auto& lb = as<ListBox>(actionControl(arg(1)), Kind::ListBox, "a list");
    // `select W.C 3` takes the item at index 3, and `select W.C "3"` the item whose text is 3.
    driver_.select(lb, quoted(2) ? itemNamed(lb, arg(2)) : itemNumber(lb, 2));
  }
  int itemNamed(const ListBox& lb, const std::string& text) {
    // Of several items with the same text, the first is taken.
    for (int i = 0; i < lb.listCount(); ++i) {
      if (lb.list(i) == text) return i;
    }
    failLine("the list has no item " + shown(text));
  }
  int itemNumber(const ListBox& lb, std::size_t i) {
    const int k = number(i);
    // Indexes count from 0, so a list of three takes 0 to 2, and an empty list has no valid one.
    if (k < 0 || k >= lb.listCount()) failLine("the list has no item " + arg(i));
    return k;
  }
  void scroll(const Line&) {
    driver_.scroll(as<HScrollBar>(actionControl(arg(1)), Kind::HScrollBar, "a scroll bar"), number(2));
  }
  void tab(const Line&) {
    Control& c = actionControl(arg(1));
    // The number goes to the driver as written. The headless driver hands it on unchanged for a
    // `TabStrip` and less one for a `TabbedDialog`.
    const int k = number(2);
    if (c.kind() != Kind::TabStrip && c.kind() != Kind::TabbedDialog) failLine(arg(1) + " has no tabs");
    driver_.tab(c, k);
  }
  void close(const Line&) { driver_.close(usableForm(arg(1))); }

  // Checks. `expect W.P`: a property of the window by its name; `expect W.C`
  // and `expect W.C.P`: a control's value or property, else a menu item's.
  void expect(const Line&);
  void expectControl(Control& c, const std::string& property);
  void windowCaption(Form& f) { checkShown(arg(1), arg(2), f.caption(), driver_.shownCaption(f)); }
  void windowPosition(Form& f) {
    // `width` and `height` of the desktop's reading carry the left and top here. For an expected
    // 2752.5, a frame at 2745 is exactly 7.5 away and passes, while 2744 fails.
    const double x = real(2), y = real(3);
    if (auto frame = driver_.shownPosition(f)) {
      // The desktop places a window on whole pixels.
      const bool near = std::abs(frame->width - x) <= kHalfPixel && std::abs(frame->height - y) <= kHalfPixel;
      check(near, "the frame of " + f.name() + " at " + numberText(x) + " " + numberText(y),
            "it at " + numberText(frame->width) + " " + numberText(frame->height) + " on the desktop");
    }
    // No tolerance for the model: it must hold exactly the numbers given, even when the desktop's
    // frame was near enough.
    check(f.left() == x && f.top() == y, "position " + numberText(x) + " " + numberText(y),
          numberText(f.left()) + " " + numberText(f.top()));
  }
  void windowTaskbar(Form& f) { checkShown(arg(1), arg(2), flag(f.showInTaskbar()), driver_.shownTaskbar(f)); }
  void windowMinimized(Form& f) { checkShown(arg(1), arg(2), flag(f.minimized()), driver_.shownMinimized(f)); }

  void expectFocus(const Line&) {
    auto parts = windowAndControl(arg(1));
    Form& f = openForm(parts[0]);
    Control& c = control(f, parts[1]);
    const std::string model = modelFocus(f);
    if (auto desktop = driver_.shownFocus(f); desktop && *desktop != model) {
      failLine("the focus: the desktop has it on " + *desktop + ", the window model on " + model);
    }
    // The control itself is compared, not its name; the model's text serves for the message and
    // for the comparison with the desktop.
    check(f.focused() == &c, "the focus on " + arg(1), model);
  }
  void expectOnScreen(const Line&) {
    Form& f = openForm(arg(1));
    const Size screen = app_.host().screenSize();
    // The far edges are inclusive: on a screen 12288 wide, a frame of 3000 passes at left 9288 and
    // fails at 9289.
    const bool on = f.left() >= 0 && f.top() >= 0 && f.left() + f.outerWidth() <= screen.width &&
                    f.top() + f.outerHeight() <= screen.height;
    check(on, arg(1) + " on the screen of " + numberText(screen.width) + " x " + numberText(screen.height),
          "its frame at " + numberText(f.left()) + ", " + numberText(f.top()) + " size " + numberText(f.outerWidth()) +
              " x " + numberText(f.outerHeight()));
    const std::string offScreen = driver_.offScreen(f);
    if (!offScreen.empty()) failLine(arg(1) + " on the screen: " + offScreen);
  }
  void expectText(const Line& l) {
    auto parts = windowAndControl(arg(1));
    Control& c = control(openForm(parts[0]), parts[1]);
    // The block is joined without a closing line end, so lines a and b expect `a\r\nb`, and an
    // empty block expects an empty field.
    checkShown(arg(1), joined(l.block, false), c.valueText(), driver_.shown(c, Reading::Value));
  }
  // The window of that name, when the program runs and the window is open,
  // where the desktop shows it open or closed as the model has it.
  Form* windowAsShown(const std::string& name) {
    // Once the program has ended, a window counts as closed instead of failing the line, so
    // `expect-closed` works after the end, unlike checks that go through `openForm`.
    Form* f = app_.running() ? app_.find(name) : nullptr;
    const std::optional<bool> open = driver_.shownOpen(name);
    if (open && *open != (f != nullptr)) {
      failLine("window " + name + ": the desktop shows it " + (*open ? "open" : "closed") +
               ", the window model has it " + (f ? "open" : "closed"));
    }
    return f;
  }
  void expectOpen(const Line&) {
    const Form* f = windowAsShown(arg(1));
    check(f != nullptr, arg(1) + " open", "it closed");
  }
  void expectClosed(const Line&) {
    const Form* f = windowAsShown(arg(1));
    check(!f, arg(1) + " closed", "it open");
  }
  void expectModal(const Line&) {
    const Form* f = windowAsShown(arg(1));
    const std::optional<bool> modal = driver_.shownModal(arg(1));
    // Compared only while the window is open in the model; for a closed one the check below gives
    // the plainer message.
    if (f && modal && *modal != app_.isModal(*f)) {
      failLine("window " + arg(1) + ": the desktop shows it " + (*modal ? "modal" : "modeless") +
               ", the window model has it " + (app_.isModal(*f) ? "modal" : "modeless"));
    }
    check(f && app_.isModal(*f), arg(1) + " open and modal", f ? "it modeless" : "it closed");
  }
  void expectBox(const Line&) {
    // Caption and text must both match exactly, but the box may stand anywhere among those
    // recorded. It is not taken off the list, so one box can satisfy two lines.
    for (const ShownBox& b : stand_.boxes) {
      if (b.caption == arg(1) && b.text == arg(2)) return;
    }
    std::string seen;
    for (const ShownBox& b : stand_.boxes) seen += " [" + shown(b.caption) + " " + shown(b.text) + "]";
    failLine("expected the box " + shown(arg(1)) + " " + shown(arg(2)) + ", saw" + (seen.empty() ? " none" : seen));
  }
  void expectNoBox(const Line&) {
    check(stand_.boxes.empty(), "no box",
          std::to_string(stand_.boxes.size()) + " (first " + (stand_.boxes.empty() ? "" : shown(stand_.boxes[0].text)) +
              ")");
  }
  void expectBoxCount(const Line&) {
    check(static_cast<int>(stand_.boxes.size()) == number(1), arg(1) + " boxes", std::to_string(stand_.boxes.size()));
  }
  void expectFile(const Line& l) {
    bool exists = false;
    std::string content = readFile(arg(1), exists);
    if (!exists) failLine("expected the file " + arg(1) + ", it does not exist");
    checkText("file " + arg(1), joined(l.block, true, !flagged(2, "noeol")), content);
  }
  void expectLink(const Line&) {
    char target[4096];
    const ssize_t n = ::readlink(arg(1).c_str(), target, sizeof target);
    if (n < 0) failLine("expected " + arg(1) + " to be a link, it is not");
    // `readlink` writes no closing zero, so the text is built from the length it returns. The
    // target is compared as stored in the link, not resolved.
    checkText("link " + arg(1), arg(2), std::string(target, static_cast<std::size_t>(n)));
  }
  void expectMode(const Line&) {
    struct stat st {};
    if (::stat(arg(1).c_str(), &st) != 0) failLine("expected the file " + arg(1) + ", it does not exist");
    char seen[8];
    std::snprintf(seen, sizeof seen, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    // The mask drops the file type, so 0100600 is compared as 0600. The comparison is between
    // numbers, so `600` and `0600` mean the same; `seen` is only for the message.
    check((st.st_mode & 07777) == octal(2), arg(2), seen);
  }
  void expectNoFile(const Line&) {
    bool exists = false;
    // A folder or pipe under the name already fails inside `readFile`, so it does not pass as a
    // missing file.
    readFile(arg(1), exists);
    check(!exists, "no file " + arg(1), "it exists");
  }
  void expectClipboard(const Line& l) { checkText("clipboard", joined(l.block, false), driver_.clipboard()); }
  void expectPrinted(const Line& l) {
    expectPrintJob();
    checkText("printed", joined(l.block, false), stand_.lastJob.stream);
  }
  void expectPrintedFont(const Line&) {
    expectPrintJob();
    checkText("printer font", arg(1), stand_.lastJob.font);
    // The size is compared as a number, so `10` and `10.0` both match; the font name above must
    // match as text.
    check(stand_.lastJob.size == real(2), "size " + arg(2), numberText(stand_.lastJob.size));
  }
  void expectNotPrinted(const Line&) { check(!stand_.printedSinceAction, "nothing printed", "a print job"); }
  void expectStarted(const Line&) {
    // The program may be any of those started; on failure only the first of them is named.
    for (const std::string& p : stand_.started) {
      if (p == arg(1)) return;
    }
    failLine("expected " + arg(1) + " started, saw " +
             (stand_.started.empty() ? std::string("none") : stand_.started.front()));
  }
  void expectNotStarted(const Line&) {
    check(stand_.started.empty(), "no program started", stand_.started.empty() ? "" : stand_.started.front());
  }

  const std::vector<Line>& lines_;
  Driver& driver_;
  App& app_;
  StandIns& stand_;
  // Shared by the nested loops, which is what lets a modal wait use up lines and the outer loop go
  // on after them.
  std::size_t next_ = 0;
  // Null until `runWhile` takes the first line. `arg` and `failLine` read through it, so neither
  // may be called before that.
  const Line* current_ = nullptr;
  // Set only by the modal hook, and never cleared: once it holds a stop, no loop reads another
  // line.
  std::optional<Stop> stopped_;
};

// A new command is one row here and one member above (an action: and the
// driver's member that carries it out, in each driver).
// clang-format off
const Command Runner::kCommands[] = {
    {"file", "NAME [noeol] +block", Step::SetUp, &Runner::file},
    {"delete", "NAME", Step::SetUp, &Runner::remove},
    {"readonly", "NAME", Step::SetUp, &Runner::readonly},
    {"folder", "NAME", Step::SetUp, &Runner::folder},
    {"link", "NAME TARGET", Step::SetUp, &Runner::link},
    {"fifo", "NAME", Step::SetUp, &Runner::fifo},
    {"mode", "NAME BITS", Step::SetUp, &Runner::mode},
    {"disk-full", "N|off", Step::SetUp, &Runner::diskFull},
    {"close-fails", "[off]", Step::SetUp, &Runner::closeFails},
    {"lock", "NAME [off]", Step::SetUp, &Runner::lock},
    {"program", "NAME", Step::SetUp, &Runner::program},
    {"registry", "KEY VALUE DATA", Step::SetUp, &Runner::registry},

    {"menu", "[W.]ITEM", Step::Action, &Runner::menu},
    {"type", "W.C TEXT", Step::Action, &Runner::type},
    {"key", "W.C KEY", Step::Action, &Runner::key},
    {"press", "W KEY", Step::Action, &Runner::press},
    {"move", "W X Y", Step::Action, &Runner::move},
    {"minimize", "W", Step::Action, &Runner::minimize},
    {"click", "W.C", Step::Action, &Runner::click},
    {"select", "W.C N|TEXT", Step::Action, &Runner::select},
    {"scroll", "W.C N", Step::Action, &Runner::scroll},
    {"tab", "W.C K", Step::Action, &Runner::tab},
    {"close", "W", Step::Action, &Runner::close},

    {"expect", "W.P VALUE [VALUE]", Step::Check, &Runner::expect},
    {"expect-focus", "W.C", Step::Check, &Runner::expectFocus},
    {"expect-on-screen", "W", Step::Check, &Runner::expectOnScreen},
    {"expect-text", "W.C +block", Step::Check, &Runner::expectText},
    {"expect-open", "W", Step::Check, &Runner::expectOpen},
    {"expect-closed", "W", Step::Check, &Runner::expectClosed},
    {"expect-modal", "W", Step::Check, &Runner::expectModal},
    {"expect-box", "CAPTION TEXT", Step::Check, &Runner::expectBox},
    {"expect-no-box", "", Step::Check, &Runner::expectNoBox},
    {"expect-box-count", "N", Step::Check, &Runner::expectBoxCount},
    {"expect-file", "NAME [noeol] +block", Step::Check, &Runner::expectFile},
    {"expect-link", "NAME TARGET", Step::Check, &Runner::expectLink},
    {"expect-mode", "NAME BITS", Step::Check, &Runner::expectMode},
    {"expect-no-file", "NAME", Step::Check, &Runner::expectNoFile},
    {"expect-clipboard", "+block", Step::Check, &Runner::expectClipboard},
    {"expect-printed", "+block", Step::Check, &Runner::expectPrinted},
    {"expect-printed-font", "FONT SIZE", Step::Check, &Runner::expectPrintedFont},
    {"expect-not-printed", "", Step::Check, &Runner::expectNotPrinted},
    {"expect-started", "PROGRAM", Step::Check, &Runner::expectStarted},
    {"expect-not-started", "", Step::Check, &Runner::expectNotStarted},
};

// `expect W.caption`, `expect W.position X Y`, ...: the window's own, so a
// control of the same name is checked by its properties (`W.C.caption`) and
// its text (`expect-text`).
const WindowProperty Runner::kWindowProperties[] = {
    {"caption", &Runner::windowCaption},
    {"position", &Runner::windowPosition},
    {"taskbar", &Runner::windowTaskbar},
    {"minimized", &Runner::windowMinimized},
};

// Each row pairs the desktop's reading with the model's, so the two must mean the same thing and
// give the same text for equal states. The index matters only to `item`.
const ControlProperty Runner::kControlProperties[] = {
    {"caption", Reading::Caption, [](const Control& c, int) { return c.caption(); }, false},
    {"enabled", Reading::Enabled, [](const Control& c, int) { return flag(c.enabled()); }, false},
    {"visible", Reading::Visible, [](const Control& c, int) { return flag(c.visible()); }, false},
    {"bold", Reading::Bold, [](const Control& c, int) { return flag(c.font().bold); }, false},
    {"backcolor", Reading::BackColor, [](const Control& c, int) { return colorText(c.backColor()); }, false},
    {"count", Reading::Count, [](const Control& c, int) { return std::to_string(asList(c).listCount()); }, true},
    {"item", Reading::Item, [](const Control& c, int k) { return asList(c).list(k); }, true},
};

// `model` points to a data member of the item, so one line in `expect` reads whichever flag the
// row names.
const MenuProperty Runner::kMenuProperties[] = {
    {"enabled", Reading::Enabled, &MenuItem::enabled},
    {"visible", Reading::Visible, &MenuItem::visible},
};
// clang-format on

const Command* Runner::command(std::string_view name) { return rowNamed(kCommands, name); }

void Runner::expect(const Line&) {
  auto parts = split(arg(1));
  if (parts.size() < 2) failLine("expected WINDOW.CONTROL: " + arg(1));
  Form& f = openForm(parts[0]);
  // Looked up only for a target of two parts: `Form1.caption` is the window's own, while in
  // `Form1.caption.bold` the middle part is looked up as a control or menu item.
  const WindowProperty* windowProperty = parts.size() == 2 ? rowNamed(kWindowProperties, parts[1]) : nullptr;
  if (windowProperty) return (this->*windowProperty->check)(f);
  // A control is tried before a menu item, so it wins where both have the same name.
  if (Control* c = findControl(f, parts[1])) {
    if (parts.size() == 2) return checkShown(arg(1), arg(2), c->valueText(), driver_.shown(*c, Reading::Value));
    return expectControl(*c, parts[2]);
  }
  MenuItem* m = f.findMenu(parts[1]);
  if (!m) failLine("window " + f.name() + " has no control or menu item " + parts[1]);
  if (parts.size() == 2) return checkShown(arg(1), arg(2), m->caption, driver_.shownMenu(f, *m, Reading::Caption));
  const MenuProperty* p = rowNamed(kMenuProperties, parts[2]);
  if (!p) failLine("unknown property " + parts[2]);
  checkShown(arg(1), arg(2), flag(m->*p->model), driver_.shownMenu(f, *m, p->reading));
}

void Runner::expectControl(Control& c, const std::string& property) {
  const ControlProperty* p = rowNamed(kControlProperties, property);
  if (!p) failLine("unknown property " + property);
  // Called for its check alone, with the result dropped. It must come before `model` and `asList`,
  // whose casts rely on the control being a list.
  if (p->listOnly) as<ListBox>(c, Kind::ListBox, "a list");
  if (p->reading != Reading::Item) return checkShown(arg(1), arg(2), p->model(c, 0), driver_.shown(c, p->reading));
  // For `item` the second argument is the index and the third the expected text, as in `expect
  // W.C.item 0 Apples`. The range is tested before the list is read, and a missing third argument
  // fails in `arg`, since the shape asks for only two.
  const int k = itemNumber(asList(c), 2);
  checkShown(arg(1) + " item " + arg(2), arg(3), p->model(c, k), driver_.shown(c, p->reading, k));
}

}  // namespace

std::optional<std::vector<Line>> parseScenario(const std::string& text, std::string& error) {
  std::vector<std::string> raw;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      // Drops the carriage return of a CR LF line end, so block lines and the word `end` compare
      // the same in files with either kind of line end.
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      raw.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // Keeps a last line that no newline ends. A text that does end in a newline gets no extra empty
  // line.
  if (!cur.empty()) raw.push_back(cur);

  std::vector<Line> lines;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& s = raw[i];
    std::size_t first = s.find_first_not_of(" \t");
    // Blank lines and comments are left out of the result but still counted, because the number
    // comes from the position in `raw`.
    if (first == std::string::npos || s[first] == '#') continue;
    Line line;
    line.number = static_cast<int>(i + 1);
    if (!splitWords(s, line, error)) {
      error = "line " + std::to_string(line.number) + ": " + error;
      return std::nullopt;
    }
    // The command is looked up already here only to learn whether a block follows. An unknown one
    // is no error yet: it fails when its turn comes, after the lines before it have run.
    const Command* command = Runner::command(line.words[0]);
    if (command && takesBlock(command->shape)) {
      bool ended = false;
      // Moves the outer loop's own index, so the lines of the block are not read again as
      // commands.
      for (++i; i < raw.size(); ++i) {
        // Only a line that is exactly `end` closes the block; with a blank before it, it is
        // content. Block lines are kept raw, so escapes, `#` and empty lines in them are plain
        // text.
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
  // The runner keeps references to the lines and the driver and sets the driver's modal hook to
  // call back into itself, so both must last until `run` returns.
  Runner runner(lines, driver);
  return runner.run();
}

}  // namespace kestrova::scenario
